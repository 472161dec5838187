// The span of the scaled coefficients, which sets the first precision of the
// proposal in higher precision and decides whether repairs are tried: only
// the coefficients count, and only what the scaling of their rows and
// columns leaves.
#include <cmath>

#include <gtest/gtest.h>

#include "solver/proof/power_of_two_scaling.h"

namespace pivora {
namespace {

Extended Two(int e)
{
    return std::ldexp(1.0L, e);
}

int SpanOf(const TProblem& P)
{
    return ScaledExponentSpan(Problem(P, 2, 2));
}

// 1 and 2^-100 on the diagonals: no scaling of rows and columns brings the
// two diagonals together.
TEST(ScaledExponentSpan, CountsWhatTheScalingLeavesOfTheCoefficients)
{
    TProblem P{};
    P[0][0] = 1;
    P[0][1] = Two(-100);
    P[1][0] = Two(-100);
    P[1][1] = 1;
    EXPECT_EQ(SpanOf(P), 100);
    // Right-hand sides and the objective do not count.
    P[0][2] = Two(500);
    P[2][0] = Two(-300);
    EXPECT_EQ(SpanOf(P), 100);
    // Nor does a row far from the other: its scaling brings it back.
    P[1][0] = Two(800);
    P[1][1] = Two(900);
    EXPECT_EQ(SpanOf(P), 100);
}

TEST(ScaledExponentSpan, IsZeroWhereTheScalingBringsEveryCoefficientToOne)
{
    TProblem P{};
    EXPECT_EQ(SpanOf(P), 0);
    P[0][0] = Two(-900);
    EXPECT_EQ(SpanOf(P), 0);
    // Coefficients far apart, in a row and in a column, each brought to 1.
    P[0][1] = Two(900);
    P[1][1] = Two(-4000);
    EXPECT_EQ(SpanOf(P), 0);
}

} // namespace
} // namespace pivora
