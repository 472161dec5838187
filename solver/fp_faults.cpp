#include "solver/fp_faults.h"

namespace pivora {

RunFlagsScope::RunFlagsScope()
{
    std::fegetexceptflag(&callerFlags_, FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);
}

RunFlagsScope::~RunFlagsScope()
{
    std::fesetexceptflag(&callerFlags_, FE_ALL_EXCEPT);
}

void ThrowOnArithmeticFault()
{
    const int raised = std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
    if (raised == 0) {
        return;
    }
    // When several flags are up, the first fault was an overflow: from finite
    // entries only an overflow makes an infinity, every divisor is proven
    // non-zero (a pivot, or a negative entry in the ratio test), and an
    // invalid operation needs an infinity to work on. Hence this order.
    if (raised & FE_OVERFLOW) {
        throw ArithmeticFault("Floating point overflow");
    }
    if (raised & FE_DIVBYZERO) {
        throw ArithmeticFault("Floating point division by zero");
    }
    throw ArithmeticFault("Invalid floating point operation");
}

} // namespace pivora
