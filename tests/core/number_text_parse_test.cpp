// ParseNumber: the syntax read in one pass, the value accumulated digit by
// digit and scaled, and InvalidNumber for everything that is not a number.
#include "core/number_text.h"

#include "number_text_exact.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <regex>
#include <string>

namespace pivora {
namespace {

using test::Bits;
using test::FieldsOf;
using test::IsNearest;
using test::PowerOfTen;
using test::UlpsFrom;

constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();

Extended Parse(std::string_view text)
{
    return ParseNumber(text, '.');
}

template <typename Integer>
std::string DigitsOf(Integer n)
{
    // to_chars ignores the locale and writes no terminator, so the returned end pointer bounds the
    // string. The longest 64-bit number has 20 digits.
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, n).ptr);
}

TEST(InvalidNumber, IsOneUnitBelowTheExtendedNearestTo1Point7E308)
{
    const test::Fields fields = FieldsOf(InvalidNumber);
    EXPECT_FALSE(fields.negative);
    // 0x43FE less the bias 16383 is 1023, so the value lies between 2^1023 and 2^1024.
    EXPECT_EQ(fields.biasedExponent, 0x43FE);
    EXPECT_EQ(fields.significand, 0xF2168983B9DBB273u);
    const mpq_class exact = mpq_class(17) * PowerOfTen(307);
    // The constant is deliberately pinned to these bits and not to the nearest value: a correctly
    // rounded 1.7E308 lies one unit higher and would not compare equal to it.
    EXPECT_FALSE(IsNearest(InvalidNumber, exact));
    EXPECT_TRUE(IsNearest(std::nextafter(InvalidNumber, Infinity), exact));
}

TEST(ParseNumber, WorkedExamples)
{
    const Extended invalid = InvalidNumber;
    struct Case {
        std::string_view text;
        Extended expected;
    };
    // Digits may be missing on either side of the point, or on both, and an exponent letter
    // without digits counts as exponent 0. Blanks are allowed only around the whole text, and a
    // tab is no blank. The exponent may reach 4999 whatever zeros lead it: 1e-4999 is 0, but
    // 1e-5000 is rejected. Failure gives the positive InvalidNumber even after a minus sign,
    // whereas -1.7E308 is a number and comes out negative.
    const Case cases[] = {
        {"5", 5},
        {"+5", 5},
        {"005", 5},
        {"5.", 5},
        {"5.000", 5},
        {"  5  ", 5},
        {".5", 0.5L},
        {"0.5", 0.5L},
        {"5e-1", 0.5L},
        {"50E-2", 0.5L},
        {"-.5", -0.5L},
        {"1e5", 1e5L},
        {"1E5", 1e5L},
        {"1e+5", 1e5L},
        {"1E+05", 1e5L},
        {"1e05", 1e5L},
        {"1e00005", 1e5L},
        {"1e", 1},
        {"1E+", 1},
        {"1e-", 1},
        {".", 0.0L},
        {"+.", 0.0L},
        {".e7", 0.0L},
        {"-.", -0.0L},
        {"-0", -0.0L},
        {"1e-4999", 0.0L},
        {"1e-5000", invalid},
        {"1e5000", invalid},
        {"1e4933", invalid},
        {"1.19e4932", invalid},
        {"-1e4933", invalid},
        {"1.7E308", invalid},
        {"17e307", invalid},
        {"+1.7E308", invalid},
        {"1.70E308", invalid},
        {"  +1.7E308  ", invalid},
        {"-1.7E308", -invalid},
        {"", invalid},
        {"   ", invalid},
        {"+", invalid},
        {"-", invalid},
        {"- 5", invalid},
        {"--5", invalid},
        {"+-5", invalid},
        {"1,5", invalid},
        {"1 000", invalid},
        {"1.5.3", invalid},
        {"1e5.5", invalid},
        {"1e 5", invalid},
        {"1 e5", invalid},
        {"1. 5", invalid},
        {"e5", invalid},
        {"INF", invalid},
        {"NAN", invalid},
        {"0x10", invalid},
        {"\t5", invalid},
        {"5\t", invalid},
        {std::string_view("5\0", 2), invalid},
    };
    for (const Case& c : cases) {
        // Comparing bits tells -0 from 0, which == would not.
        EXPECT_EQ(Bits(Parse(c.text)), Bits(c.expected)) << '"' << c.text << '"';
    }
}

TEST(ParseNumber, LargeExponentsComeWithinAUnitOfTheExactPower)
{
    EXPECT_EQ(Bits(Parse("1e500")), Bits(Parse("1e0500")));
    // 500 is split into 20 + 480, so two table powers are used. The text below scales 118 by
    // 10^4930, split into 2 + 320 + 4608, and is given a wider limit for its three steps.
    EXPECT_LE(UlpsFrom(Parse("1e500"), PowerOfTen(500)), 1.0);
    EXPECT_LE(UlpsFrom(Parse("1.18e4932"), mpq_class(118) * PowerOfTen(4930)), 2.0);
}

TEST(ParseNumber, TinyValuesComeBackSubnormalWithoutError)
{
    for (const Extended value : {Parse("1e-4940"), -Parse("-1e-4940")}) {
        // A biased exponent of 0 means subnormal or zero, and the comparison with 0 rules out
        // zero.
        EXPECT_EQ(FieldsOf(value).biasedExponent, 0);
        EXPECT_GT(value, 0);
    }
    EXPECT_TRUE(FieldsOf(Parse("-1e-4940")).negative);
}

// A mantissa whose digits form a whole number below 2^64 is accumulated
// exactly, and one scaling by an exact power 10^|k|, |k| <= 27, rounds once.
TEST(ParseNumber, ShortMantissaWithSmallScaleReadsAsTheNearestExtended)
{
    std::mt19937_64 random(0x5EED);
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 10; ++i) {
        // The random shift spreads the lengths from one significant bit to 64; unshifted values
        // would nearly all have 19 or 20 digits.
        const std::uint64_t mantissa = random() >> (random() % 64);
        const std::string mantissaDigits = std::string(random() % 3, '0') + DigitsOf(mantissa);
        const int fractionCount = static_cast<int>(random() % (mantissaDigits.size() + 1));
        const int k = static_cast<int>(random() % 55) - 27;
        // Makes up for the digits behind the point, so that the net scale is k. Mantissa 125 with
        // two fraction digits and k = -3 is written 1.25e-1, which is 125 x 10^-3.
        const int exponent = k + fractionCount;
        const char* const signs[] = {"", "+", "-"};
        const std::string sign = signs[random() % 3];

        std::string text = sign + mantissaDigits;
        // A point is required before fraction digits; without them it is added half the time,
        // giving texts such as "5.".
        if (fractionCount > 0 || random() % 2 == 0) {
            text.insert(sign.size() + mantissaDigits.size() - fractionCount, ".");
        }
        // An exponent of 0 may be left out or written, so both spellings are covered.
        if (exponent != 0 || random() % 2 == 0) {
            text += (random() % 2 == 0 ? "e" : "E") + DigitsOf(exponent);
        }

        mpq_class exact = mpq_class(mpz_class(static_cast<unsigned long>(mantissa))) * PowerOfTen(k);
        if (sign == "-")
            exact = -exact;
        const Extended value = Parse(text);
        if (!IsNearest(value, exact)) {
            ++failures;
            ADD_FAILURE() << '"' << text << "\" read as " << Bits(value);
        }
    }
}

TEST(ParseNumber, LongMantissaRoundsAtEveryDigit)
{
    const Extended value = Parse("0.333333333333333333333333");
    const mpq_class exact = mpq_class(mpz_class("333333333333333333333333")) * PowerOfTen(-24);
    // Nineteen threes still fit in 64 bits, so rounding starts with the twentieth. The accumulated
    // error leaves the result one unit low, and the test fixes that result: a reader that rounded
    // correctly would fail here.
    EXPECT_FALSE(IsNearest(value, exact)) << Bits(value);
    EXPECT_TRUE(IsNearest(std::nextafter(value, Infinity), exact)) << Bits(value);
}

TEST(ParseNumber, ReadsEveryDigitOfAVeryLongMantissa)
{
    const std::string zeros(6000, '0');
    EXPECT_EQ(Bits(Parse(zeros + "5")), Bits(5));
    // The value is 10^-6001, below the smallest subnormal, and becomes 0.
    EXPECT_EQ(Bits(Parse("0." + zeros + "1")), Bits(0.0L));
    // The exponent and the count of fraction digits are joined before scaling: 4999 - 6001 =
    // -1002. Scaling by -6001 first would already have given 0.
    EXPECT_LE(UlpsFrom(Parse("0." + zeros + "1e4999"), PowerOfTen(-1002)), 2.0);
    // The accumulator itself overflows.
    EXPECT_EQ(Bits(Parse(std::string(6000, '9'))), Bits(InvalidNumber));
    EXPECT_EQ(Bits(Parse("1" + std::string(4933, '0'))), Bits(InvalidNumber));
    // 4932 multiplications by ten, each rounded: close to 10^4932 but no overflow.
    EXPECT_LE(UlpsFrom(Parse("1" + std::string(4932, '0')), PowerOfTen(4932)), 4932.0);
}

// What a number text is, written as a regular expression, independently of
// the one-pass reader: exponent digits are read only until their value reaches
// 500, so after leading zeros at most "999" or a four-digit value below "5000"
// can be read to the end.
const std::regex& NumberPattern()
{
    // Group 1 is the sign, 2 the mantissa, 4 the exponent's sign and 5 its digits without leading
    // zeros. Group 5 may be empty, as in "1e" or "1e0", and the exponent is then 0.
    static const std::regex pattern(
        R"( *([+-]?)([0-9]+(\.[0-9]*)?|\.[0-9]*)(?:[eE]([+-]?)0*([1-9][0-9]{0,2}|[1-4][0-9]{3})?)? *)");
    return pattern;
}

std::string RandomText(std::mt19937_64& random)
{
    static const std::string alphabet = " +-.eE0123456789,\tx";
    std::string text(random() % 13, ' ');
    // A quarter of the texts use arbitrary bytes, zero included; the others draw from characters
    // found in or near numbers, so that valid texts turn up often enough.
    const bool anyByte = random() % 4 == 0;
    for (char& c : text) {
        c = anyByte ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
    }
    return text;
}

TEST(ParseNumber, AnyTextGivesANumberOrInvalidNumber)
{
    std::mt19937_64 random(0xF022);
    int failures = 0;
    for (int i = 0; i < 30000 && failures < 10; ++i) {
        const std::string text = RandomText(random);
        const Extended value = Parse(text);
        std::smatch parts;
        const bool isNumber = std::regex_match(text, parts, NumberPattern());
        std::string problem;
        // The branches run in order and the first problem found is the one reported. The flags can
        // be tested after each text because ParseNumber must leave none behind.
        if (std::fetestexcept(FE_ALL_EXCEPT) != 0) {
            problem = "left a floating-point flag";
        } else if (std::isnan(value) || std::isinf(value)) {
            problem = "gave no finite number";
        } else if (!isNumber && Bits(value) != Bits(InvalidNumber)) {
            problem = "is not a number but read as " + Bits(value);
        } else if (isNumber) {
            const std::string mantissa = parts[2].str();
            // Without a point find gives npos, and the minimum then counts the whole mantissa.
            const std::size_t wholeDigits = std::min(mantissa.find('.'), mantissa.size());
            int exponent = 0;
            for (const char c : parts[5].str())
                exponent = exponent * 10 + (c - '0');
            if (parts[4].str() == "-")
                exponent = -exponent;
            // Below 10^4900 nothing can overflow.
            const bool fits = static_cast<int>(wholeDigits) + exponent < 4900;
            // A text such as 12e3 has 2 + 3 = 5 and is below 10^5, so the sum bounds the size.
            // Larger numbers may overflow to InvalidNumber and are checked only for flags and
            // finiteness.
            if (fits && Bits(value) == Bits(InvalidNumber)) {
                problem = "is a number but read as InvalidNumber";
            } else if (fits && std::signbit(value) != (parts[1].str() == "-")) {
                problem = "read with the wrong sign";
            }
        }
        if (!problem.empty()) {
            ++failures;
            ADD_FAILURE() << '"' << text << "\" " << problem;
        }
    }
}

// ReadNumber gives ParseNumber's bits where there is a number and says why
// where there is none; a value written non-zero that comes out below the
// normal range is an underflow, though ParseNumber takes it.
TEST(ReadNumber, SaysWhyATextGivesNoNumber)
{
    struct Case {
        const char* text;
        // The fault tells apart what the value cannot: 1.7E308 is a number with no fault although
        // its bits are those of InvalidNumber. 0e-4999 is a true zero, while -1e-4999 is written
        // non-zero and counts as underflow. 1e4933 is read to the end and overflows, but 1e5000
        // stops at its exponent.
        NumberFault fault;
    } cases[] = {
        {"0.1", NumberFault::None},
        {"-0", NumberFault::None},
        {"0e-4999", NumberFault::None},
        {"1.7E308", NumberFault::None},
        {"1.18e4932", NumberFault::None},
        {"3.4e-4932", NumberFault::None}, // just above the smallest normal value
        {"1e-4940", NumberFault::Underflow},
        {"-1e-4999", NumberFault::Underflow},
        {"0.0000000000000000000000000000000000001e-4900", NumberFault::Underflow},
        {"1e4933", NumberFault::Overflow},
        {"1e5000", NumberFault::ExponentTooLong},
        {"1e-5000", NumberFault::ExponentTooLong},
        {"1e", NumberFault::None},
        {"1e+-5", NumberFault::NotANumber},
        {"1,5", NumberFault::NotANumber},
        {"", NumberFault::NotANumber},
    };
    for (const Case& c : cases) {
        const NumberReading reading = ReadNumber(c.text, '.');
        EXPECT_EQ(reading.fault, c.fault) << c.text;
        const Extended parsed = Parse(c.text);
        // An underflow still delivers its value, subnormal or zero. For the other faults only
        // ParseNumber's result is compared.
        if (c.fault == NumberFault::None || c.fault == NumberFault::Underflow)
            EXPECT_EQ(Bits(reading.value), Bits(parsed)) << c.text;
        else
            EXPECT_EQ(Bits(parsed), Bits(InvalidNumber)) << c.text;
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0) << c.text;
    }
    // The parts are kept as written: the trailing zero of the fraction stays, and the exponent is
    // not adjusted for the two fraction digits.
    const NumberReading parts = ReadNumber(" -12.50e-3 ", '.');
    EXPECT_TRUE(parts.parts.negative);
    EXPECT_EQ(parts.parts.integerDigits, "12");
    EXPECT_EQ(parts.parts.fractionDigits, "50");
    EXPECT_EQ(parts.parts.exponent, -3);
}

} // namespace
} // namespace pivora
