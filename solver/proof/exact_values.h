// Extended values as exact rationals (GMP) and back: the exact method and the
// basis proof compute in rationals and report in Extended. The proof wing's
// face toward the rest of the program: the command line's exact report and
// core's exact views read the wing through this header alone.
#pragma once

#include <gmpxx.h>

#include "solver/records.h"

namespace pivora {

// value * 2^shift, exactly.
void ScaleByPowerOfTwo(mpq_class& value, long shift);

// The exact value of a finite Extended: its 64-bit significand times a
// power of two.
mpq_class ExactValue(Extended v);

// The Extended nearest to q (ties to even), for q within Extended's range.
Extended RoundedToExtended(const mpq_class& q);

} // namespace pivora
