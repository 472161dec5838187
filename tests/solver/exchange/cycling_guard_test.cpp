// The guard on its own, fed exchange steps by row and column; then problems
// on which the largest-coefficient rule repeats a cycle of exchange steps for
// ever: the guard lets the cycle show, then ends the phase with the true
// outcome.
#include <cmath>
#include <memory>

#include "solver/exchange/cycling_guard.h"
#include "tests/solver/solver_fixtures.h"

namespace pivora::testing {
namespace {

// A 50 x 50 tableau as set up: slacks on the rows, x1..x50 on the columns.
std::unique_ptr<Tableau> SetUpLabels()
{
    auto t = std::make_unique<Tableau>();
    t->m = 50;
    t->n = 50;
    for (int i = 0; i < 50; ++i) {
        t->RowLabel(i) = -(i + 1);
    }
    for (int j = 0; j < 50; ++j) {
        t->ColumnLabel(j) = j + 1;
    }
    return t;
}

// The number of steps after which the guard fired, or -1.
int StepsUntilFired(CyclingGuard& guard, const std::vector<std::pair<int, int>>& steps)
{
    for (size_t k = 0; k < steps.size(); ++k) {
        guard.AfterStep(steps[k].first, steps[k].second);
        if (guard.Fired()) {
            return static_cast<int>(k) + 1;
        }
    }
    return -1;
}

TEST(CyclingGuard, FiresAtTheFirstReturnToABasisAndOnlyThere)
{
    const auto t = SetUpLabels();
    const auto guard = std::make_unique<CyclingGuard>();
    // Back at the start after two steps at the same place.
    guard->StartPhase(*t, CyclingBackstopSteps);
    EXPECT_EQ(StepsUntilFired(*guard, {{3, 7}, {3, 7}}), 2);

    // x1..x50 enter at rows 0..49 in turn, then leave in the same order: no
    // basis on the way comes twice, however many slots the guard has grown
    // to since, until the hundredth step brings back the start.
    std::vector<std::pair<int, int>> outAndBack;
    for (int round = 0; round < 2; ++round) {
        for (int k = 0; k < 50; ++k) {
            outAndBack.push_back({k, k});
        }
    }
    guard->StartPhase(*t, CyclingBackstopSteps);
    EXPECT_EQ(StepsUntilFired(*guard, outAndBack), 100);

    // The same labels in other rows and columns are another basis: x1 enters
    // at row 0, x2 takes its place and x1 goes to column 1, then y1 comes
    // back to row 0 from column 0: the start's labels, x1 and x2 in each
    // other's columns.
    guard->StartPhase(*t, CyclingBackstopSteps);
    EXPECT_EQ(StepsUntilFired(*guard, {{0, 0}, {0, 1}, {0, 0}}), -1);
}

TEST(CyclingGuard, FiresAtTheBackstopOnAPhaseThatNeverReturns)
{
    const auto t = SetUpLabels();
    const auto guard = std::make_unique<CyclingGuard>();
    guard->StartPhase(*t, 5);
    EXPECT_EQ(StepsUntilFired(*guard, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}), 5);
    guard->StartPhase(*t, 0);
    EXPECT_TRUE(guard->Fired());
}

// No solution with x >= 0. The equality phase exchanges at (3, 0), phase 1
// at (0, 1), then phase 1 repeats (1, 1), (3, 2), (0, 3).
LinearProgram InfeasibleCycle()
{
    return {{{{5, 1, 3, 5}, Le, 8}, {{1, 2, 1, 4}, Ge, 16}, {{5, 4, 2, 4}, Ge, 2}, {{5, 5, 2, 4}, Eq, 15}},
            {1, 1, -1, 0},
            Max};
}

// Beale's example: phase 2 repeats (0, 0), (1, 1), (0, 2), (1, 3). The
// minimum is -1.25 at x = (1, 0, 1, 0).
LinearProgram Beale()
{
    return {{{{0.25L, -8, -1, 9}, Le, 0}, {{0.5L, -12, -0.5L, 3}, Le, 0}, {{0, 0, 1, 0}, Le, 1}},
            {-0.75L, 20, -0.5L, 6},
            Min};
}

// The first `count` exchanges of the run: `prefix`, then `cycle` over and over.
std::vector<StepAt> Repeating(std::vector<StepAt> prefix, const std::vector<StepAt>& cycle, int count)
{
    for (size_t k = 0; prefix.size() < static_cast<size_t>(count); ++k) {
        prefix.push_back(cycle[k % cycle.size()]);
    }
    return prefix;
}

std::vector<StepAt> FirstExchanges(const Trace& trace, int count)
{
    const std::vector<StepAt> steps = RuleSteps(trace);
    return {steps.begin(), steps.begin() + std::min<size_t>(count, steps.size())};
}

// The index of the first exchange step the guard chose, among those kept.
int FirstStepByGuard(const Trace& trace)
{
    for (int k = 0; k < trace.rule.kept; ++k) {
        if (trace.rule.first[k].byGuard) {
            return k;
        }
    }
    return -1;
}

TEST(CyclingGuard, EndsTheCyclingPhase1WithNoFeasibleSolution)
{
    const auto run = Solve(InfeasibleCycle());
    // The first round of the cycle leaves its labels in another arrangement
    // of rows and columns; the second comes back to the arrangement the
    // first ended on, and the guard takes over at once.
    const int shown = 2 + 3 * 2;
    EXPECT_EQ(
        FirstExchanges(run->trace, shown),
        Repeating({{EqualityPhase, 3, 0}, {Phase1, 0, 1}}, {{Phase1, 1, 1}, {Phase1, 3, 2}, {Phase1, 0, 3}}, shown))
        << Text(RuleSteps(run->trace));
    EXPECT_TRUE(run->trace.guardFired[Phase1]);
    EXPECT_EQ(FirstStepByGuard(run->trace), shown) << Text(RuleSteps(run->trace));
    EXPECT_EQ(run->NSol, 0);
    EXPECT_TRUE(run->TableUntouched());
    EXPECT_FALSE(run->trace.checkFired) << "the proving row is a certificate";
}

// Every recorded solution is the true minimum. The cycle's exchange steps
// leave a few units of rounding in the last bits (an ulp of 1.25 is 1e-19),
// hence the tolerance of 1e-15.
void ExpectBealeMinimum(const RunRecord& run)
{
    ASSERT_GE(run.NSol, 1);
    const Extended x[] = {1, 0, 1, 0};
    for (int k = 1; k <= run.NSol; ++k) {
        EXPECT_LE(std::fabs(run.S[0][k - 1] + 1.25L), 1e-15L) << "solution " << k << ": " << Text(run.S[0][k - 1]);
        for (int j = 1; j <= 4; ++j) {
            const Extended value = std::max<Extended>(run.S[j][k - 1], 0);
            EXPECT_LE(std::fabs(value - x[j - 1]), 1e-15L) << "solution " << k << ", x" << j << ": " << Text(value);
        }
    }
}

TEST(CyclingGuard, EndsBealesCycleAtTheTrueMinimum)
{
    const auto run = Solve(Beale());
    const int shown = 4 * 3;
    EXPECT_EQ(FirstExchanges(run->trace, shown),
              Repeating({}, {{Phase2, 0, 0}, {Phase2, 1, 1}, {Phase2, 0, 2}, {Phase2, 1, 3}}, shown))
        << Text(RuleSteps(run->trace));
    EXPECT_TRUE(run->trace.guardFired[Phase2]);
    // Three rounds before the labels come back to an arrangement seen.
    EXPECT_EQ(FirstStepByGuard(run->trace), shown) << Text(RuleSteps(run->trace));
    ExpectBealeMinimum(*run);
    // -1.24999999999999999978 is -1.25 to rounding: no re-solve.
    EXPECT_FALSE(run->trace.checkFired);
}

// Klee and Minty's cube: at n = 50 only the backstop ends phase 2; the
// lowest-label rule then finishes at x_n = b_n (5^50 as stored), its values
// within 1e-15 of the exact ones of its basis.
TEST(CyclingGuard, EndsKleeMintysCubeAtTheExactOptimum)
{
    const int n = 50;
    const LinearProgram lp = KleeMintyCube(n);

    const auto run = Solve(lp);
    EXPECT_TRUE(run->trace.guardFired[Phase2]);
    EXPECT_GE(run->trace.rule.steps[Phase2], CyclingBackstopSteps);
    ASSERT_EQ(run->NSol, 1);
    const Extended bound = lp.rows[n - 1].b;
    EXPECT_LE(std::fabs(run->S[0][0] - bound), 1e-15L * bound) << Text(run->S[0][0]);
    EXPECT_LE(std::fabs(run->S[n][0] - bound), 1e-15L * bound) << Text(run->S[n][0]);
}

// With a backstop of 0 the guard takes over each phase before its first
// step, so the lowest-label rules do the whole work.
TEST(LowestLabelRule, SolvesBothCyclingProblemsOnItsOwn)
{
    const auto infeasible = Solve(InfeasibleCycle(), 0);
    EXPECT_TRUE(infeasible->trace.guardFired[Phase1]);
    EXPECT_EQ(infeasible->NSol, 0);

    const auto beale = Solve(Beale(), 0);
    EXPECT_TRUE(beale->trace.guardFired[Phase2]);
    ExpectBealeMinimum(*beale);
}

} // namespace
} // namespace pivora::testing
