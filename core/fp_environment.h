// Floating-point settings of our own for a stretch of x87 arithmetic, whatever
// the caller has set, and the caller's settings back afterwards.
#pragma once

#include <fpu_control.h>

namespace pivora {

// While an object lives, Extended arithmetic runs with a 64-bit significand,
// round to nearest with ties to even and every trap masked, so an overflow
// yields infinity and leaves only a status flag behind. The status flags (x87
// and SSE) are clear on entry and again on leaving, and the caller's x87
// control word comes back unchanged; MXCSR, which x87 arithmetic does not
// use, is never set.
class ExtendedArithmeticScope {
public:
    ExtendedArithmeticScope();
    ~ExtendedArithmeticScope();
    ExtendedArithmeticScope(const ExtendedArithmeticScope&) = delete;
    ExtendedArithmeticScope& operator=(const ExtendedArithmeticScope&) = delete;

    // Whether any operation since the start of the scope overflowed.
    bool overflowed() const;

private:
    fpu_control_t callerWord_ = 0;
};

} // namespace pivora
