// Exact rationals as the classroom writes them: "7/3", "-1/2", "36". A
// fraction whose numerator or denominator passes 12 digits says nothing a
// reader can use; it is written as a decimal with a mark instead, and the
// views' legends say what the mark means.
#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

namespace pivora {

// The digits a numerator or denominator may have before the fraction is
// written as a decimal.
inline constexpr int FractionDigitsLimit = 12;

// What stands before a fraction written as a decimal.
inline constexpr std::string_view DecimalMark = "\u2248";

struct FractionText {
    std::string text;
    bool decimal = false; // too long as a fraction: the decimal with `digits` digits, after DecimalMark
};

FractionText FractionOf(const mpq_class& q, int digits);

// The text alone.
std::string FractionString(const mpq_class& q, int digits);

} // namespace pivora
