// Exact fractions of the numbers as typed: their text, the fraction-free
// exact tableau against plain rational arithmetic, and the steps, the report
// and the ranges in fractions beside computations by hand.
#include "core/exact_problem.h"
#include "core/exchange_steps.h"
#include "core/fraction_ranges.h"
#include "core/fraction_report.h"
#include "core/fraction_steps.h"
#include "core/fraction_text.h"
#include "core/integer_tableau.h"
#include "core/text_table.h"
#include "solver/proof/exact_values.h"
#include "tests/core/typed_problem.h"
#include "tests/solver/random_programs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <random>
#include <sstream>

namespace pivora {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using testing::SolveProgram;
using testing::SolveTyped;

struct FractionCase {
    mpq_class q;
    const char* text;
};

TEST(FractionText, WritesFractionsUpTo12DigitsAndDecimalsBeyond)
{
    const mpz_class twelve("999999999999");
    const FractionCase cases[] = {
        {mpq_class(1, 3), "1/3"},
        {mpq_class(-5, 2), "-5/2"},
        {36, "36"},
        {0, "0"},
        {mpq_class(twelve), "999999999999"},
        {mpq_class(1, twelve), "1/999999999999"},
        {mpq_class(twelve + 1), "\u22481E12"},
        {mpq_class(mpz_class(1), twelve + 1), "\u22481E-12"},
        {mpq_class(mpz_class(2), mpz_class("3000000000000")), "\u22486.666666667E-13"},
        {mpq_class(mpz_class(1), mpz_class("1" + std::string(5000, '0'))), "\u22481E-5000"},
        {mpq_class(mpz_class("-7" + std::string(6000, '0'))), "\u2248-7E6000"},
    };
    for (const FractionCase& c : cases)
        EXPECT_EQ(FractionString(c.q, 10), c.text) << c.q.get_str();
    EXPECT_FALSE(FractionOf(mpq_class(1, 3), 10).decimal);
    EXPECT_TRUE(FractionOf(mpq_class(twelve + 1), 10).decimal);
}

// The exchange step of the exchange method in plain rationals.
void RationalPivot(Matrix& T, int r, int s)
{
    const Matrix old = T;
    const mpq_class p = old[size_t(r)][size_t(s)];
    for (size_t i = 0; i < T.size(); ++i) {
        for (size_t j = 0; j < T[i].size(); ++j) {
            if (int(i) == r && int(j) == s)
                T[i][j] = 1 / p;
            else if (int(i) == r)
                T[i][j] = -old[i][j] / p;
            else if (int(j) == s)
                T[i][j] = old[i][j] / p;
            else
                T[i][j] = old[i][j] - old[i][size_t(s)] * old[size_t(r)][j] / p;
        }
    }
}

Matrix ValuesOf(const IntegerTableau& t)
{
    Matrix values(size_t(t.m() + 1), Vector(size_t(t.n() + 1)));
    for (int i = 0; i <= t.m(); ++i) {
        for (int j = 0; j <= t.n(); ++j)
            values[size_t(i)][size_t(j)] = t.Value(i, j);
    }
    return values;
}

// Each step divides by the old denominator exactly, the rows scaled by their
// own denominators: the values stay those of exchange steps in rationals.
TEST(IntegerTableau, ExchangeStepsAreThoseOfRationalArithmetic)
{
    std::mt19937 random(3);
    const auto uniform = [&](int lo, int hi) { return lo + int(random() % unsigned(hi - lo + 1)); };
    const auto fraction = [&](int lo, int hi, int denominators) {
        mpq_class q(uniform(lo, hi), uniform(1, denominators));
        q.canonicalize();
        return q;
    };
    for (int trial = 0; trial < 300; ++trial) {
        RationalProblem d;
        d.m = uniform(1, 7);
        d.n = uniform(1, 7);
        d.a.assign(size_t(d.m), Vector(size_t(d.n)));
        for (int i = 0; i < d.m; ++i) {
            for (int j = 0; j < d.n; ++j)
                d.a[size_t(i)][size_t(j)] = fraction(-9, 9, 12);
            d.b.push_back(fraction(-9, 9, 10));
            d.relation.push_back(uniform(-1, 1));
        }
        for (int j = 0; j < d.n; ++j)
            d.c.push_back(fraction(-9, 9, 4));
        d.constant = mpq_class(1, 3);
        d.maximize = uniform(0, 1) == 1;
        IntegerTableau t(d);
        Matrix expected = ValuesOf(t);
        ASSERT_EQ(expected[0][size_t(d.n)], (d.relation[0] > 0 ? -1 : 1) * d.b[0]);
        for (int step = 0; step < 12; ++step) {
            const int r = uniform(0, d.m - 1);
            const int s = uniform(0, d.n - 1);
            ASSERT_EQ(t.Pivot(r, s), expected[size_t(r)][size_t(s)] != 0);
            if (expected[size_t(r)][size_t(s)] != 0)
                RationalPivot(expected, r, s);
            ASSERT_EQ(ValuesOf(t), expected) << "trial " << trial << " step " << step;
        }
    }
}

// Rebuilt from the set-up, each recorded solution's basis gives the values
// the run recorded, to within its rounding.
TEST(IntegerTableau, RecordedBasesGiveTheRunsSolutions)
{
    testing::IntegerPrograms programs(17);
    int solutions = 0;
    for (int trial = 0; trial < 200; ++trial) {
        const auto records = SolveProgram(programs.Next(1 + trial % 8, 1 + trial % 6, testing::IntegerKinds[0]));
        const Outcome& outcome = records->run->outcome;
        SolutionTableaus tableaus(ExactProblemOf(*records), outcome, std::chrono::seconds(10));
        for (int k = 1; k <= outcome.NSol; ++k) {
            const IntegerTableau* t = tableaus.Of(k);
            ASSERT_NE(t, nullptr);
            const BasisLabels& basis = outcome.certificate.solutionBasis[k - 1];
            for (int i = 0; i < records->m; ++i) {
                ASSERT_EQ(t->RowVariable(i), basis.rowLabel[i] != 0 ? basis.rowLabel[i] : -(i + 1));
                const Extended recorded = outcome.S[QuantityOf(basis.rowLabel[i], records->n)][k - 1];
                EXPECT_NEAR(double(RoundedToExtended(t->Value(i, t->n()))), double(recorded), 1e-9);
            }
            const int sigma = records->P[records->m][records->n + 1] > 0 ? 1 : -1;
            EXPECT_NEAR(double(RoundedToExtended(t->Value(t->m(), t->n()))) * sigma, double(outcome.S[0][k - 1]),
                        1e-9 * (1 + std::fabs(double(outcome.S[0][k - 1]))));
            ++solutions;
        }
    }
    EXPECT_GT(solutions, 50);
}

const EditionTexts& English = TextsOf(Edition::English);
const FractionTexts& EnglishFractions = FractionTextsOf(Edition::English);

std::unique_ptr<SolveRecords> WorkedExample()
{
    return SolveTyped({{{"1", "0"}, "<=", "4"}, {{"0", "2"}, "<=", "12"}, {{"3", "2"}, "<=", "18"}}, {"3", "5"}, true);
}

std::vector<std::string> FractionSteps(const SolveRecords& records,
                                       std::chrono::steady_clock::duration budget = std::chrono::seconds(2))
{
    const Problem P(records.P, records.m, records.n);
    return SheetLines(FractionStepsSheet(English, EnglishFractions, P, ExactProblemOf(records), *records.run,
                                         WindowNames(English, records.n, records.m), 10, budget));
}

// By hand: x2 enters for y2 at the pivot -2, then x1 for y3 at -3; the
// thirds come out as thirds.
TEST(FractionSteps, WorkedExampleReadsAsComputedByHand)
{
    EXPECT_THAT(FractionSteps(*WorkedExample()),
                ElementsAre("Rows: basic variables; columns: non-basic variables and the constants (1); the objective "
                            "row last.",
                            "[ ] marks the pivot of the next step.",
                            "In fractions of the numbers as written (0.1 is 1/10): the same steps, made again in exact "
                            "arithmetic.",
                            "", "Starting tableau:", //
                            "    x1   x2    1",      //
                            "y1  -1    0    4",      //
                            "y2   0  [-2]  12",      //
                            "y3  -3   -2   18",      //
                            "Z    3    5    0",      //
                            "",                      //
                            "Step 1 (phase 2): x2 enters the basis, y2 leaves it (pivot in row 2, column 2):",
                            "    x1     y2    1", //
                            "y1  -1      0    4", //
                            "x2   0   -1/2    6", //
                            "y3 [-3]     1    6", //
                            "Z    3   -5/2   30", //
                            "",                   //
                            "Step 2 (phase 2): x1 enters the basis, y3 leaves it (pivot in row 3, column 1):",
                            "      y3     y2    1", //
                            "y1   1/3   -1/3    2", //
                            "x2     0   -1/2    6", //
                            "x1  -1/3    1/3    2", //
                            "Z     -1   -3/2   36"));
}

// Maximise x1 subject to 0.1 x1 + 0.2 x2 <= 0.3: as typed the pivot is
// -1/10 and x1 = 3, where the 80-bit numbers are near 0.1 and 0.3 only.
TEST(FractionSteps, AreTheDecimalsAsTyped)
{
    const std::vector<std::string> lines =
        FractionSteps(*SolveTyped({{{"0.1", "0.2"}, "<=", "0.3"}}, {"1", "0"}, true));
    EXPECT_THAT(lines, Contains("y1 [-1/10]  -1/5   3/10"));
    EXPECT_THAT(lines, Contains("x1  -10   -2   3"));
}

// The constraints of the cycling example of phase 1: its guard takes over,
// so the steps are not the rule's own, and the proven final basis stands
// for them.
TEST(FractionSteps, FinalBasisWhereTheGuardChoseSteps)
{
    const auto records = SolveTyped({{{"5", "1", "3", "5"}, "<=", "8"},
                                     {{"1", "2", "1", "4"}, ">=", "16"},
                                     {{"5", "4", "2", "4"}, ">=", "2"},
                                     {{"5", "5", "2", "4"}, "=", "15"}},
                                    {"1", "1", "-1", "0"}, true);
    ASSERT_EQ(records->NSol, 0);
    const std::vector<std::string> lines = FractionSteps(*records);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], EnglishFractions.finalBasisOnly);
    EXPECT_THAT(lines, Contains(std::string(EnglishFractions.finalBasisHeading)));
    EXPECT_THAT(lines, Contains(::testing::HasSubstr("cycling guard chose")));
}

// Numbers spread over 1e-160..1e160 make fractions of hundreds of digits:
// they are written as decimals with the mark, and the legend says so; past
// the budget the tableaus left show the run's decimals.
TEST(FractionSteps, LongFractionsAreMarkedDecimalsAndTheBudgetHolds)
{
    const auto records =
        SolveTyped({{{"1e-160", "3e150"}, "<=", "7e160"}, {{"2e155", "1e-150"}, "<=", "9e-140"}}, {"1e100", "1"}, true);
    ASSERT_GE(records->NSol, 1);
    const std::vector<std::string> marked = FractionSteps(*records);
    EXPECT_THAT(marked, Contains(Filled(EnglishFractions.decimalLegend, {std::string(DecimalMark)})));
    EXPECT_THAT(marked, Contains(::testing::HasSubstr(std::string(DecimalMark))));

    const std::vector<std::string> late = FractionSteps(*WorkedExample(), std::chrono::seconds(0));
    EXPECT_THAT(late, Contains(Filled(EnglishFractions.decimalsFromStep, {"1"})));
    EXPECT_THAT(late, Contains("y1   0.3333333333   -0.3333333333    2"));
}

// By hand: at the optimum y2 and y3 are not basic, with shadow prices 3/2
// and 1; of 3 x1 + 3 x2 <= 1 maximising x1 + 2 x2, x2 = 1/3.
TEST(FractionReport, GivesEachSolutionsFiguresExactly)
{
    const auto worked = WorkedExample();
    EXPECT_THAT(FractionReportLines(English, EnglishFractions, ExactProblemOf(*worked), worked->run->outcome, 10),
                ElementsAre(std::string(EnglishFractions.reportInFractions), "", "SOLUTION:", "", "Optimum: Zmax = 36",
                            "", "Object.:  x1 = 2   x2 = 6", "Constr.:  y1 = 2   y2 = 0 [±3/2]   y3 = 0 [±1]"));
    const auto thirds = SolveTyped({{{"3", "3"}, "<=", "1"}}, {"1", "2"}, true);
    EXPECT_THAT(FractionReportLines(English, EnglishFractions, ExactProblemOf(*thirds), thirds->run->outcome, 10),
                Contains("Object.:  x1 = 0 [±1]   x2 = 1/3"));
}

std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Minimise 2 x1 + 3 x2 subject to x1 + 2 x2 >= 4 and 3 x1 + x2 >= 6. By
// hand at the optimum 34/5, x = (8/5, 6/5): the basis stays optimal while
// c1 / 3 lies between 1/2 and 3 (c1 in [3/2, 9]) and 2 / c2 too (c2 in
// [2/3, 4]), the objective moving by x per unit; it stays feasible while
// b1 lies in [2, 12] (x1 = (12 - b1)/5, x2 = (3 b1 - 6)/5) and b2 in
// [2, 12], the objective moving by the shadow prices 7/5 and 1/5.
TEST(FractionRanges, AreTheRangesComputedByHand)
{
    const auto records = SolveTyped({{{"1", "2"}, ">=", "4"}, {{"3", "1"}, ">=", "6"}}, {"2", "3"}, false);
    const std::vector<std::string> lines =
        FractionRangesLines(English, EnglishFractions, ExactProblemOf(*records), records->run->outcome, 10);
    std::vector<std::vector<std::string>> table;
    for (const std::string& line : lines)
        table.push_back(Words(line));
    using Row = std::vector<std::string>;
    EXPECT_THAT(table, Contains(Row{"x1", "8/5", "0", "2", "3/2", "9", "6", "18"}));
    EXPECT_THAT(table, Contains(Row{"x2", "6/5", "0", "3", "2/3", "4", "4", "8"}));
    EXPECT_THAT(table, Contains(Row{"y1", "4", "7/5", "4", "2", "12", "4", "18"}));
    EXPECT_THAT(table, Contains(Row{"y2", "6", "1/5", "6", "2", "12", "6", "8"}));
}

} // namespace
} // namespace pivora
