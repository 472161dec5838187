// The dual problem: written out for textbook problems as by hand, and on
// random problems its solution from solution 1's basis proven optimal in
// exact arithmetic: feasible for the dual as written, its objective equal to
// the primal's optimum, and every pair complementary.
#include "core/dual_problem.h"
#include "core/exact_problem.h"
#include "core/fraction_report.h"
#include "tests/core/typed_problem.h"
#include "tests/solver/random_programs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pivora {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using testing::SolveProgram;
using testing::SolveTyped;

std::vector<std::string> EnglishDual(const SolveRecords& records, bool fractions)
{
    return DualLines(TextsOf(Edition::English), DualTextsOf(Edition::English),
                     WindowDual(Edition::English, records, fractions, 10));
}

// Maximise 3 x1 + 5 x2 subject to x1 <= 4, 2 x2 <= 12, 3 x1 + 2 x2 <= 18.
// By hand: minimise 4 u1 + 12 u2 + 18 u3 subject to u1 + 3 u3 >= 3 and
// 2 u2 + 2 u3 >= 5, u >= 0; at u = (0, 3/2, 1) both hold with equality
// (x1 = 2 and x2 = 6 are basic) and W = 18 + 18 = 36; y1 = 2 pairs with
// u1 = 0.
TEST(DualProblem, WorkedExampleReadsAsWrittenByHand)
{
    const auto records =
        SolveTyped({{{"1", "0"}, "<=", "4"}, {{"0", "2"}, "<=", "12"}, {{"3", "2"}, "<=", "18"}}, {"3", "5"}, true);
    EXPECT_THAT(EnglishDual(*records, false),
                ElementsAre(std::string(DualTextsOf(Edition::English).heading), "", //
                            "          u1     u2     u3",                           //
                            "x1         1      0      3   >=   3",                  //
                            "x2         0      2      2   >=   5",                  //
                            "Min W      4     12     18",                           //
                            "Sign    >= 0   >= 0   >= 0",                           //
                            "",                                                     //
                            "Optimal solution of the dual, from the shadow prices of solution 1:",
                            "u1 = 0   u2 = 1.5   u3 = 1",                       //
                            "W = 36, equal to the primal's optimum Zmax = 36.", //
                            "",                                                 //
                            "Complementary slackness: in each pair at least one value is 0.",
                            "Primal   Value   Dual   Value", //
                            "y1           2     u1       0", //
                            "y2           0     u2     1.5", //
                            "y3           0     u3       1", //
                            "x1           2     v1       0", //
                            "x2           6     v2       0", //
                            "v: the surplus of the dual constraint of a variable x."));
    EXPECT_THAT(EnglishDual(*records, true), Contains("u1 = 0   u2 = 3/2   u3 = 1"));
}

struct DualCase {
    const char* name;
    std::vector<testing::TypedRow> rows;
    std::vector<std::string> c;
    bool maximum;
    const char* table; // the objective row
    const char* signs;
    const char* decimals; // the solution
    const char* fractions;
    const char* objective;
};

// Minimise 2 x1 + 3 x2 subject to x1 + 2 x2 >= 4, 3 x1 + x2 >= 6: maximise
// 4 u1 + 6 u2 with u1 + 3 u2 <= 2, 2 u1 + u2 <= 3, u >= 0, at (7/5, 1/5),
// W = 34/5. Maximise x1 subject to x1 + x2 = 4, x2 >= 1: minimise 4 u1 + u2
// with u1 free, u2 <= 0, u1 >= 1 and u1 + u2 >= 0, at (1, -1), W = 3; the
// equality's u is none of the report's shadow prices.
TEST(DualProblem, SignsFollowTheRelationsAndTheSense)
{
    const DualCase cases[] = {
        {"min with >=",
         {{{"1", "2"}, ">=", "4"}, {{"3", "1"}, ">=", "6"}},
         {"2", "3"},
         false,
         "Max W      4      6",
         "Sign    >= 0   >= 0",
         "u1 = 1.4   u2 = 0.2",
         "u1 = 7/5   u2 = 1/5",
         "W = 34/5, equal to the primal's optimum Zmin = 34/5."},
        {"equality and >=",
         {{{"1", "1"}, "=", "4"}, {{"0", "1"}, ">=", "1"}},
         {"1", "0"},
         true,
         "Min W      4      1",
         "Sign    free   <= 0",
         "u1 = 1   u2 = -1",
         "u1 = 1   u2 = -1",
         "W = 3, equal to the primal's optimum Zmax = 3."},
    };
    for (const DualCase& c : cases) {
        const auto records = SolveTyped(c.rows, c.c, c.maximum);
        const std::vector<std::string> decimals = EnglishDual(*records, false);
        EXPECT_THAT(decimals, Contains(c.table)) << c.name;
        EXPECT_THAT(decimals, Contains(c.signs)) << c.name;
        EXPECT_THAT(decimals, Contains(c.decimals)) << c.name;
        const std::vector<std::string> fractions = EnglishDual(*records, true);
        EXPECT_THAT(fractions, Contains(c.fractions)) << c.name;
        EXPECT_THAT(fractions, Contains(c.objective)) << c.name;
    }
}

TEST(DualProblem, NoOptimumSaysWhatThatMeansForTheDual)
{
    const DualTexts& texts = DualTextsOf(Edition::English);
    const auto unbounded = SolveTyped({{{"-1", "1"}, "<=", "1"}}, {"1", "0"}, true);
    EXPECT_EQ(EnglishDual(*unbounded, false).back(), texts.primalUnbounded);
    const auto infeasible = SolveTyped({{{"1", "1"}, "<=", "-1"}}, {"1", "0"}, true);
    EXPECT_EQ(EnglishDual(*infeasible, false).back(), texts.primalInfeasible);
}

// 300 random problems with an optimum: the exact dual solution from
// solution 1's basis meets the dual as written (each u of its sign, each
// dual constraint), W is the primal's optimum at that basis, and each slack
// or variable is 0 where its dual partner is not; which proves both optimal.
TEST(DualProblem, RandomOptimaHaveDualsThatProveThem)
{
    testing::IntegerPrograms integers(41);
    testing::SpreadPrograms spread(43);
    int proven = 0;
    for (int trial = 0; proven < 300; ++trial) {
        ASSERT_LT(trial, 5000) << "too few optima drawn";
        const int m = 1 + trial % 10;
        const int n = 1 + (trial / 10) % 10;
        const auto records = trial % 3 == 2 ? SolveProgram(spread.Next(m, n, testing::SpreadKinds[trial % 5]))
                                            : SolveProgram(integers.Next(m, n, testing::IntegerKinds[trial % 2]));
        if (records->NSol < 1)
            continue;
        const RationalProblem d = ExactProblemOf(*records);
        SolutionTableaus tableaus(d, records->run->outcome, std::chrono::seconds(10));
        const IntegerTableau* t = tableaus.Of(1);
        ASSERT_NE(t, nullptr);
        const DualSolution<mpq_class> dual = ExactDualSolution(d, *t);
        const int dualSide = d.maximize ? 1 : -1; // A^T u - c >= 0 for a maximisation
        for (int i = 0; i < d.m; ++i) {
            const DualSign sign = SignOfDual(d.relation[size_t(i)], d.maximize);
            if (sign == DualSign::AtLeastZero)
                EXPECT_GE(dual.u[size_t(i)], 0) << trial;
            if (sign == DualSign::AtMostZero)
                EXPECT_LE(dual.u[size_t(i)], 0) << trial;
        }
        mpq_class primal = d.constant;
        for (int j = 0; j < d.n; ++j) {
            mpq_class surplus = -d.c[size_t(j)];
            for (int i = 0; i < d.m; ++i)
                surplus += d.a[size_t(i)][size_t(j)] * dual.u[size_t(i)];
            surplus *= dualSide;
            EXPECT_EQ(surplus, dual.v[size_t(j)]) << trial;
            EXPECT_GE(surplus, 0) << trial;
            const int r = t->RowOf(j + 1);
            const mpq_class x = r >= 0 ? t->Value(r, t->n()) : mpq_class(0);
            EXPECT_EQ(x * surplus, 0) << trial;
            primal += d.c[size_t(j)] * x;
        }
        for (int i = 1; i <= d.m; ++i) {
            const int r = t->RowOf(-i);
            const mpq_class slack = r >= 0 ? t->Value(r, t->n()) : mpq_class(0);
            EXPECT_EQ(slack * dual.u[size_t(i - 1)], 0) << trial;
        }
        EXPECT_EQ(dual.objective, primal) << trial;
        ++proven;
    }
}

} // namespace
} // namespace pivora
