#include "solver/simplex.h"

#include "solver/check/outcome_check.h"
#include "solver/exchange/largest_coefficient_policy.h"
#include "solver/exchange/phases.h"
#include "solver/exchange/set_up.h"
#include "solver/exchange/tableau.h"
#include "solver/exchange/walk.h"
#include "solver/floating_point.h"
#include "solver/proof/outcome_proof.h"
#include "solver/proven_resolve.h"
#include "solver/run_certificate.h"
#include "solver/run_statistics.h"

#include <cmath>

namespace pivora {
namespace {

// The values of a run after the guard count as exact when they meet P within
// this fraction of the terms that make each constraint, the accuracy the
// rewrite from the bases would give them.
constexpr Extended GuardedTolerance = 1e-15L;

// The largest-coefficient rule on tableau t; the certificate records how it
// ended. Returns the number of columns of S written, a dropped repeat
// included.
int RunLargestCoefficientRule(const Problem& P, TSolutions& S, int& NSol, RunStatistics& statistics, int backstopSteps,
                              Tableau& t, RunCertificate& certificate)
{
    SetUp(t, P);
    const int sigma = P.Sigma();
    ClearEqualityColumns(certificate, P.n());
    certificate.solvedAgain = false;
    LargestCoefficientPolicy policy(t, statistics, backstopSteps);
    ExtendedWalk walk(t);
    if (RunPhases(policy, NSol, statistics, certificate) != PhasesEnd::Optimal) {
        return 0;
    }
    return RecordOptimaAlong(walk, t, sigma, S, NSol, statistics, certificate);
}

// A re-solve reaches values the largest-coefficient rule never computed.
// Where the true solution lies beyond the Extended range (the rule had lost
// it to an underflow), its values come out infinite: that is an overflow,
// not a result.
void ThrowIfBeyondRange(const TSolutions& S, int quantities, int columns)
{
    for (int q = 0; q < quantities; ++q) {
        for (int k = 0; k < columns; ++k) {
            if (!std::isfinite(S[q][k])) {
                throw ArithmeticFault("Floating point overflow");
            }
        }
    }
}

void CopyColumns(const TSolutions& from, TSolutions& to, int quantities, int columns)
{
    for (int q = 0; q < quantities; ++q) {
        for (int k = 0; k < columns; ++k) {
            to[q][k] = from[q][k];
        }
    }
}

// The outcome of the largest-coefficient rule failed its check and its bases
// proved nothing. Solves P again by the proven last resort and hands on the
// re-solve's certificate. Recorded optima are replaced. A verdict of no
// solution or unbounded that the re-solve confirms stands, and S stays
// untouched: the check could not confirm it from the rule's tableau, whose
// rounding had blurred the proof but not changed the verdict.
void ResolveAndReplace(const Problem& P, TSolutions& S, int& NSol, RunStatistics& statistics, Tableau& t,
                       RunCertificate& certificate)
{
    const int quantities = P.n() + P.m() + 1;
    TSolutions fresh;
    int freshNSol = 0;
    RunCertificate freshCertificate;
    freshCertificate.solvedAgain = true;
    const int columns = SolveProvenly(P, fresh, freshNSol, t, freshCertificate, statistics);
    CopyBasis(t, freshCertificate.finalBasis);
    certificate = freshCertificate;
    if (NSol < 1 && NSol == freshNSol) {
        return;
    }
    ThrowIfBeyondRange(fresh, quantities, columns);
    statistics.outcomeReplaced = true;
    CopyColumns(fresh, S, quantities, columns);
    NSol = freshNSol;
}

// The largest-coefficient rule, then its outcome checked against P.
void SolveAndCheck(const Problem& P, TSolutions& S, int& NSol, RunStatistics& statistics, int backstopSteps,
                   RunCertificate& certificate, CheckMode mode)
{
    FlagsScope flags;
    const int quantities = P.n() + P.m() + 1;
    Tableau t;
    statistics = RunStatistics{};
    // The rule records into a table of its own, handed to S only once its
    // outcome holds: an optimum that the re-solve turns into "no solution" or
    // "unbounded" must leave S as the caller gave it.
    TSolutions recorded;
    int columns = 0;
    try {
        columns = RunLargestCoefficientRule(P, recorded, NSol, statistics, backstopSteps, t, certificate);
    } catch (const ArithmeticFault&) {
        // What the run had recorded when the fault struck stays, as it would
        // have with the fault trapped where it happened.
        CopyColumns(recorded, S, quantities, NSol > 0 ? NSol : 0);
        throw;
    }
    CopyBasis(t, certificate.finalBasis);
    statistics.rulesNSol = NSol;
    statistics.rulesOptimum = NSol > 0 ? recorded[0][0] : 0;
    if (mode == CheckMode::RulesOnly) {
        CopyColumns(recorded, S, quantities, columns);
        return;
    }
    bool holds = OutcomeHolds(P, recorded, NSol, t, certificate);
    if (!holds) {
        statistics.checkFired = true;
        holds = statistics.keptByBases = BasesProveOutcome(P, recorded, NSol, certificate);
    }
    if (!holds) {
        ResolveAndReplace(P, S, NSol, statistics, t, certificate);
        return;
    }
    // Once the guard has fired, the rule's steps are no longer the ones the
    // method prescribes, and the run owes the user values as exact as its
    // bases give them: unless they meet P to the last few bits already,
    // they are written afresh from the proofs of their bases.
    const bool guarded = statistics.guardFired[Phase1] || statistics.guardFired[Phase2];
    if (guarded && !SolutionsMeetProblem(P, recorded, NSol, t, certificate, GuardedTolerance)) {
        statistics.rewrittenFromBases = true;
        RewriteFromBases(P, certificate, recorded, NSol);
    }
    CopyColumns(recorded, S, quantities, columns);
}

} // namespace

void RunSimplexWithStatistics(const TProblem& P, const int& m, const int& n, TSolutions& S, int& NSol,
                              RunStatistics& statistics, int backstopSteps, CheckMode mode)
{
    RunCertificate certificate;
    SolveAndCheck(Problem(P, m, n), S, NSol, statistics, backstopSteps, certificate, mode);
}

void RunSimplexWithCertificate(const TProblem& P, const int& m, const int& n, TSolutions& S, int& NSol,
                               RunCertificate& certificate)
{
    RunStatistics statistics;
    SolveAndCheck(Problem(P, m, n), S, NSol, statistics, CyclingBackstopSteps, certificate, CheckMode::Checked);
}

void RunSimplex(const TProblem& P, const int& m, const int& n, TSolutions& S, int& NSol)
{
    RunStatistics statistics;
    RunSimplexWithStatistics(P, m, n, S, NSol, statistics);
}

} // namespace pivora
