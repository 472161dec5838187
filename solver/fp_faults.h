// The solver's arithmetic faults. Traps stay masked: the run reads the status
// flags after each step that can fault and throws ArithmeticFault before
// anything further is decided or written, so the caller sees what a trapping
// processor would have left behind.
#pragma once

#include <cfenv>

#include "solver/arithmetic_fault.h"

namespace pivora {

// Clears the status flags for the run and gives the caller's flags back when
// the run ends, normally or by an exception: flags set before the call do not
// count, and the run leaves none of its own behind.
class RunFlagsScope {
public:
    RunFlagsScope();
    ~RunFlagsScope();
    RunFlagsScope(const RunFlagsScope&) = delete;
    RunFlagsScope& operator=(const RunFlagsScope&) = delete;

private:
    std::fexcept_t callerFlags_;
};

// Throws ArithmeticFault when an overflow, a division by zero or an invalid
// operation has happened since the run began.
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
