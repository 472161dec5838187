// FormatNumber: a value brought to 18 decimal digits, rounded half away from
// zero to p of them and laid out in fixed or scientific notation;
// FormatWholeNumber: plain digits.
#include "core/decimal_form.h"
#include "core/number_text.h"

#include "number_text_exact.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace pivora {
namespace {

using test::Bits;
using test::PowerOf;

using Limits = std::numeric_limits<Extended>;

TEST(FormatNumber, WorkedExamples)
{
    const Extended third = 1.0L / 3;
    struct Case {
        Extended v;
        // The number of significant digits, not of decimals: 1234567 with p = 3 keeps 123 and is
        // written 1.23E06.
        int p;
        const char* text;
    };
    // The notation is chosen after rounding. With three digits 999.4 stays 999, but 999.5 becomes
    // 1000, which has more whole digits than p, and is written 1E03. At the small end 0.00009999
    // rounds up to 0.0001 and stays fixed, while 0.0000999 keeps its digits and becomes 9.99E-05.
    // Zeros and subnormals of either sign give a bare 0, and a NaN loses its sign.
    const Case cases[] = {
        {0.0L, 10, "0"},
        {-0.0L, 10, "0"},
        {1, 10, "1"},
        {12, 10, "12"},
        {-2.5L, 10, "-2.5"},
        {-3, 10, "-3"},
        {third, 10, "0.3333333333"},
        {third, 3, "0.333"},
        {-third, 3, "-0.333"},
        {2.0L / 3, 3, "0.667"},
        {10.0L / 3, 10, "3.333333333"},
        {third, 1, "0.33"},
        {third, 40, "0.333333333333333333"},
        {1234567, 3, "1.23E06"},
        {1234567, 10, "1234567"},
        {1234567890, 10, "1234567890"},
        {12345678901, 10, "1.23456789E10"},
        {123456789012, 10, "1.23456789E11"},
        {999.4L, 3, "999"},
        {999.5L, 3, "1E03"},
        {1000, 3, "1E03"},
        {9.99999999995L, 10, "10"},
        {2.675L, 3, "2.68"},
        {-1234.5678L, 6, "-1234.57"},
        {0.0001L, 10, "0.0001"},
        {0.000123456L, 3, "0.000123"},
        {0.00009999L, 3, "0.0001"},
        {0.0000999L, 3, "9.99E-05"},
        {0.00001L, 10, "1E-05"},
        {-0.00001L, 10, "-1E-05"},
        {0.000001L, 10, "1E-06"},
        {1.5e-9L, 10, "1.5E-09"},
        {1e-12L, 10, "1E-12"},
        {2.5e20L, 10, "2.5E20"},
        {1e100L, 10, "1E100"},
        {InvalidNumber, 10, "1.7E308"},
        {Limits::infinity(), 2, "INF"},
        {Limits::infinity(), 18, "INF"},
        {-Limits::infinity(), 10, "-INF"},
        {Limits::quiet_NaN(), 10, "NAN"},
        {-Limits::quiet_NaN(), 10, "NAN"},
        {Limits::denorm_min(), 10, "0"},
        {-Limits::denorm_min(), 10, "0"},
        {std::nextafter(Limits::min(), 0.0L), 10, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(c.v, c.p, '.'), c.text) << Bits(c.v) << " with p = " << c.p;
    }
}

TEST(FormatNumber, EdgesOfRangeNotationAndDigitCount)
{
    const Extended third = 1.0L / 3;
    struct Case {
        Extended v;
        int p;
        const char* text;
    };
    // A p outside 2 to 18 acts as the nearer limit, down to INT_MIN and up to INT_MAX. 99999999995
    // has eleven digits, so ten of them round up and carry into 1E11. 1000000000000000005 has
    // nineteen, so forming the intermediate already rounds 100000000000000000.5, and the even
    // neighbour gives 1E18.
    const Case cases[] = {
        {Limits::max(), 10, "1.189731495E4932"},
        {-Limits::max(), 3, "-1.19E4932"},
        {Limits::min(), 10, "3.362103143E-4932"},
        {1e-100L, 10, "1E-100"},
        {1e4000L, 10, "1E4000"},
        {9999999999, 10, "9999999999"},
        {99999999995, 10, "1E11"},
        {0.00099996L, 4, "0.001"},
        {2.0L / 3, 18, "0.666666666666666667"},
        // Ties in the whole-number roundings of the 18-digit intermediate go to even.
        {234567890123456788.5L, 18, "234567890123456788"},
        {234567890123456789.5L, 18, "234567890123456790"},
        {1000000000000000005.0L, 18, "1E18"},
        {1000000000000000015.0L, 18, "1.00000000000000002E18"},
        {third, 0, "0.33"},
        {third, -5, "0.33"},
        {third, INT_MIN, "0.33"},
        {third, 19, "0.333333333333333333"},
        {third, INT_MAX, "0.333333333333333333"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(c.v, c.p, '.'), c.text) << Bits(c.v) << " with p = " << c.p;
    }
}

TEST(FormatNumber, WritesTheSeparatorItIsGiven)
{
    EXPECT_EQ(FormatNumber(-2.5L, 10, ','), "-2,5");
    EXPECT_EQ(FormatNumber(0.0001L, 10, ','), "0,0001");
    EXPECT_EQ(FormatNumber(1.5e-9L, 10, ','), "1,5E-09");
    // The text reads back to the same bits with the separator it was written with; a point is a
    // syntax error once the comma is the separator.
    EXPECT_EQ(Bits(ParseNumber("-2,5", ',')), Bits(-2.5L));
    EXPECT_EQ(Bits(ParseNumber("2.5", ',')), Bits(InvalidNumber));
}

// 10^j as FormatNumber writes it with p = 10.
std::string PowerOfTenText(int j)
{
    // 10^9 is the last power whose digits fit in p = 10, so 10^10 already needs an exponent.
    if (j >= 0 && j < 10)
        return std::string("1").append(j, '0');
    // For j = -4 this gives "0.", three zeros and the 1, the smallest power still written in fixed
    // notation.
    if (j < 0 && j >= -4)
        return std::string("0.").append(-j - 1, '0').append("1");
    const std::string digits = mpz_class(std::abs(j)).get_str();
    // The exponent is padded to two digits: j = -5 gives 1E-05 and j = 4932 gives 1E4932.
    return std::string("1E").append(j < 0 ? "-" : "").append(digits.size() < 2 ? "0" : "").append(digits);
}

// Values within a few units of every power of ten in the normal range: the
// 18-digit intermediate must have exactly 18 digits however the first
// estimate of the exponent falls, and carries must reach the exponent.
TEST(FormatNumber, EveryPowerOfTenAndItsNeighbours)
{
    int failures = 0;
    // 10^-4932 would be subnormal and written as 0, and 10^4933 exceeds the largest Extended,
    // which sets both ends of the loop.
    for (int j = -4931; j <= 4932 && failures < 10; ++j) {
        // The parsed power may itself be off in its last bits, because scaling rounds at each
        // table step; the walk over the neighbours allows for that.
        const Extended power = ParseNumber("1e" + mpz_class(j).get_str(), '.');
        Extended v = power;
        for (int step = 0; step < 3; ++step)
            v = std::nextafter(v, 0.0L);
        // Starting three units below, seven values are formatted: three below the parsed power,
        // the power itself and three above.
        for (int step = 0; step < 7; ++step, v = std::nextafter(v, Limits::infinity())) {
            const std::string text = FormatNumber(v, 10, '.');
            // A few units are about 10^-19 of the value, far below the tenth digit, so all seven
            // must give the same text. Those below the power reach it only by a carry through a
            // row of nines.
            if (text != PowerOfTenText(j)) {
                ++failures;
                ADD_FAILURE() << Bits(v) << " near 10^" << j << " written " << text;
            }
        }
    }
}

// Stands for 0.digits x 10^E, with trailing zeros dropped: 2.5 is held as "25" with E = 1.
struct ExpectedForm {
    std::string digits;
    int E;
};

// |v| rounded half away from zero to p significant digits, by exact integer
// arithmetic; nothing when |v| lies so near a tie that an 18-digit
// intermediate a few units off could fall on the other side of it.
std::optional<ExpectedForm> RoundedExactly(Extended v, int p)
{
    const test::Fields f = test::FieldsOf(v);
    // The significand is taken as a 64-bit whole number, so |v| = significand x 2^binaryExponent.
    // For 1 the significand is 2^63 and the exponent -63.
    const int binaryExponent = f.biasedExponent - 16383 - 63;
    // A first estimate from the power of two alone, which can be one too low: 8 and 10 both lie in
    // [8, 16) and start with E = 1, but 10 is 0.10 x 10^2. The loop below corrects it.
    int E = static_cast<int>(std::floor((binaryExponent + 63) * 0.30102999566398120)) + 1;
    for (;;) {
        // |v| x 10^(p - E) = numerator / denominator
        mpz_class numerator(static_cast<unsigned long>(f.significand));
        mpz_class denominator(1);
        if (binaryExponent >= 0) {
            numerator <<= binaryExponent;
        } else {
            denominator <<= -binaryExponent;
        }
        // A negative power goes to the other side of the fraction, so both sides stay whole
        // numbers and nothing is rounded before the division.
        if (p >= E) {
            numerator *= PowerOf(10, p - E);
        } else {
            denominator *= PowerOf(10, E - p);
        }
        mpz_class whole, remainder;
        mpz_fdiv_qr(whole.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(), denominator.get_mpz_t());
        // With the right E the quotient has exactly p digits; one too many or too few moves E by
        // one and the fraction is built again.
        if (whole >= PowerOf(10, p)) {
            ++E;
            continue;
        }
        if (whole < PowerOf(10, p - 1)) {
            --E;
            continue;
        }
        // Too near a tie: |remainder / denominator - 1/2| < 100 x 10^(p - 18).
        const mpz_class offTie = abs(2 * remainder - denominator) * PowerOf(10, 18 - p);
        // The bound above multiplied by 2 x denominator x 10^(18 - p), which keeps the test in
        // whole numbers. An exact tie gives 0 and is dropped here too.
        if (offTie < 200 * denominator)
            return std::nullopt;
        // No tie gets this far, so the comparison needs no rule for equality.
        if (2 * remainder > denominator)
            ++whole;
        // Rounding up can add a digit: 999.7 with p = 3 becomes 1000, which is held as 100 with E
        // one higher.
        if (whole == PowerOf(10, p)) {
            whole = PowerOf(10, p - 1);
            ++E;
        }
        std::string digits = whole.get_str();
        digits.erase(digits.find_last_not_of('0') + 1);
        return ExpectedForm{digits, E};
    }
}

TEST(ToDecimalForm, AgreesWithExactRoundingAwayFromTies)
{
    std::mt19937_64 random(0xD161);
    int failures = 0;
    int compared = 0;
    for (int i = 0; i < 20000 && failures < 10; ++i) {
        // A random normal value of either sign anywhere in the range.
        const Extended unit = 1;
        // The inner sum lies in [1, 2) and fills the 64-bit significand without rounding; the
        // exponent runs from -16382 to 16383, the whole normal range.
        Extended v = std::ldexp(unit + std::ldexp(static_cast<Extended>(random() >> 1), -63),
                                static_cast<int>(random() % 32766) - 16382);
        if (random() % 2 == 0)
            v = -v;
        // p runs from 2 to 15. At 15 the margin around a tie is 0.1 and about a fifth of the
        // values are dropped; at 16 it would be 1 and drop them all.
        const int p = 2 + static_cast<int>(random() % 14);
        const std::optional<ExpectedForm> expected = RoundedExactly(v, p);
        if (!expected)
            continue;
        ++compared;
        const DecimalForm form = ToDecimalForm(v, p);
        const std::string digits(form.Digits.data(), form.DigitCount);
        if (digits != expected->digits || form.E != expected->E || form.Negative != std::signbit(v)) {
            ++failures;
            ADD_FAILURE() << Bits(v) << " with p = " << p << ": 0." << digits << "E" << form.E << ", exactly 0."
                          << expected->digits << "E" << expected->E;
        }
    }
    // Guards against a filter that rejects too much, which would let the test pass with little
    // compared. About 1.6 percent is expected to be dropped.
    EXPECT_GT(compared, 19000);
}

TEST(FormatWholeNumber, WritesPlainDigits)
{
    struct Case {
        int n;
        const char* text;
    };
    // The magnitude of INT_MIN does not fit in an int, so a plain negation would overflow there.
    const Case cases[] = {
        {1, "1"},
        {9, "9"},
        {10, "10"},
        {12, "12"},
        {50, "50"},
        {0, "0"},
        {-7, "-7"},
        {1000000, "1000000"},
        {INT_MAX, "2147483647"},
        {INT_MIN, "-2147483648"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatWholeNumber(c.n), c.text);
    }
}

} // namespace
} // namespace pivora
