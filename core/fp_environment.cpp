#include "core/fp_environment.h"

#include <xmmintrin.h>

#include <cfenv>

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

} // namespace pivora
