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
std::string FormatNumber(Extended v, int p, char decimalSeparator);
std::string FormatWholeNumber(int n);
Extended ScaleByPowerOfTen(Extended x, int k);

} // namespace pivora
