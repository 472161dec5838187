/*
 * Rewrites the precision, rounding and trap bits of the x87 control word, keeps its other bits,
 * and clears the sticky exception flags.
 */
#include "app/floating_point.h"

#include <cfenv>
#include <fpu_control.h>

namespace pivora {
namespace {

constexpr fpu_control_t PrecisionBits = 0x300; // _FPU_SINGLE .. _FPU_EXTENDED
constexpr fpu_control_t RoundingBits = 0xC00;  // _FPU_RC_NEAREST .. _FPU_RC_ZERO
constexpr fpu_control_t AllTrapsMasked =
    _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;

} // namespace

void UseExtendedPrecision()
{
    fpu_control_t word;
    _FPU_GETCW(word);
    // Nearest rounding is the value 0, so OR alone could not replace another mode.
    word &= ~(PrecisionBits | RoundingBits);
    word |= _FPU_EXTENDED | _FPU_RC_NEAREST | AllTrapsMasked;
    std::feclearexcept(FE_ALL_EXCEPT);
    _FPU_SETCW(word);
}

} // namespace pivora
