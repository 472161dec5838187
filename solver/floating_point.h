// The floating-point environment of the solver and of the number text, in
// one place. Traps stay masked throughout the program: code that must know of
// an overflow, a division by zero or an invalid operation reads the status
// flags. Code that needs settings of its own sets them for a scope, and each
// scope below gives the caller's settings back when it ends, normally or by an
// exception.
#pragma once

#include <cfenv>
#include <fpu_control.h>

#include "solver/arithmetic_fault.h"

namespace pivora {

// The caller's status flags are set aside for the scope, which starts with
// none, and come back at its end: flags raised before do not count inside,
// and none raised inside is left behind. A run of the solver is one such
// scope; so is every stretch whose own overflow is no fault of the run (a
// check or a proof that reads an infinity as "not so").
class FlagsScope {
public:
    FlagsScope();
    ~FlagsScope();
    FlagsScope(const FlagsScope&) = delete;
    FlagsScope& operator=(const FlagsScope&) = delete;

private:
    std::fexcept_t callerFlags_;
};

// The basis proof's environment: every trap masked (an overflow yields inf,
// which the proof reads as "not proven"), the flags clear and rounding to
// nearest; the caller's whole environment, flags included, back at its end.
class ProofEnvironmentScope {
public:
    ProofEnvironmentScope();
    ~ProofEnvironmentScope();
    ProofEnvironmentScope(const ProofEnvironmentScope&) = delete;
    ProofEnvironmentScope& operator=(const ProofEnvironmentScope&) = delete;

private:
    std::fenv_t caller_;
};

// Rounds every operation of the scope in one direction (FE_UPWARD or
// FE_DOWNWARD), for both SSE and the x87 unit that long double uses; back to
// the previous mode at its end. The compiler may move arithmetic whose
// result stays in a register across the change of mode: a result must leave
// the scope through memory that the mode change could touch (an output
// parameter) or a volatile variable.
class RoundingScope {
public:
    explicit RoundingScope(int mode);
    ~RoundingScope();
    RoundingScope(const RoundingScope&) = delete;
    RoundingScope& operator=(const RoundingScope&) = delete;

private:
    int previous_;
};

// Extended arithmetic with a 64-bit significand, round to nearest with ties
// to even and every trap masked, whatever the caller has set: the number
// text's reading and writing. The status flags (x87 and SSE) are clear on
// entry and again on leaving, and the caller's x87 control word comes back
// unchanged; MXCSR, which x87 arithmetic does not use, is never set.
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

// Throws ArithmeticFault when an overflow, a division by zero or an invalid
// operation has happened since the run began (its FlagsScope), before
// anything further is decided or written: the caller sees what a trapping
// processor would have left behind.
void ThrowOnArithmeticFault();

// The same, once `result` has been computed: the compiler would otherwise be
// free to move arithmetic whose result stays in a register past the test.
template <class T>
inline void ThrowOnArithmeticFault(const T& result)
{
    asm volatile("" : : "m"(result));
    ThrowOnArithmeticFault();
}

} // namespace pivora
