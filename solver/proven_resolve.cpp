#include "solver/proven_resolve.h"

#include <cmath>
#include <memory>
#include <utility>

#include "solver/exchange/exact_policy.h"
#include "solver/exchange/phases.h"
#include "solver/exchange/proven_policy.h"
#include "solver/exchange/selection_rules.h"
#include "solver/exchange/set_up.h"
#include "solver/exchange/stable_policy.h"
#include "solver/exchange/walk.h"
#include "solver/floating_point.h"
#include "solver/proof/basis_proof.h"
#include "solver/proof/outcome_proof.h"
#include "solver/proof/power_of_two_scaling.h"

namespace pivora {
namespace {

// Where the phases ended: at an optimum, or with NSol and a proving row or
// column.
struct Ending {
    int NSol = 0;
    PhasesEnd end = PhasesEnd::NoProof;
};

// Proves the basis of t and the outcome that the phases claim for it. False
// from `proven` when the basis matrix itself could not be proven.
BasisVerdict ProveEnding(const Problem& P, const Tableau& t, const RunCertificate& certificate, Ending ending,
                         BasisProof& proof, bool& proven)
{
    BasisLabels basis;
    CopyBasis(t, basis);
    proven = proof.Prove(P, basis, certificate.equalityOfColumn);
    if (!proven) {
        return BasisVerdict::Undecided;
    }
    if (ending.end == PhasesEnd::Optimal) {
        return Both(FeasibilityOf(proof, P, t), OptimalityOf(proof, t));
    }
    const int r = certificate.provingRow;
    const int s = certificate.provingColumn;
    const bool holds = ending.NSol == 0
        ? r >= 0 && (RowProvesInfeasibility(proof, P, t, r) || proof.ProvesInfeasible(r))
        : s >= 0 && (ColumnProvesUnboundedness(proof, P, t, s) || proof.ProvesUnbounded(s));
    return holds ? BasisVerdict::Proven : BasisVerdict::Undecided;
}

// The walk's moves on proven signs: a candidate is a column whose objective
// entry is proven 0, the ratio test runs over the entries of its column
// proven negative, and each step is proven before it is taken. t holds the
// labels and the proven values of the current basis.
class ProvenWalk final : public OptimaWalk {
public:
    ProvenWalk(const Problem& P, Tableau& t, const RunCertificate& certificate, std::unique_ptr<BasisProof> proof)
        : P_(P), t_(t), certificate_(certificate), current_(std::move(proof)), next_(std::make_unique<BasisProof>())
    {
    }

    int CandidateColumn(int previous) const override
    {
        for (int j = 0; j < t_.n; ++j) {
            if (j != previous && t_.IsEligible(j) && current_->ObjectiveEntry(j).sign == ProvenSign::Zero) {
                return j;
            }
        }
        return -1;
    }

    // As the walk's ratio test, over the proven values; a quotient beyond
    // the Extended range never counts, and leaves no status flag behind.
    int LeavingRow(int c) const override
    {
        FlagsScope quiet;
        ProvenValue column[MaxConstraints];
        current_->Column(c, column);
        Extended smallest = NoLimitingRow;
        int r = -1;
        for (int i = 0; i < t_.m; ++i) {
            if (column[i].sign == ProvenSign::Negative) {
                const Extended ratio = std::fabs(t_.T[i][t_.n] / column[i].value);
                if (ratio < smallest) {
                    smallest = ratio;
                    r = i;
                }
            }
        }
        return r;
    }

    bool Exchange(int r, int c) override
    {
        SwapLabels(r, c);
        BasisLabels basis;
        CopyBasis(t_, basis);
        if (!next_->Prove(P_, basis, certificate_.equalityOfColumn) ||
            FeasibilityOf(*next_, P_, t_) != BasisVerdict::Proven) {
            SwapLabels(r, c);
            return false;
        }
        std::swap(current_, next_);
        LoadProvenValues(*current_, t_);
        return true;
    }

private:
    void SwapLabels(int r, int c) { std::swap(t_.RowLabel(r), t_.ColumnLabel(c)); }

    Problem P_;
    Tableau& t_;
    const RunCertificate& certificate_;
    std::unique_ptr<BasisProof> current_;
    std::unique_ptr<BasisProof> next_;
};

// The stable method on the scaled problem: the proposal.
Ending Propose(const Problem& P, Tableau& t, RunCertificate& certificate, RunStatistics& resolve)
{
    auto matrix = std::make_unique<TProblem>();
    const Problem scaled = ScaledByPowersOfTwo(P, *matrix);
    SetUp(t, scaled);
    ClearEqualityColumns(certificate, P.n());
    StablePolicy proposer(scaled, t, certificate);
    Ending ending;
    ending.end = RunPhases(proposer, ending.NSol, resolve, certificate);
    return ending;
}

// The stable phases once more, from the tableau of the last basis rebuilt
// from its proof and approximate inverse.
Ending Repair(const Problem& P, const BasisProof& proof, Tableau& t, RunCertificate& certificate,
              RunStatistics& resolve)
{
    LoadRepairTableau(proof, t);
    StablePolicy repair(P, t, certificate);
    Ending ending;
    ending.end = RunPhases(repair, ending.NSol, resolve, certificate);
    return ending;
}

// A basis whose matrix was proven, with the equality each column labelled 0
// holds: where the proven method may start.
struct ProvenStart {
    bool known = false;
    BasisLabels basis;
    int equalityOfColumn[MaxVariables];

    void Remember(const Tableau& t, const RunCertificate& certificate)
    {
        known = true;
        CopyBasis(t, basis);
        for (int j = 0; j < t.n; ++j) {
            equalityOfColumn[j] = certificate.equalityOfColumn[j];
        }
    }
};

// The proven method from `start`; or, when no basis was proven, from the
// basis of the set-up, which always can be. False when its steps ended
// before the phases did.
bool RunProvenSteps(const Problem& P, const ProvenStart& start, Tableau& t, RunCertificate& certificate, Ending& ending,
                    RunStatistics& resolve)
{
    const int m = P.m();
    const int n = P.n();
    SetUp(t, P);
    ClearEqualityColumns(certificate, n);
    if (start.known) {
        SetLabels(t, m, n, start.basis);
        for (int j = 0; j < n; ++j) {
            certificate.equalityOfColumn[j] = start.equalityOfColumn[j];
        }
    }
    BasisLabels basis;
    CopyBasis(t, basis);
    auto proof = std::make_unique<BasisProof>();
    if (!proof->Prove(P, basis, certificate.equalityOfColumn)) {
        return false;
    }
    ProvenPolicy policy(P, t, certificate, std::move(proof), MaxProvenProofs(m, n));
    ending.end = RunPhases(policy, ending.NSol, resolve, certificate);
    return ending.end != PhasesEnd::CannotGoOn;
}

// A proven ending: nothing more for no solution or unbounded; at an optimum
// the solutions along the walk on proven signs. Returns the number of
// columns of S written.
int RecordProvenOutcome(const Problem& P, Tableau& t, RunCertificate& certificate, Ending ending,
                        std::unique_ptr<BasisProof> proof, TSolutions& S, int& NSol, RunStatistics& statistics)
{
    if (ending.end != PhasesEnd::Optimal) {
        return 0;
    }
    LoadProvenValues(*proof, t);
    ProvenWalk walk(P, t, certificate, std::move(proof));
    return RecordOptimaAlong(walk, t, P.Sigma(), S, NSol, statistics, certificate);
}

} // namespace

int SolveProvenly(const Problem& P, TSolutions& S, int& NSol, Tableau& t, RunCertificate& certificate,
                  RunStatistics& statistics)
{
    RunStatistics resolve;
    Ending ending = Propose(P, t, certificate, resolve);
    auto proof = std::make_unique<BasisProof>();
    bool proven = false;
    BasisVerdict verdict = ProveEnding(P, t, certificate, ending, *proof, proven);
    ProvenStart start;
    while (verdict != BasisVerdict::Proven && proven && statistics.repairRounds < MaxRepairRounds) {
        start.Remember(t, certificate);
        ++statistics.repairRounds;
        ending = Repair(P, *proof, t, certificate, resolve);
        verdict = ProveEnding(P, t, certificate, ending, *proof, proven);
    }
    if (proven) {
        start.Remember(t, certificate);
    }
    statistics.resolveExchangeSteps += resolve.TotalExchangeSteps();
    NSol = ending.NSol;
    if (verdict == BasisVerdict::Proven) {
        statistics.resolveProof =
            statistics.repairRounds == 0 ? ResolveProof::FloatingPoint : ResolveProof::AfterRepair;
        return RecordProvenOutcome(P, t, certificate, ending, std::move(proof), S, NSol, statistics);
    }
    // The proven method from the last basis proven; then the exact method
    // from the basis the stable method ended on, within its budget, and
    // past it: measured on problems whose coefficients span 1e-160..1e160,
    // the outcome the stable method ends on there is wrong more often than
    // not, and a wrong outcome is worse than a slow one.
    BasisLabels last;
    CopyBasis(t, last);
    resolve = RunStatistics();
    if (RunProvenSteps(P, start, t, certificate, ending, resolve)) {
        proof = std::make_unique<BasisProof>();
        verdict = ProveEnding(P, t, certificate, ending, *proof, proven);
    }
    statistics.resolveExchangeSteps += resolve.TotalExchangeSteps();
    if (verdict == BasisVerdict::Proven) {
        NSol = ending.NSol;
        statistics.resolveProof = ResolveProof::ProvenSteps;
        return RecordProvenOutcome(P, t, certificate, ending, std::move(proof), S, NSol, statistics);
    }
    if (const auto columns = SolveExactly(P, last, S, NSol, t, certificate, statistics)) {
        statistics.resolveProof = ResolveProof::Exact;
        return *columns;
    }
    statistics.resolveProof = ResolveProof::ExactBeyondBudget;
    return *SolveExactly(P, last, S, NSol, t, certificate, statistics, Unbudgeted);
}

} // namespace pivora
