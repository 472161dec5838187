#include "solver/floating_point.h"

#include <xmmintrin.h>

namespace pivora {
namespace {

constexpr fpu_control_t NearestExtendedAllMasked = _FPU_EXTENDED | _FPU_RC_NEAREST | _FPU_MASK_IM | _FPU_MASK_DM |
    _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;

// The six exception flags in the low bits of MXCSR.
constexpr unsigned MxcsrFlags = 0x3F;

// All six exception flags of the x87 unit and of SSE, the denormal-operand
// flag included, which feclearexcept(FE_ALL_EXCEPT) leaves standing.
void ClearStatusFlags()
{
    asm volatile("fnclex");
    _mm_setcsr(_mm_getcsr() & ~MxcsrFlags);
}

} // namespace

FlagsScope::FlagsScope()
{
    std::fegetexceptflag(&callerFlags_, FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);
}

FlagsScope::~FlagsScope()
{
    std::fesetexceptflag(&callerFlags_, FE_ALL_EXCEPT);
}

ProofEnvironmentScope::ProofEnvironmentScope()
{
    std::feholdexcept(&caller_);
    std::fesetround(FE_TONEAREST);
}

ProofEnvironmentScope::~ProofEnvironmentScope()
{
    std::fesetenv(&caller_);
}

RoundingScope::RoundingScope(int mode) : previous_(std::fegetround())
{
    std::fesetround(mode);
}

RoundingScope::~RoundingScope()
{
    std::fesetround(previous_);
}

ExtendedArithmeticScope::ExtendedArithmeticScope()
{
    // A flag the caller left behind must not pass for an overflow of ours.
    ClearStatusFlags();
    _FPU_GETCW(callerWord_);
    fpu_control_t word = NearestExtendedAllMasked;
    _FPU_SETCW(word);
}

ExtendedArithmeticScope::~ExtendedArithmeticScope()
{
    // Flags go before the control word: a flag whose trap the caller's word
    // unmasks would otherwise fire on the next x87 instruction.
    ClearStatusFlags();
    _FPU_SETCW(callerWord_);
}

bool ExtendedArithmeticScope::overflowed() const
{
    return std::fetestexcept(FE_OVERFLOW) != 0;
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
