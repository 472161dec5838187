// Tiny problems on which the largest-coefficient rule ends with a wrong outcome, each
// named after what went wrong, with the true outcome from exact rational
// arithmetic. The check of the outcome must catch each, and the re-solve
// must give the true outcome. Found by random search over coefficients
// spread from 2^-23 to 2^18; written as hexadecimal literals so that they
// are the very same numbers.
#include "tests/solver/exact_lp.h"

namespace pivora::testing {
namespace {

struct WrongOutcome {
    const char* name;
    LinearProgram lp;
    int rulesNSol; // what the largest-coefficient rule reports
    int NSol;      // the true outcome: 0, -1, or 1 for an optimum
};

const WrongOutcome Fixtures[] = {
    // 40 x1 + 640 x2 = 100 forces x2 = 0.15625 at x1 = 0, the minimum of
    // 94208 x1 + 2^-7 x2; the flush in the exchange step wipes the cost of
    // x2 out and the rule reports the minimum 0.
    {"OptimumWipedOutByTheFlush", {{{{0xap+2L, 0xap+6L}, Eq, 0xc.8p+3L}}, {0xb.8p+17L, 0x8p-10L}, Min}, 1, 1},
    // x2 raises the objective without limit along 2^-8 x1 + 8704 x2 >= b,
    // yet the rule reports an optimum.
    {"UnboundedProblemGivenAnOptimum",
     {{{{0x8p-11L, 0x8.8p+12L}, Ge, 0xd.cp-18L}}, {-0x8p+16L, 0xc.8p-23L}, Max},
     1,
     -1},
    // A ratio of 1e310 is beyond the 1.7E308 that stands for "no limiting
    // row", so the rule calls the column unbounded; the optimum is 1e310.
    {"RatioBeyondTheLimitCalledUnbounded", {{{{1e-300L}, Le, 1e10L}}, {1}, Max}, -1, 1},
    {"BoundedProblemCalledUnbounded",
     {{{{-0xd.8p+0L, -0xcp-7L}, Ge, -0xe.967eef04b3fbf6bp+2L}, {{-0xb.8p-23L, -0x8.8p+6L}, Le, -0xd.d00000ac8p+7L}},
      {-0xf.8p-13L, 0xa.8p+12L},
      Max},
     -1,
     1},
    // A feasibility problem (objective 0) that has solutions.
    {"FeasibleProblemCalledInfeasible",
     {{{{-0xa.8p-19L, -0xd.8p+12L}, Le, -0xb.4p-21L},
       {{0x8.8p+10L, -0x9.8p-17L}, Le, -0x8.2p+8L},
       {{-0xcp+10L, -0x8p+5L}, Le, 0x8.7p+8L}},
      {0, 0},
      Max},
     0,
     1},
    {"InfeasibleProblemGivenAnOptimum",
     {{{{0xdp-14L, 0x8p-23L, -0x9p-16L, 0xdp+7L, -0xd.8p+10L}, Eq, 0x9.1p+16L},
       {{0, -0x9p+2L, 0xa.8p-19L, -0xap-16L, 0}, Ge, -0xe.6p-11L},
       {{0xb.8p-16L, -0x9p-11L, 0xc.8p+17L, 0, -0xe.8p-3L}, Le, 0xd.cp-16L}},
      {0, 0, -0x8p+3L, -0xfp+13L, 0x8.8p+17L},
      Min},
     1,
     0},
};

void PrintTo(const WrongOutcome& fixture, std::ostream* out)
{
    *out << fixture.name;
}

int OutcomeOf(const ExactResult& exact)
{
    return exact.outcome == ExactOutcome::Infeasible ? 0 : exact.outcome == ExactOutcome::Unbounded ? -1 : 1;
}

class WrongOutcomeTest : public ::testing::TestWithParam<WrongOutcome> {};

TEST_P(WrongOutcomeTest, IsCaughtAndSolvedAgainToTheTrueOutcome)
{
    const WrongOutcome& fixture = GetParam();
    const ExactResult exact = SolveExactly(fixture.lp);
    ASSERT_EQ(OutcomeOf(exact), fixture.NSol) << "the fixture states the true outcome";

    const auto run = Solve(fixture.lp);
    EXPECT_EQ(run->trace.ruleNSol, fixture.rulesNSol) << "the rule goes wrong as stated";
    EXPECT_TRUE(run->trace.checkFired);
    EXPECT_TRUE(run->trace.outcomeReplaced);
    EXPECT_EQ(std::min(run->NSol, 1), fixture.NSol);
    // An optimum the rules recorded and the re-solve overturned leaves no trace.
    EXPECT_TRUE(run->OnlyRecordedCellsWritten(fixture.lp.n() + fixture.lp.m() + 1));
    if (fixture.NSol == 1 && run->NSol >= 1) {
        const mpq_class error = abs(ExactValue(run->S[0][0]) - exact.optimum);
        EXPECT_LE(error, ExactValue(1e-15L) * abs(exact.optimum)) << Text(run->S[0][0]);
    }
}

INSTANTIATE_TEST_SUITE_P(OutcomeCheck, WrongOutcomeTest, ::testing::ValuesIn(Fixtures),
                         [](const auto& info) { return std::string(info.param.name); });

// Maximise 0 over 120 x1 + 2.25 x2 <= 12288, -753664 x2 <= 1.625: three
// vertices, so the walk ends on its return to the first. Stepping back from
// x2 = 16384/3, the slack of row 2 comes out of 4.1e9 - 4.1e9 as 1.625, less
// than 1e-9 of its old value: the flush of the exchange step makes it 0, the
// walk meets a "new" solution and goes round to 50. The re-solve must walk
// on proven values.
TEST(OutcomeCheck, WalkCarriedAstrayByTheFlushIsWalkedOnProvenValues)
{
    const LinearProgram lp{{{{120, 2.25L}, Le, 12288}, {{0, -753664}, Le, 1.625L}}, {0, 0}, Max};
    const auto rules = SolveByTheRule(lp);
    ASSERT_EQ(rules->NSol, 50) << "the rules go astray as stated";
    EXPECT_EQ(rules->S[4][3], 0) << "the slack the flush wipes out";

    const auto run = Solve(lp);
    EXPECT_TRUE(run->trace.checkFired);
    EXPECT_TRUE(run->trace.outcomeReplaced);
    ASSERT_EQ(run->NSol, 3);
    // The three vertices, each once, in the order the walk meets them from
    // where the re-solve starts.
    const mpq_class x2(16384, 3);
    const std::vector<std::vector<mpq_class>> vertices = {
        {0, 0, 0, 12288, mpq_class(13, 8)},
        {0, mpq_class(512, 5), 0, 0, mpq_class(13, 8)},
        {0, 0, x2, 0, mpq_class(13, 8) + 753664 * x2},
    };
    auto isVertex = [&](int k, const std::vector<mpq_class>& vertex) {
        for (int q = 0; q < 5; ++q) {
            if (abs(ExactValue(run->S[q][k]) - vertex[q]) > ExactValue(0x1p-64L) * abs(vertex[q])) {
                return false;
            }
        }
        return true;
    };
    for (const auto& vertex : vertices) {
        int found = 0;
        for (int k = 0; k < 3; ++k) {
            found += isVertex(k, vertex);
        }
        EXPECT_EQ(found, 1) << "vertex x = (" << vertex[1].get_d() << ", " << vertex[2].get_d() << ")";
    }
}

// The certificate names what each outcome rests on: the bases of the
// recorded solutions, the row or column that proved no solution or an
// unbounded objective, and the equality whose slack a column labelled 0
// holds.
TEST(Certificate, NamesWhatTheOutcomeRestsOn)
{
    struct Case {
        const char* name;
        LinearProgram lp;
        int NSol;
        int provingRow;
        int provingColumn;
        std::vector<int> rowLabels;    // of solution 1
        std::vector<int> columnLabels; // of solution 1
        std::vector<int> equalityOfColumn;
        bool solvedAgain;
    };
    const Case cases[] = {
        {"Production",
         {{{{1, 0}, Le, 4}, {{0, 2}, Le, 12}, {{3, 2}, Le, 18}}, {3, 5}, Max},
         1,
         -1,
         -1,
         {-1, 2, 1},
         {-3, -2},
         {0, 0},
         false},
        {"RowThatCannotReachZero",
         {{{{1, -1}, Ge, 1}, {{-1, 1}, Ge, 1}}, {1, 1}, Max},
         0,
         1,
         -1,
         {},
         {},
         {0, 0},
         false},
        {"ColumnWithoutLimit", {{{{-1, 1}, Le, 1}}, {1, 0}, Max}, -1, -1, 0, {}, {}, {0, 0}, false},
        {"EqualityLeavesThroughColumn0",
         {{{{1, -1}, Eq, -2}, {{1, 1}, Le, 6}}, {1, 1}, Max},
         1,
         -1,
         -1,
         {2, 1},
         {0, -2},
         {1, 0},
         false},
        {"RatioBeyondTheLimit", {{{{1e-300L}, Le, 1e10L}}, {1}, Max}, 1, -1, -1, {1}, {-1}, {0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = Solve(c.lp);
        const Certificate& certificate = run->certificate;
        EXPECT_EQ(run->NSol, c.NSol);
        EXPECT_EQ(certificate.provingRow, c.provingRow);
        EXPECT_EQ(certificate.provingColumn, c.provingColumn);
        EXPECT_EQ(certificate.solvedAgain, c.solvedAgain);
        const BasisLabels& basis = certificate.solutionBasis[0];
        if (c.NSol >= 1) {
            EXPECT_EQ(std::vector<int>(basis.rowLabel, basis.rowLabel + c.lp.m()), c.rowLabels);
            EXPECT_EQ(std::vector<int>(basis.columnLabel, basis.columnLabel + c.lp.n()), c.columnLabels);
        }
        EXPECT_EQ(std::vector<int>(certificate.equalityOfColumn, certificate.equalityOfColumn + c.lp.n()),
                  c.equalityOfColumn);
    }
}

} // namespace
} // namespace pivora::testing
