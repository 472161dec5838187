// RunSimplex on the worked examples: outcome, every exchange step in order,
// and every recorded quantity to the last bit.
#include "tests/solver/solver_fixtures.h"

namespace pivora::testing {
namespace {

using Solutions = std::vector<std::vector<Extended>>;

struct WorkedExample {
    const char* name;
    LinearProgram lp;
    int NSol;
    std::vector<StepAt> exchanges;
    Solutions solutions; // objective, x1..xn, y1..ym for each recorded solution
};

// Maximise 3x1 + 5x2 subject to x1 <= 4, 2x2 <= 12, 3x1 + 2x2 <= 18.
LinearProgram Production()
{
    return {{{{1, 0}, Le, 4}, {{0, 2}, Le, 12}, {{3, 2}, Le, 18}}, {3, 5}, Max};
}

// The second exchange of the diet problem has pivot -5: 6/5 and 3/5 are
// rounded to Extended, and everything after is computed from them in the
// order of the exchange step.
const Extended SixFifths = 6.0L / 5;
const Extended ThreeFifths = 3.0L / 5;

const WorkedExample Examples[] = {
    {"Production", Production(), 1, {{Phase2, 1, 1}, {Phase2, 2, 0}}, {{36, 2, 6, 2, -1.5, -1}}},
    {"ProductionWithConstantTerm",
     {{{{1, 0}, Le, 4}, {{0, 2}, Le, 12}, {{3, 2}, Le, 18}}, {3, 5}, Max, 10},
     1,
     {{Phase2, 1, 1}, {Phase2, 2, 0}},
     {{46, 2, 6, 2, -1.5, -1}}},
    {"Diet",
     {{{{1, 2}, Ge, 4}, {{3, 1}, Ge, 6}}, {2, 3}, Min},
     1,
     {{Phase1, 0, 0}, {Phase2, 1, 1}},
     {{-(-8 + SixFifths), 4 + (-2) * SixFifths, SixFifths, -2 + ThreeFifths, 1 / -5.0L}}},
    {"RedundantEquality",
     {{{{1, 1}, Eq, 2}, {{2, 2}, Eq, 4}}, {1, 2}, Max},
     1,
     {{EqualityPhase, 0, 0}, {Phase2, 0, 1}},
     {{4, -1, 2, 0, 0}}},
    {"ContradictoryEqualities", {{{{1, 1}, Eq, 2}, {{1, 1}, Eq, 3}}, {1, 1}, Max}, 0, {{EqualityPhase, 0, 0}}, {}},
    {"ZeroEqualityWithZeroRightHandSide",
     {{{{0}, Eq, 0}, {{1}, Le, 2}}, {1}, Max},
     1,
     {{Phase2, 1, 0}},
     {{2, 2, 0, -1}}},
    {"ZeroEqualityWithNonZeroRightHandSide", {{{{0, 0}, Eq, 3}, {{1, 1}, Le, 2}}, {1, 1}, Max}, 0, {}, {}},
    {"ZeroRowBelowMinusOne", {{{{0, 0}, Le, -1}}, {1, 1}, Max}, 0, {}, {}},
    {"PhaseOneRowThatCannotRise", {{{{1, -1}, Ge, 1}, {{-1, 1}, Ge, 1}}, {1, 1}, Max}, 0, {{Phase1, 0, 0}}, {}},
    {"UnboundedWithoutExchange", {{{{-1, 1}, Le, 1}}, {1, 0}, Max}, -1, {}, {}},
    {"EqualityWithNegativeRightHandSide",
     {{{{1, -1}, Eq, -2}, {{1, 1}, Le, 6}}, {1, 1}, Max},
     1,
     {{EqualityPhase, 0, 0}, {Phase1, 0, 1}, {Phase2, 1, 1}},
     {{6, 2, 4, 0, -1}}},
    // x1 - x2 >= 0 starts with the constant -0, which is not negative: no
    // phase 1. The walk then moves from (2, 0) to (1, 1).
    {"ZeroRightHandSideNeedsNoPhase1",
     {{{{1, -1}, Ge, 0}, {{1, 1}, Le, 2}}, {1, 1}, Max},
     2,
     {{Phase2, 1, 0}, {Walk, 0, 1}},
     {{2, 2, 0, 2, -1}, {2, 1, 1, 0, -1}}},
    {"EqualRatiosLowestRowWins", {{{{1}, Le, 1}, {{1}, Le, 1}}, {1}, Max}, 1, {{Phase2, 0, 0}}, {{1, 1, -1, 0}}},
    {"EqualObjectiveEntriesLowestColumnWins",
     {{{{1, 1}, Le, 1}}, {1, 1}, Max},
     2,
     {{Phase2, 0, 0}, {Walk, 0, 1}},
     {{1, 1, 0, -1}, {1, 0, 1, -1}}},
    {"WalkStopsAtUnboundedCandidate", {{{{1, 0}, Le, 1}}, {1, 0}, Max}, 1, {{Phase2, 0, 0}}, {{1, 1, 0, -1}}},
    {"WalkReturnsToFirstAndDropsIt",
     {{{{1, 1, 1, 1, 1}, Le, 1}}, {1, 1, 1, 1, 1}, Max},
     3,
     {{Phase2, 0, 0}, {Walk, 0, 1}, {Walk, 0, 2}, {Walk, 0, 1}},
     {{1, 1, 0, 0, 0, 0, -1}, {1, 0, 1, 0, 0, 0, -1}, {1, 0, 0, 1, 0, 0, -1}}},
    {"WalkRecordsDegenerateRepeat",
     {{{{1, 1, 1}, Le, 1}, {{0, 1, 2}, Le, 1}}, {1, 1, 1}, Max},
     4,
     {{Phase2, 0, 0}, {Walk, 0, 1}, {Walk, 1, 2}, {Walk, 0, 1}, {Walk, 1, 2}},
     {{1, 1, 0, 0, -1, 1}, {1, 0, 1, 0, -1, 0}, {1, 0, 1, 0, -1, 0}, {1, 0.5, 0, 0.5, -1, 0}}},
    {"WalkOverSevenBoxes",
     {{{{1, 0, 0, 0, 0, 0, 0}, Le, 1},
       {{0, 1, 0, 0, 0, 0, 0}, Le, 1},
       {{0, 0, 1, 0, 0, 0, 0}, Le, 1},
       {{0, 0, 0, 1, 0, 0, 0}, Le, 1},
       {{0, 0, 0, 0, 1, 0, 0}, Le, 1},
       {{0, 0, 0, 0, 0, 1, 0}, Le, 1},
       {{0, 0, 0, 0, 0, 0, 1}, Le, 1}},
      {1, 0, 0, 0, 0, 0, 0},
      Max},
     4,
     {{Phase2, 0, 0}, {Walk, 1, 1}, {Walk, 2, 2}, {Walk, 1, 1}, {Walk, 2, 2}},
     {{1, 1, 0, 0, 0, 0, 0, 0, -1, 1, 1, 1, 1, 1, 1},
      {1, 1, 1, 0, 0, 0, 0, 0, -1, 0, 1, 1, 1, 1, 1},
      {1, 1, 1, 1, 0, 0, 0, 0, -1, 0, 0, 1, 1, 1, 1},
      {1, 1, 0, 1, 0, 0, 0, 0, -1, 1, 0, 1, 1, 1, 1}}},
    {"MinimiseWithTwoOptima",
     {{{{1, 1}, Ge, 2}}, {1, 1}, Min},
     2,
     {{Phase1, 0, 0}, {Walk, 0, 1}},
     {{2, 2, 0, -1}, {2, 0, 2, -1}}},
    // A ratio of 1.7E308 or more never counts: 1e7 / 1e-300 limits column 0,
    // 1e10 / 1e-300 does not, which the check of the outcome then corrects
    // (RatioBeyondTheLimitCalledUnbounded in outcome_check_test.cpp).
    {"RatioBelowTheLimitCounts",
     {{{{1e-300L}, Le, 1e7L}}, {1}, Max},
     1,
     {{Phase2, 0, 0}},
     {{1e7L / 1e-300L, 1e7L / 1e-300L, 1 / -1e-300L}}},
    // Solution 2 differs from solution 1 by 1e-30 at most (x1 = 1 - 1e-30
    // rounds to 1), yet x2 is 0 in solution 1 and 1e-30 in solution 2, so it
    // is a new solution. Then the only zero entry is the previous column.
    {"TinyDifferenceMakesANewSolution",
     {{{{1, 1}, Le, 1}, {{0, 1}, Le, 1e-30L}}, {1, 1}, Max},
     2,
     {{Phase2, 0, 0}, {Walk, 1, 1}},
     {{1, 1, 0, -1, 1e-30L}, {1, 1, 1e-30L, -1, 0}}},
};

void PrintTo(const WorkedExample& example, std::ostream* out)
{
    *out << example.name;
}

class WorkedExampleTest : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExampleTest, GivesOutcomeExchangesAndSolutionsToTheLastBit)
{
    const WorkedExample& example = GetParam();
    const auto run = Solve(example.lp);
    const int quantities = example.lp.n() + example.lp.m() + 1;

    EXPECT_EQ(run->NSol, example.NSol);
    EXPECT_EQ(RuleSteps(run->trace), example.exchanges) << Text(RuleSteps(run->trace));
    for (int k = 1; k <= static_cast<int>(example.solutions.size()); ++k) {
        EXPECT_TRUE(SameValues(run->Column(k, quantities), example.solutions[k - 1])) << "solution " << k;
    }
    EXPECT_TRUE(run->OnlyRecordedCellsWritten(quantities));
    EXPECT_FALSE(run->trace.guardFired[Phase1] || run->trace.guardFired[Phase2]);
    EXPECT_FALSE(run->trace.checkFired) << "the outcome of the rules holds";
}

INSTANTIATE_TEST_SUITE_P(Solver, WorkedExampleTest, ::testing::ValuesIn(Examples),
                         [](const auto& info) { return std::string(info.param.name); });

// A relation code and the sense flag count by their sign alone: "<" is
// written as -1 like "<=", and any negative code, of whatever size, reads as
// "<="; a sense flag of 0 or less minimises.
TEST(RelationCodes, AreReadByTheirSignAlone)
{
    struct Variant {
        Extended le;
        Extended ge;
        Extended max;
        Extended min;
    };
    const Variant variants[] = {
        {-0.5L, 0.5L, 2, 0},
        {-7, 3, 1e-300L, -0.25L},
        {-1e300L, 1e300L, 1e4000L, -1e4000L},
        {-0x1p-16445L, 0x1p-16445L, 0x1p-16445L, -0.0L},
    };
    const LinearProgram programs[] = {
        Production(),
        {{{{1, 2}, Ge, 4}, {{3, 1}, Ge, 6}}, {2, 3}, Min},
        {{{{1, -1}, Eq, -2}, {{1, 1}, Le, 6}, {{2, 1}, Ge, 1}}, {1, 1}, Max},
        {{{{1, 1, 1}, Le, 1}, {{0, 1, 2}, Le, 1}}, {1, 1, 1}, Min},
    };
    for (const LinearProgram& program : programs) {
        const auto reference = Solve(program);
        for (const Variant& variant : variants) {
            LinearProgram changed = program;
            for (Constraint& row : changed.rows) {
                row.code = row.code < 0 ? variant.le : row.code > 0 ? variant.ge : row.code;
            }
            changed.sense = program.sense > 0 ? variant.max : variant.min;
            const auto run = Solve(changed);
            EXPECT_EQ(run->NSol, reference->NSol) << Text(variant.le);
            EXPECT_TRUE(SameBits(run->S, reference->S)) << Text(variant.le);
        }
    }
}

TEST(ProblemMatrix, IsUnchangedByARun)
{
    LinearProgram lp = {{{{1, -1}, Eq, -2}, {{1, 1}, Le, 6}, {{3, 1}, Ge, 1}}, {1, 1}, Max, 0.5L};
    TProblem P = lp.Matrix();
    P[51][51] = 7; // outside rows 0..m and columns 0..n+1: read by nobody
    const TProblem before = P;
    auto S = std::make_unique<TSolutions>();
    int NSol = 0;
    RunSimplex(P, lp.m(), lp.n(), *S, NSol);
    EXPECT_EQ(NSol, 1);
    EXPECT_TRUE(SameBits(P, before));
}

// With 50 variables and 50 constraints the tableau uses all 52 rows and
// columns and the table rows up to 100. Maximise the sum of all x subject to
// x_j + x_(j+1) <= 1 (cyclically) for j = 1..50: an optimum of 25.
TEST(Limits, FiftyByFiftyStaysInsideTheRecords)
{
    LinearProgram lp;
    for (int i = 0; i < 50; ++i) {
        std::vector<Extended> a(50, 0);
        a[i] = 1;
        a[(i + 1) % 50] = 1;
        lp.rows.push_back({a, Le, 1});
    }
    lp.c.assign(50, 1);
    const auto run = Solve(lp);
    ASSERT_GE(run->NSol, 1);
    EXPECT_EQ(run->S[0][0], 25);
    for (int k = 1; k <= run->NSol; ++k) {
        Extended sum = 0;
        for (int j = 1; j <= 50; ++j) {
            sum += std::max<Extended>(run->S[j][k - 1], 0);
        }
        EXPECT_EQ(sum, 25) << "solution " << k;
        for (int i = 1; i <= 50; ++i) {
            const Extended slack =
                1 - std::max<Extended>(run->S[i][k - 1], 0) - std::max<Extended>(run->S[i % 50 + 1][k - 1], 0);
            EXPECT_EQ(std::max<Extended>(run->S[50 + i][k - 1], 0), slack) << "solution " << k << ", y" << i;
        }
    }
}

// The walk goes round the polygon x >= 0, 2t x1 + x2 <= 2600 + t^2 for
// t = 1..50 (tangents to x2 = 2600 - x1^2) with a zero objective: 52
// vertices, each an optimum. From (0, 0) it reaches (51, 0), then the corner
// of tangents t and t-1 at x1 = t - 0.5, t = 50, 49, ...; it records the
// 50th solution at (2.5, 2594) and ends there, though two vertices remain.
TEST(Walk, EndsWithTheFiftiethSolution)
{
    LinearProgram lp{{}, {0, 0}, Max};
    for (int t = 1; t <= 50; ++t) {
        lp.rows.push_back({{2.0L * t, 1}, Le, 2600.0L + t * t});
    }
    const auto run = Solve(lp);
    EXPECT_EQ(run->NSol, 50);
    EXPECT_EQ(run->trace.rule.steps[Walk], 49);
    EXPECT_NEAR(run->S[1][49], 2.5, 1e-12);
    EXPECT_NEAR(run->S[2][49], 2594, 1e-9);
}

} // namespace
} // namespace pivora::testing
