#include "solver/exchange/walk.h"

#include <cmath>
#include <utility>

#include "solver/exchange/pivot.h"
#include "solver/exchange/selection_rules.h"
#include "solver/floating_point.h"
#include "solver/proof/outcome_proof.h"
#include "solver/save_solution.h"

namespace pivora {
namespace {

// Relative tolerance within which a solution counts as a repeat of solution 1.
constexpr Extended RepeatTolerance = 1e-9L;

// Solution k repeats solution 1 when every quantity, objective and
// sensitivity entries included, lies within RepeatTolerance of solution 1's
// relative to the latter: a quantity that is 0 in solution 1 must be 0 here.
// Every difference is taken before the outcome counts, so an overflow in any
// of them stops the run.
bool RepeatsFirstSolution(const TSolutions& S, int k, int quantities)
{
    bool same = true;
    for (int q = 0; q < quantities; ++q) {
        const Extended difference = S[q][0] - S[q][k - 1];
        if (std::fabs(difference) > RepeatTolerance * std::fabs(S[q][0])) {
            same = false;
        }
    }
    ThrowOnArithmeticFault(same);
    return same;
}

// Solution k from tableau t, with the basis it rests on.
void Record(const Tableau& t, int sigma, Outcome& record, int k)
{
    SaveSolution(t, sigma, record.S, k);
    record.certificate.solutionBasis[k - 1] = t.Labels();
}

} // namespace

int ExtendedWalk::CandidateColumn(int previous) const
{
    for (int j = 0; j < t_.n; ++j) {
        if (j != previous && t_.IsEligible(j) && t_.T[t_.m][j] == 0) {
            return j;
        }
    }
    return -1;
}

int ExtendedWalk::LeavingRow(int c) const
{
    return RatioTestRow(t_, c);
}

bool ExtendedWalk::MoveTo(int r, int c)
{
    Pivot(t_, r, c);
    return true;
}

ProvenWalk::ProvenWalk(const Problem& P, Tableau& t, const Certificate& certificate, std::unique_ptr<BasisProof> proof)
    : P_(P), t_(t), certificate_(certificate), current_(std::move(proof)), next_(std::make_unique<BasisProof>())
{
}

int ProvenWalk::CandidateColumn(int previous) const
{
    for (int j = 0; j < t_.n; ++j) {
        if (j != previous && t_.IsEligible(j) && current_->ObjectiveEntry(j).sign == ProvenSign::Zero) {
            return j;
        }
    }
    return -1;
}

// A quotient beyond the Extended range never counts, and leaves no status
// flag behind.
int ProvenWalk::LeavingRow(int c) const
{
    const FlagsScope quiet;
    ProvenValue column[MaxConstraints];
    current_->Column(c, column);
    return SmallestRatioRow(
        t_.m, NoLimitingRow, [&](int i) { return column[i].sign == ProvenSign::Negative; },
        [&](int i) { return std::fabs(t_.T[i][t_.n] / column[i].value); });
}

bool ProvenWalk::MoveTo(int r, int c)
{
    SwapLabels(r, c);
    if (!next_->Prove(P_, t_.Labels(), certificate_.equalityOfColumn) ||
        FeasibilityOf(*next_, P_, t_) != BasisVerdict::Proven) {
        SwapLabels(r, c);
        return false;
    }
    std::swap(current_, next_);
    LoadProvenValues(*current_, t_);
    return true;
}

void ProvenWalk::SwapLabels(int r, int c)
{
    std::swap(t_.RowLabel(r), t_.ColumnLabel(c));
}

void RecordOptimaAlong(OptimaWalk& walk, Tableau& t, int sigma, Recording& run)
{
    Outcome& record = run.outcome;
    record.NSol = 1;
    record.columns = 1;
    Record(t, sigma, record, 1);
    int previous = -1;
    while (record.NSol < MaxSolutions && !run.stop.Raised()) {
        const int c = walk.CandidateColumn(previous);
        if (c < 0) {
            break;
        }
        previous = c;
        const int r = walk.LeavingRow(c);
        if (r < 0 || !walk.MoveTo(r, c)) {
            break;
        }
        run.log.Record({Walk, r, c, static_cast<int>(t.RowLabel(r)), static_cast<int>(t.ColumnLabel(c))});
        ++record.NSol;
        ++record.columns;
        Record(t, sigma, record, record.NSol);
        if (RepeatsFirstSolution(record.S, record.NSol, t.n + t.m + 1)) {
            --record.NSol;
            break;
        }
    }
}

} // namespace pivora
