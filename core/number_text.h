// Numbers as text, with a decimal separator passed in and no locale anywhere:
// reading a cell's text, writing a value with p significant digits, writing
// an index or a count.
#pragma once

#include "solver/records.h"

#include <string>
#include <string_view>

namespace pivora {

// About 1.7E308: what ParseNumber returns for a text that is not a number.
extern const Extended InvalidNumber;

Extended ParseNumber(std::string_view text, char decimalSeparator);

// A number text taken apart: the sign, the mantissa digits before and after
// the separator and the exponent. The decimal it writes is exactly
// (-1)^negative x (integerDigits fractionDigits) x 10^(exponent - fraction digits).
struct NumberParts {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    int exponent = 0;
};

enum class NumberFault {
    None,
    NotANumber,      // breaks the syntax
    ExponentTooLong, // exponent digits left over once its value reached 500
    Overflow,        // beyond the Extended range
    Underflow,       // not zero as written, but below the normal Extended range
};

// What ParseNumber reads, with the reason when it gives no number. value is
// ParseNumber's result for every text that has one (for an underflow the
// subnormal value or zero it comes to); InvalidNumber's own text reads as that
// value, fault None. parts points into text.
struct NumberReading {
    Extended value = 0;
    NumberFault fault = NumberFault::None;
    NumberParts parts;
};

NumberReading ReadNumber(std::string_view text, char decimalSeparator);
std::string FormatNumber(Extended v, int p, char decimalSeparator);
std::string FormatWholeNumber(int n);
Extended ScaleByPowerOfTen(Extended x, int k);

} // namespace pivora
