#include "solver/simplex.h"

#include "solver/alternative_optima.h"
#include "solver/cycling_guard.h"
#include "solver/fp_faults.h"
#include "solver/lowest_label_rules.h"
#include "solver/pivot.h"
#include "solver/run_statistics.h"
#include "solver/save_solution.h"
#include "solver/selection_rules.h"
#include "solver/tableau.h"

namespace pivora {
namespace {

// A relation code or sense flag is read by its sign alone: > 0 is ">=" or
// maximise; anything else, whatever its size, is "<=" or minimise (and an
// exact 0 in a constraint row is "=").
int SignOf(Extended flag)
{
    return flag > 0 ? 1 : -1;
}

// Constraint row i, written so that its basic variable is the slack:
// b - a.x for "<=" and "=", a.x - b for ">=". An equality's slack carries
// label 0 and has to leave the basis.
void CopyConstraintRow(Tableau& t, const TProblem& P, int i)
{
    const int n = t.n;
    const Extended code = P[i][n + 1];
    const bool atLeast = code > 0;
    for (int j = 0; j < n; ++j) {
        t.T[i][j] = atLeast ? P[i][j] : -P[i][j];
    }
    t.T[i][n] = atLeast ? -P[i][n] : P[i][n];
    t.RowLabel(i) = code == 0 ? 0 : -(i + 1);
}

// Builds the tableau of the problem: constraint rows, the objective in
// maximising form (sigma times the user's), and labels x1..xn on the
// columns. Returns sigma, +1 to maximise and -1 to minimise.
int SetUp(Tableau& t, const TProblem& P, int m, int n)
{
    const int sigma = SignOf(P[m][n + 1]);
    t.m = m;
    t.n = n;
    for (int i = 0; i <= m + 1; ++i) {
        for (int j = 0; j <= n + 1; ++j) {
            t.T[i][j] = 0;
        }
    }
    for (int i = 0; i < m; ++i) {
        CopyConstraintRow(t, P, i);
    }
    for (int j = 0; j <= n; ++j) {
        t.T[m][j] = static_cast<Extended>(sigma) * P[m][j];
    }
    for (int j = 0; j < n; ++j) {
        t.ColumnLabel(j) = j + 1;
    }
    return sigma;
}

// Exchanges the slack of every equality out of the basis. A row with no
// eligible non-zero entry is either contradictory (constant not 0) or
// redundant, and then becomes an ordinary row whose slack is basic at 0.
// Returns false when the equalities contradict each other.
bool RemoveEqualitySlacks(Tableau& t, RunStatistics& statistics)
{
    for (int r = LowestEqualityRow(t); r >= 0; r = LowestEqualityRow(t)) {
        const int s = LowestNonZeroColumn(t, r);
        if (s >= 0) {
            Pivot(t, r, s);
            statistics.RecordExchange(EqualityPhase, r, s);
        } else if (t.T[r][t.n] != 0) {
            return false;
        } else {
            t.RowLabel(r) = -(r + 1);
        }
    }
    return true;
}

// Phase 1 once the guard has fired: raises the lowest infeasible row without
// letting any feasible row turn infeasible, by Bland's rules.
bool MakeFeasibleByLowestLabels(Tableau& t, RunStatistics& statistics)
{
    for (int r = LowestInfeasibleRow(t); r >= 0; r = LowestInfeasibleRow(t)) {
        const int s = LowestLabelPositiveColumn(t, r);
        if (s < 0) {
            return false;
        }
        const int leaving = FeasibilityKeepingRow(t, r, s);
        Pivot(t, leaving, s);
        statistics.RecordExchange(Phase1, leaving, s);
    }
    return true;
}

// Phase 1: pivots directly on the lowest infeasible row, with no ratio test,
// until every constant is 0 or more. Returns false when a row has no
// positive eligible entry: its basic variable can never reach 0.
bool MakeFeasible(Tableau& t, CyclingGuard& guard, RunStatistics& statistics)
{
    guard.StartPhase(t);
    for (int r = LowestInfeasibleRow(t); r >= 0; r = LowestInfeasibleRow(t)) {
        if (guard.Fired()) {
            statistics.guardFired[Phase1] = true;
            return MakeFeasibleByLowestLabels(t, statistics);
        }
        const int s = LowestRaisingColumn(t, r);
        if (s < 0) {
            return false;
        }
        Pivot(t, r, s);
        statistics.RecordExchange(Phase1, r, s);
        guard.AfterStep(t);
    }
    return true;
}

// Phase 2 once the guard has fired: Bland's rules.
bool OptimiseByLowestLabels(Tableau& t, RunStatistics& statistics)
{
    for (int s = LowestLabelPositiveColumn(t, t.m); s >= 0; s = LowestLabelPositiveColumn(t, t.m)) {
        const int r = LowestLabelRatioRow(t, s);
        if (r < 0) {
            return false;
        }
        Pivot(t, r, s);
        statistics.RecordExchange(Phase2, r, s);
    }
    return true;
}

// Phase 2: enters the column with the largest objective entry and leaves by
// the ratio test until no entry is positive. Returns false when the entering
// column has no limiting row: the objective is unbounded.
bool Optimise(Tableau& t, CyclingGuard& guard, RunStatistics& statistics)
{
    guard.StartPhase(t);
    for (int s = LargestObjectiveColumn(t); s >= 0; s = LargestObjectiveColumn(t)) {
        if (guard.Fired()) {
            statistics.guardFired[Phase2] = true;
            return OptimiseByLowestLabels(t, statistics);
        }
        const int r = RatioTestRow(t, s);
        if (r < 0) {
            return false;
        }
        Pivot(t, r, s);
        statistics.RecordExchange(Phase2, r, s);
        guard.AfterStep(t);
    }
    return true;
}

} // namespace

void RunSimplexWithStatistics(const TProblem& P, const int& m, const int& n, TSolutions& S, int& NSol,
                              RunStatistics& statistics, int backstopSteps)
{
    RunFlagsScope flags;
    Tableau t;
    CyclingGuard guard(backstopSteps);
    statistics = RunStatistics{};

    const int sigma = SetUp(t, P, m, n);
    NSol = 0;
    if (!RemoveEqualitySlacks(t, statistics) || !MakeFeasible(t, guard, statistics)) {
        return;
    }
    NSol = -1;
    if (!Optimise(t, guard, statistics)) {
        return;
    }
    NSol = 1;
    SaveSolution(t, sigma, S, NSol);
    WalkAlternativeOptima(t, sigma, S, NSol, statistics);
}

void RunSimplex(const TProblem& P, const int& m, const int& n, TSolutions& S, int& NSol)
{
    RunStatistics statistics;
    RunSimplexWithStatistics(P, m, n, S, NSol, statistics);
}

} // namespace pivora
