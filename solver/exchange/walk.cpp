#include "solver/exchange/walk.h"

#include <cmath>

#include "solver/exchange/pivot.h"
#include "solver/exchange/save_solution.h"
#include "solver/exchange/selection_rules.h"
#include "solver/floating_point.h"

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

bool ExtendedWalk::Exchange(int r, int c)
{
    Pivot(t_, r, c);
    return true;
}

int RecordOptimaAlong(OptimaWalk& walk, Tableau& t, int sigma, TSolutions& S, int& NSol, RunStatistics& statistics,
                      RunCertificate& certificate)
{
    NSol = 1;
    SaveSolution(t, sigma, S, NSol);
    CopyBasis(t, certificate.solutionBasis[0]);
    int columns = 1;
    int previous = -1;
    while (NSol < MaxSolutions) {
        const int c = walk.CandidateColumn(previous);
        if (c < 0) {
            break;
        }
        previous = c;
        const int r = walk.LeavingRow(c);
        if (r < 0) {
            break;
        }
        if (!walk.Exchange(r, c)) {
            break;
        }
        statistics.RecordExchange(Walk, r, c);
        ++NSol;
        ++columns;
        SaveSolution(t, sigma, S, NSol);
        CopyBasis(t, certificate.solutionBasis[NSol - 1]);
        if (RepeatsFirstSolution(S, NSol, t.n + t.m + 1)) {
            --NSol;
            break;
        }
    }
    return columns;
}

} // namespace pivora
