#include "core/number_text.h"

#include "core/decimal_form.h"
#include "core/powers_of_ten.h"
#include "solver/floating_point.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pivora {

// Sign 0, biased exponent 0x43FE, significand 0xF2168983B9DBB273: the value
// that reading "1.7E308" gives, one unit in the last place below the Extended
// nearest to 1.7E308 (significand ...274), which is what the constant 1.7e308L
// would give. Hence written by its bits, as the significand times 2^960
// (0x43FE - 16383 - 63 = 960).
const Extended InvalidNumber = 0xF2168983B9DBB273p960L;

namespace {

// Scaling by 10^k for |k| at or beyond this runs past the Extended range.
constexpr int ScaleLimit = 5120;

// Reading of exponent digits stops once the value has reached this.
constexpr int ExponentStop = 500;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads a text from left to right, one character at a time, never going back.
class TextReader {
public:
    explicit TextReader(std::string_view text) : text_(text) {}

    bool atEnd() const { return position_ == text_.size(); }
    bool next(char c) const { return !atEnd() && text_[position_] == c; }
    bool nextIsDigit() const { return !atEnd() && IsDigit(text_[position_]); }

    // Steps over c if it comes next.
    bool accept(char c)
    {
        if (!next(c)) {
            return false;
        }
        ++position_;
        return true;
    }

    // Only the space character is a blank; a tab is not.
    void skipBlanks()
    {
        while (accept(' ')) {}
    }

    std::string_view takeDigits()
    {
        const std::size_t start = position_;
        while (nextIsDigit()) {
            ++position_;
        }
        return text_.substr(start, position_ - start);
    }

    int takeDigit() { return text_[position_++] - '0'; }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// "E" or "e", an optional sign, then digits until the value reaches 500: any
// digit after that is left over for the caller to reject. No digits give 0.
int ReadExponent(TextReader& reader)
{
    if (!reader.accept('E') && !reader.accept('e')) {
        return 0;
    }
    const bool negative = reader.accept('-');
    if (!negative) {
        reader.accept('+');
    }
    int value = 0;
    while (value < ExponentStop && reader.nextIsDigit()) {
        value = value * 10 + reader.takeDigit();
    }
    return negative ? -value : value;
}

// Blanks, an optional sign, a mantissa of digits with an optional separator
// (at least one digit or the separator), an optional exponent, blanks, and
// nothing else. The fault is None or one of the two syntax faults.
NumberFault ReadNumberParts(std::string_view text, char separator, NumberParts& parts)
{
    TextReader reader(text);
    reader.skipBlanks();
    parts.negative = reader.accept('-');
    if (!parts.negative) {
        reader.accept('+');
    }
    parts.integerDigits = reader.takeDigits();
    const bool hasSeparator = reader.accept(separator);
    if (hasSeparator) {
        parts.fractionDigits = reader.takeDigits();
    }
    if (parts.integerDigits.empty() && !hasSeparator) {
        return NumberFault::NotANumber;
    }
    parts.exponent = ReadExponent(reader);
    if (reader.nextIsDigit()) {
        return NumberFault::ExponentTooLong;
    }
    reader.skipBlanks();
    return reader.atEnd() ? NumberFault::None : NumberFault::NotANumber;
}

bool AllZeros(std::string_view digits)
{
    return digits.find_first_not_of('0') == std::string_view::npos;
}

// accumulator x 10 + d for each digit, each operation rounded on its own.
Extended AccumulateDigits(Extended accumulator, std::string_view digits)
{
    for (const char c : digits) {
        accumulator = accumulator * 10;
        accumulator = accumulator + (c - '0');
    }
    return accumulator;
}

Extended MagnitudeOf(const NumberParts& parts)
{
    Extended accumulator = 0;
    accumulator = AccumulateDigits(accumulator, parts.integerDigits);
    accumulator = AccumulateDigits(accumulator, parts.fractionDigits);
    // A fraction long enough to take k below -5120 gives the same zero as
    // -5120 itself; the bound keeps k an int for any length of text.
    const std::int64_t k = parts.exponent - static_cast<std::int64_t>(parts.fractionDigits.size());
    return ScaleByPowerOfTen(accumulator, static_cast<int>(std::max<std::int64_t>(k, -ScaleLimit)));
}

// x times the power for a positive k, x divided by it for a negative one.
Extended Combine(Extended x, Extended power, int k)
{
    return k > 0 ? x * power : x / power;
}

} // namespace

Extended ScaleByPowerOfTen(Extended x, int k)
{
    if (k == 0) {
        return x;
    }
    if (k >= ScaleLimit) {
        return std::numeric_limits<Extended>::infinity();
    }
    if (k <= -ScaleLimit) {
        return 0;
    }
    const int a = k > 0 ? k : -k;
    x = Combine(x, SmallPowersOfTen[a % 32], k);
    if ((a / 32) % 16 != 0) {
        x = Combine(x, MediumPowersOfTen[(a / 32) % 16 - 1], k);
    }
    if (a / 512 != 0) {
        x = Combine(x, LargePowersOfTen[a / 512 - 1], k);
    }
    return x;
}

NumberReading ReadNumber(std::string_view text, char decimalSeparator)
{
    // From the first line on, so that even a text that is not a number
    // leaves the floating-point status clear.
    const ExtendedArithmeticScope arithmetic;
    NumberReading reading;
    reading.fault = ReadNumberParts(text, decimalSeparator, reading.parts);
    if (reading.fault != NumberFault::None) {
        return reading;
    }
    // Volatile, so that the compiler finishes the arithmetic here, under the
    // scope's settings, before the overflow flag is read.
    const volatile Extended magnitude = MagnitudeOf(reading.parts);
    if (arithmetic.overflowed()) {
        reading.fault = NumberFault::Overflow;
        return reading;
    }
    const bool writtenZero = AllZeros(reading.parts.integerDigits) && AllZeros(reading.parts.fractionDigits);
    if (!writtenZero && magnitude < std::numeric_limits<Extended>::min()) {
        reading.fault = NumberFault::Underflow;
    }
    reading.value = reading.parts.negative ? -magnitude : magnitude;
    return reading;
}

Extended ParseNumber(std::string_view text, char decimalSeparator)
{
    const NumberReading reading = ReadNumber(text, decimalSeparator);
    // In typed text an underflow is no error: it reads as what it comes to.
    return reading.fault == NumberFault::None || reading.fault == NumberFault::Underflow ? reading.value
                                                                                         : InvalidNumber;
}

std::string FormatNumber(Extended v, int p, char decimalSeparator)
{
    p = std::clamp(p, 2, 18);
    return LayOut(ToDecimalForm(v, p), p, decimalSeparator);
}

// The general layout with p = 15 never reaches scientific notation for an int,
// which has at most 10 digits, so it comes down to the plain digits.
std::string FormatWholeNumber(int n)
{
    const std::int64_t wide = n;
    const std::string digits = DecimalDigits(static_cast<std::uint64_t>(wide < 0 ? -wide : wide));
    return wide < 0 ? "-" + digits : digits;
}

} // namespace pivora
