// The exact rational of a number text: the decimal as written, not the 80-bit
// value ParseNumber rounds it to ("0.1" is 1/10).
#pragma once

#include <gmpxx.h>

#include <string_view>

namespace pivora {

// `text` must read as a number with "." as the decimal separator; "-0" and
// "-." are 0.
mpq_class ExactDecimal(std::string_view text);

} // namespace pivora
