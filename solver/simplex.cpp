#include "solver/simplex.h"

#include "solver/alternative_optima.h"
#include "solver/cycling_guard.h"
#include "solver/exact_resolve.h"
#include "solver/fp_faults.h"
#include "solver/lowest_label_rules.h"
#include "solver/outcome_check.h"
#include "solver/pivot.h"
#include "solver/run_certificate.h"
#include "solver/run_statistics.h"
#include "solver/selection_rules.h"
#include "solver/set_up.h"
#include "solver/stable_resolve.h"
#include "solver/tableau.h"

#include <cmath>

namespace pivora {
namespace {

// Returned by the phases below when they end without a proof of failure.
constexpr int NoProof = -1;

// Exchanges the slack of every equality out of the basis. A row with no
// eligible non-zero entry is either contradictory (constant not 0) or
// redundant, and then becomes an ordinary row whose slack is basic at 0.
// Returns the contradictory row, or NoProof.
int RemoveEqualitySlacks(Tableau& t, RunStatistics& statistics, RunCertificate& certificate)
{
    for (int r = LowestEqualityRow(t); r >= 0; r = LowestEqualityRow(t)) {
        const int s = LowestNonZeroColumn(t, r);
        if (s >= 0) {
            certificate.equalityOfColumn[s] = r + 1;
            Pivot(t, r, s);
            statistics.RecordExchange(EqualityPhase, r, s);
        } else if (t.T[r][t.n] != 0) {
            return r;
        } else {
            t.RowLabel(r) = -(r + 1);
        }
    }
    return NoProof;
}

// Phase 1 once the guard has fired: raises the lowest infeasible row without
// letting any feasible row turn infeasible, by Bland's rules. Returns the row
// that no column can raise, or NoProof.
int MakeFeasibleByLowestLabels(Tableau& t, RunStatistics& statistics)
{
    for (int r = LowestInfeasibleRow(t); r >= 0; r = LowestInfeasibleRow(t)) {
        const int s = LowestLabelPositiveColumn(t, r);
        if (s < 0) {
            return r;
        }
        const int leaving = FeasibilityKeepingRow(t, r, s);
        Pivot(t, leaving, s);
        statistics.RecordExchange(Phase1, leaving, s);
    }
    return NoProof;
}

// Phase 1: pivots directly on the lowest infeasible row, with no ratio test,
// until every constant is 0 or more. Returns the row that has no positive
// eligible entry (its basic variable can never reach 0), or NoProof.
int MakeFeasible(Tableau& t, CyclingGuard& guard, RunStatistics& statistics)
{
    guard.StartPhase(t);
    for (int r = LowestInfeasibleRow(t); r >= 0; r = LowestInfeasibleRow(t)) {
        if (guard.Fired()) {
            statistics.guardFired[Phase1] = true;
            return MakeFeasibleByLowestLabels(t, statistics);
        }
        const int s = LowestRaisingColumn(t, r);
        if (s < 0) {
            return r;
        }
        Pivot(t, r, s);
        statistics.RecordExchange(Phase1, r, s);
        guard.AfterStep(t);
    }
    return NoProof;
}

// Phase 2 once the guard has fired: Bland's rules. Returns the unbounded
// column, or NoProof.
int OptimiseByLowestLabels(Tableau& t, RunStatistics& statistics)
{
    for (int s = LowestLabelPositiveColumn(t, t.m); s >= 0; s = LowestLabelPositiveColumn(t, t.m)) {
        const int r = LowestLabelRatioRow(t, s);
        if (r < 0) {
            return s;
        }
        Pivot(t, r, s);
        statistics.RecordExchange(Phase2, r, s);
    }
    return NoProof;
}

// Phase 2: enters the column with the largest objective entry and leaves by
// the ratio test until no entry is positive. Returns the entering column
// that has no limiting row (the objective is unbounded), or NoProof.
int Optimise(Tableau& t, CyclingGuard& guard, RunStatistics& statistics)
{
    guard.StartPhase(t);
    for (int s = LargestObjectiveColumn(t); s >= 0; s = LargestObjectiveColumn(t)) {
        if (guard.Fired()) {
            statistics.guardFired[Phase2] = true;
            return OptimiseByLowestLabels(t, statistics);
        }
        const int r = RatioTestRow(t, s);
        if (r < 0) {
            return s;
        }
        Pivot(t, r, s);
        statistics.RecordExchange(Phase2, r, s);
        guard.AfterStep(t);
    }
    return NoProof;
}

void StartCertificate(RunCertificate& certificate, int n)
{
    certificate.provingRow = -1;
    certificate.provingColumn = -1;
    certificate.solvedAgain = false;
    for (int j = 0; j < n; ++j) {
        certificate.equalityOfColumn[j] = 0;
    }
}

// The rules as given, on tableau t; the certificate records how they ended.
// Returns the number of columns of S written, a dropped repeat included.
int RunRules(const TProblem& P, int m, int n, TSolutions& S, int& NSol, RunStatistics& statistics,
             int backstopSteps, Tableau& t, RunCertificate& certificate)
{
    CyclingGuard guard(backstopSteps);
    const int sigma = SetUp(t, P, m, n);
    NSol = 0;
    certificate.provingRow = RemoveEqualitySlacks(t, statistics, certificate);
    if (certificate.provingRow == NoProof) {
        certificate.provingRow = MakeFeasible(t, guard, statistics);
    }
    if (certificate.provingRow != NoProof) {
        return 0;
    }
    NSol = -1;
    certificate.provingColumn = Optimise(t, guard, statistics);
    if (certificate.provingColumn != NoProof) {
        return 0;
    }
    return RecordOptima(t, sigma, S, NSol, statistics, certificate);
}

// A re-solve reaches values the rules never computed. Where the true solution
// lies beyond the Extended range (the rules had lost it to an underflow), its
// values come out infinite: that is an overflow, not a result.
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

// The rules' outcome failed its check. Solves P again, stably and, if that
// fails its check too, exactly, and hands on the re-solve's certificate.
// Recorded optima that failed are replaced. A verdict of no solution or
// unbounded that the re-solve confirms stands, and S stays untouched: the
// check could not confirm it from the rules' tableau, whose rounding had
// blurred the proof but not changed the verdict.
void ResolveAndReplace(const TProblem& P, int m, int n, TSolutions& S, int& NSol, RunStatistics& statistics,
                       Tableau& t, RunCertificate& certificate)
{
    TSolutions fresh;
    int freshNSol = 0;
    RunCertificate freshCertificate;
    freshCertificate.solvedAgain = true;
    int columns = SolveStably(P, m, n, fresh, freshNSol, t, freshCertificate, statistics);
    CopyBasis(t, freshCertificate.finalBasis);
    statistics.stableOutcomeHolds = OutcomeHolds(P, fresh, freshNSol, t, freshCertificate);
    if (!statistics.stableOutcomeHolds) {
        const BasisLabels stableEnd = freshCertificate.finalBasis;
        columns = SolveExactly(P, m, n, stableEnd, fresh, freshNSol, t, freshCertificate, statistics);
        CopyBasis(t, freshCertificate.finalBasis);
        statistics.exactOutcomeHolds = OutcomeHolds(P, fresh, freshNSol, t, freshCertificate);
    }
    certificate = freshCertificate;
    if (NSol < 1 && NSol == freshNSol) {
        return;
    }
    ThrowIfBeyondRange(fresh, n + m + 1, columns);
    statistics.outcomeReplaced = true;
    CopyColumns(fresh, S, n + m + 1, columns);
    NSol = freshNSol;
}

// The rules, then their outcome checked against P.
void SolveAndCheck(const TProblem& P, int m, int n, TSolutions& S, int& NSol, RunStatistics& statistics,
                   int backstopSteps, RunCertificate& certificate, CheckMode mode)
{
    RunFlagsScope flags;
    Tableau t;
    statistics = RunStatistics{};
    StartCertificate(certificate, n);
    // The rules record into a table of their own, handed to S only once
    // their outcome holds: an optimum that the re-solve turns into "no
    // solution" or "unbounded" must leave S as the caller gave it.
    TSolutions recorded;
    int columns = 0;
    try {
        columns = RunRules(P, m, n, recorded, NSol, statistics, backstopSteps, t, certificate);
    } catch (const ArithmeticFault&) {
        // What the run had recorded when the fault struck stays, as it would
        // have with the fault trapped where it happened.
        CopyColumns(recorded, S, n + m + 1, NSol > 0 ? NSol : 0);
        throw;
    }
    CopyBasis(t, certificate.finalBasis);
    statistics.rulesNSol = NSol;
    statistics.rulesOptimum = NSol > 0 ? recorded[0][0] : 0;
    if (mode == CheckMode::RulesOnly || OutcomeHolds(P, recorded, NSol, t, certificate)) {
        CopyColumns(recorded, S, n + m + 1, columns);
        return;
    }
    statistics.checkFired = true;
    ResolveAndReplace(P, m, n, S, NSol, statistics, t, certificate);
}

} // namespace

void RunSimplexWithStatistics(const TProblem& P, const int& m, const int& n, TSolutions& S, int& NSol,
                              RunStatistics& statistics, int backstopSteps, CheckMode mode)
{
    RunCertificate certificate;
    SolveAndCheck(P, m, n, S, NSol, statistics, backstopSteps, certificate, mode);
}

void RunSimplexWithCertificate(const TProblem& P, const int& m, const int& n, TSolutions& S, int& NSol,
                               RunCertificate& certificate)
{
    RunStatistics statistics;
    SolveAndCheck(P, m, n, S, NSol, statistics, CyclingBackstopSteps, certificate, CheckMode::Checked);
}

void RunSimplex(const TProblem& P, const int& m, const int& n, TSolutions& S, int& NSol)
{
    RunStatistics statistics;
    RunSimplexWithStatistics(P, m, n, S, NSol, statistics);
}

} // namespace pivora
