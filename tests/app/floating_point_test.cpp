// Start-up sets the x87 unit to a 64-bit significand and round to nearest,
// whatever it was before, and leaves every trap masked.
#include "app/floating_point.h"

#include <fpu_control.h>

#include <gtest/gtest.h>

namespace pivora {
namespace {

constexpr fpu_control_t AllTraps =
    _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;

fpu_control_t ControlWord()
{
    fpu_control_t word;
    _FPU_GETCW(word);
    return word;
}

void SetControlWord(fpu_control_t word)
{
    _FPU_SETCW(word);
}

// 1/3 rounded to a 64-bit significand differs from 1/3 rounded to 53 bits.
long double OneThird()
{
    volatile long double one = 1;
    volatile long double three = 3;
    return one / three;
}

TEST(FloatingPoint, ExtendedPrecisionRoundToNearestAndNoTraps)
{
    const fpu_control_t before = ControlWord();
    const long double extendedThird = OneThird();

    const fpu_control_t others[] = {
        _FPU_DOUBLE | _FPU_RC_UP | AllTraps,
        _FPU_SINGLE | _FPU_RC_ZERO | AllTraps,
        _FPU_EXTENDED | _FPU_RC_DOWN | (AllTraps & ~(_FPU_MASK_OM | _FPU_MASK_ZM | _FPU_MASK_IM)),
    };
    for (fpu_control_t other : others) {
        SetControlWord(other);
        UseExtendedPrecision();
        const fpu_control_t word = ControlWord();
        SetControlWord(before);
        EXPECT_EQ(word & 0x300, fpu_control_t(_FPU_EXTENDED)) << std::hex << other;
        EXPECT_EQ(word & 0xC00, fpu_control_t(_FPU_RC_NEAREST)) << std::hex << other;
        EXPECT_EQ(word & AllTraps, AllTraps) << std::hex << other;
    }

    SetControlWord(_FPU_DOUBLE | _FPU_RC_NEAREST | AllTraps);
    const long double doubleThird = OneThird();
    UseExtendedPrecision();
    EXPECT_EQ(OneThird(), extendedThird);
    EXPECT_NE(doubleThird, extendedThird);
    SetControlWord(before);
}

} // namespace
} // namespace pivora
