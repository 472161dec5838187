// The power tables hold the Extended nearest to each power of ten, and
// ScaleByPowerOfTen combines them in the fixed order small, medium, large.
#include "core/number_text.h"
#include "core/powers_of_ten.h"

#include "number_text_exact.h"

#include <gtest/gtest.h>

#include <limits>

namespace pivora {
namespace {

using test::Bits;
using test::ExactValue;
using test::IsNearest;
using test::PowerOfTen;

template <std::size_t Count>
void ExpectNearestPowers(const std::array<Extended, Count>& table, int firstPower, int step)
{
    for (std::size_t i = 0; i < Count; ++i) {
        // Entry i stands for 10^(firstPower + i x step): entry 8 of the medium table is 10^(32 + 8
        // x 32) = 10^288.
        const int power = firstPower + static_cast<int>(i) * step;
        EXPECT_TRUE(IsNearest(table[i], PowerOfTen(power))) << "10^" << power << " held as " << Bits(table[i]);
    }
}

TEST(PowersOfTen, EachEntryIsTheNearestExtended)
{
    ExpectNearestPowers(SmallPowersOfTen, 0, 1);
    ExpectNearestPowers(MediumPowersOfTen, 32, 32);
    ExpectNearestPowers(LargePowersOfTen, 512, 512);
}

TEST(PowersOfTen, UpToTenToThe27AreExact)
{
    // 10^27 is 5^27 x 2^27 and 5^27 fits in the 64-bit significand; 5^28 does not, so 10^28 has to
    // be rounded.
    for (int i = 0; i <= 27; ++i) {
        EXPECT_EQ(ExactValue(SmallPowersOfTen[i]), PowerOfTen(i)) << "10^" << i;
    }
    EXPECT_NE(ExactValue(SmallPowersOfTen[28]), PowerOfTen(28));
}

TEST(ScaleByPowerOfTen, CombinesSmallThenMediumThenLarge)
{
    // Values for which any other order of the roundings changes the last bits.
    const Extended third = 1.0L / 3;
    const Extended hugeThird = third * 1e4000L;
    const Extended tinySeventh = 1e-4900L / 7;
    const Extended hugeSeventh = 1e4900L / 7;
    struct Case {
        Extended x;
        int k;
        Extended expected;
    };
    // Each |k| is split into a part below 32, a multiple of 32 below 512 and a multiple of 512:
    // 4999 = 7 + 384 + 4608. A negative k divides by the positive powers, since multiplying by
    // rounded reciprocals would give other bits.
    const Case cases[] = {
        {tinySeventh, 307, (tinySeventh * 1e19L) * 1e288L},
        {hugeThird, -4999, ((hugeThird / 1e7L) / 1e384L) / 1e4608L},
        {third, -307, (third / 1e19L) / 1e288L},
        {third, 545, ((third * 1e1L) * 1e32L) * 1e512L},
        {hugeSeventh, -1000, ((hugeSeventh / 1e8L) / 1e480L) / 1e512L},
        {tinySeventh, 5119, ((tinySeventh * 1e31L) * 1e480L) * 1e4608L},
        {hugeSeventh, -5119, ((hugeSeventh / 1e31L) / 1e480L) / 1e4608L},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bits(ScaleByPowerOfTen(c.x, c.k)), Bits(c.expected)) << "k = " << c.k;
    }
}

TEST(ScaleByPowerOfTen, OutOfRangeExponentsAndZero)
{
    constexpr Extended infinity = std::numeric_limits<Extended>::infinity();
    EXPECT_EQ(Bits(ScaleByPowerOfTen(-2.5L, 0)), Bits(-2.5L));
    // The tables reach 31 + 480 + 4608 = 5119. From 5120 on the result is infinity even where the
    // product, here 10^1120, would fit.
    EXPECT_EQ(ScaleByPowerOfTen(1e-4000L, 5120), infinity);
    // Below -5119 the result is a positive zero, even for infinity and for the negative value on
    // the next line.
    EXPECT_EQ(Bits(ScaleByPowerOfTen(infinity, -5120)), Bits(0.0L));
    EXPECT_EQ(Bits(ScaleByPowerOfTen(-1e4000L, -100000)), Bits(0.0L));
}

} // namespace
} // namespace pivora
