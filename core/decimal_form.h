// A value as significant decimal digits and a decimal exponent: the step
// between an Extended and its text in FormatNumber.
#pragma once

#include "solver/records.h"

#include <array>
#include <cstdint>
#include <string>

namespace pivora {

// The value is 0.d1d2..dk x 10^E, or an infinity or a NaN by the reserved
// values of E. d1 and dk are never '0'; zero has no digits.
struct DecimalForm {
    std::int16_t E = 0;
    bool Negative = false;
    std::array<char, 18> Digits{};
    int DigitCount = 0;
};

inline constexpr std::int16_t InfinityExponent = 32767;
inline constexpr std::int16_t NanExponent = -32768;

// v brought to 18 significant digits by Extended arithmetic, then rounded
// half away from zero to p of them (p in 2..18). Zero, negative zero and
// subnormal values all give zero, without sign.
DecimalForm ToDecimalForm(Extended v, int p);

// Fixed notation for a magnitude from 10^-4 up to but not including 10^p,
// scientific notation ("1.5E-09", at least two exponent digits) otherwise.
std::string LayOut(const DecimalForm& form, int p, char decimalSeparator);

// The decimal digits of n: no sign, no leading zeros, "0" for zero.
std::string DecimalDigits(std::uint64_t n);

} // namespace pivora
