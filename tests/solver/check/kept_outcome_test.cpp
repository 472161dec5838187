// Problems on which the largest-coefficient rule ends by itself with a right
// outcome that the check of the outcome once took for a wrong one, each named
// after what misled the check. Every basis the rule ended on is the true one,
// but the prices in the objective row are off, against the few terms of a
// column, by more than the check allowed: a flushed price of a column whose
// terms are tiny, or the rounding of an ill-conditioned basis. The run must
// keep the rule's outcome to the last bit. The numbers are 21-digit decimals
// that read back to the very same long doubles.
#include <cstdlib>
#include <sstream>

#include "tests/solver/exact_lp.h"
#include "tests/solver/solver_fixtures.h"

namespace pivora::testing {
namespace {

struct RightOutcome {
    const char* name;
    int m;
    int n;
    // Row by row: n coefficients, relation code, right-hand side; then the n
    // objective coefficients. The objective is minimised.
    const char* numbers;
};

const RightOutcome Fixtures[] = {
    {"FlushedPriceOfAColumnOfTinyTerms", 6, 5,
     "0 0 -1 3 -3  -1 3.00000000330000000004 "
     "0 0 0.999999998999999999984 2 -3  -1 -1.00000000170000000004 "
     "2.00000000200000000003 1 3 1.99999999920000000005 -1  1 3.99999999440000000004 "
     "2 -1 0 -3 -3  -1 -2 "
     "3 0 0 2 1.99999999699999999995  -1 6.00000000719999999985 "
     "0 -2.00000000059999999999 0 0 2.99999999700000000006  1 -2 "
     "2.99999999880000000002 -2 0 0 3.00000000179999999996"},
    {"PricesOfAnIllConditionedBasis", 8, 11,
     "19171 257756 -7.82781999999999999985 95569.2999999999999972 8.53637000000000000042 80.8101999999999999966 "
     "84533.3999999999999986 707.739999999999999991 -312.809999999999999998 -6080.62000000000000011 "
     "0.478662999999999999991  -1 2374.33000000000000007 "
     "4311.10000000000000009 963461 -0.640189999999999999997 7307.45000000000000018 328942 6688.41000000000000014 "
     "82694.5 -5.89915000000000000003 -6998.20000000000000018 806455 -213.977999999999999994  -1 "
     "7979.12000000000000011 "
     "8514.08000000000000007 -66.1750999999999999987 -921.859999999999999987 0.942983000000000000027 -873623 13900 "
     "-312656 360337 -4.94950999999999999984 -58045 2941.26000000000000001  -1 50845.8000000000000007 "
     "-6498.87999999999999989 20.1327000000000000002 -61.6941000000000000017 9074.87000000000000011 2.48975 -54771 "
     "-3101.53000000000000003 3.99870000000000000006 549.239999999999999991 -531.320000000000000007 -525788  -1 "
     "8.65260999999999999999 "
     "193416 99.3099999999999999978 -13778.7999999999999998 -41.9743999999999999988 867.926999999999999991 "
     "3.68101000000000000011 93.1500000000000000014 -20.1716000000000000008 1692.53000000000000003 "
     "-1.44524000000000000003 -9.10756999999999999982  -1 241281 "
     "-792.75 0.807617999999999999999 -146.700999999999999998 -431.794000000000000011 -9672.73000000000000043 "
     "-94469.2999999999999972 0.835318000000000000012 5987.39000000000000012 -409.834999999999999992 "
     "589.321000000000000008 -90.8809000000000000025  -1 1059.06999999999999995 "
     "-194732 51611 87.4957000000000000017 -0.616807000000000000021 127376 360157 312857 6579.75 "
     "-1.68855000000000000004 -65.2494999999999999996 -657.608999999999999986  1 850.400000000000000022 "
     "-6.99660000000000000019 0.541244999999999999978 -2557.80000000000000004 -6825.9700000000000002 "
     "-7.99771000000000000007 -984.856999999999999984 -227364 936.194000000000000006 6.93918000000000000007 "
     "-6753.43999999999999995 0.188915999999999999995  1 142.076999999999999999 "
     "463.339999999999999997 -441.828999999999999987 847770 -47358.8000000000000007 -72572 -27460.5 "
     "378.634000000000000008 0.950496000000000000011 306439 -0.48058400000000000001 783.817000000000000004"},
    {"PricesOfABadlyScaledBasis", 6, 4,
     "58377 20546.3999999999999986 -62.3612000000000000002 -55778500  -1 799419 "
     "-0.255939999999999999968 2.77584999999999999966e-05 0.000512487999999999999994 -5516.14999999999999991  -1 "
     "-1.89272999999999999999 "
     "-154.419999999999999998 0.569225000000000000021 0.000183856000000000000006 64.9895000000000000046  -1 "
     "0.873169999999999999971 "
     "19636000 0.516927999999999999959 641.763999999999999957 -34.0815999999999999989  -1 680.410999999999999976 "
     "668541 -8.33099999999999999995 -1.27279000000000000004 -66991  -1 0.353512000000000000007 "
     "1381540 6.75684999999999999975 0.0944630999999999999996 -4369.99000000000000021  -1 655.657999999999999974 "
     "416.525000000000000022 -0.944807000000000000019 -8.9403999999999999998 -0.735390000000000000006"},
};

void PrintTo(const RightOutcome& fixture, std::ostream* out)
{
    *out << fixture.name;
}

LinearProgram ProgramOf(const RightOutcome& fixture)
{
    std::istringstream numbers(fixture.numbers);
    auto next = [&numbers] {
        std::string word;
        numbers >> word;
        return std::strtold(word.c_str(), nullptr);
    };
    LinearProgram lp;
    lp.sense = Min;
    for (int i = 0; i < fixture.m; ++i) {
        Constraint row;
        for (int j = 0; j < fixture.n; ++j) {
            row.a.push_back(next());
        }
        row.code = next();
        row.b = next();
        lp.rows.push_back(row);
    }
    for (int j = 0; j < fixture.n; ++j) {
        lp.c.push_back(next());
    }
    return lp;
}

class KeptOutcomeTest : public ::testing::TestWithParam<RightOutcome> {};

TEST_P(KeptOutcomeTest, KeepsTheOutcomeOfTheLargestCoefficientRuleToTheLastBit)
{
    const LinearProgram lp = ProgramOf(GetParam());
    const auto rule = SolveByTheRule(lp);
    ASSERT_GE(rule->NSol, 1);
    const mpq_class optimum = SolveExactly(lp).optimum;
    EXPECT_LE(abs(ExactValue(rule->S[0][0]) - optimum), ExactValue(1e-12L) * abs(optimum))
        << "the rule's optimum is right: " << Text(rule->S[0][0]);

    const auto run = Solve(lp);
    EXPECT_FALSE(run->trace.outcomeReplaced);
    ASSERT_EQ(run->NSol, rule->NSol);
    for (int k = 1; k <= rule->NSol; ++k) {
        const int quantities = lp.n() + lp.m() + 1;
        EXPECT_TRUE(SameValues(run->Column(k, quantities), rule->Column(k, quantities))) << "solution " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(OutcomeCheck, KeptOutcomeTest, ::testing::ValuesIn(Fixtures),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pivora::testing
