// ParseNumber computes under settings of its own whatever the caller has set,
// leaves no status flag and gives the caller's settings back; FormatNumber
// raises nothing under the program's standing settings, where overflow,
// division by zero and invalid operations trap.
#include "core/number_text.h"

#include "number_text_exact.h"

#include <gtest/gtest.h>

#include <fpu_control.h>
#include <xmmintrin.h>

#include <array>
#include <cfenv>
#include <limits>
#include <string>

namespace pivora {
namespace {

using test::Bits;

// Overflow, every step of the accumulation inexact, underflow to a subnormal
// and to zero, the text whose value is InvalidNumber, and a syntax error.
constexpr std::array<std::string_view, 8> Texts = {
    "1e4933", "0.333333333333333333333333", "2.675", "1e-4940", "1e-4999", "1.7E308", "-1.7E308", "1,5",
};

// Precision, rounding and trap-mask bits of the x87 control word.
constexpr fpu_control_t ControlBits = 0x0F3F;
constexpr fpu_control_t AllMasked = 0x003F;
// The program's standing settings: overflow, division by zero and invalid operations trap.
constexpr fpu_control_t Standing = _FPU_EXTENDED | _FPU_RC_NEAREST | _FPU_MASK_DM | _FPU_MASK_UM | _FPU_MASK_PM;

fpu_control_t ControlWord()
{
    fpu_control_t word = 0;
    _FPU_GETCW(word);
    return word & ControlBits;
}

void SetControlWord(fpu_control_t word)
{
    _FPU_SETCW(word);
}

// The six exception flags of the x87 status word (low byte) and of MXCSR (high byte).
unsigned StatusFlags()
{
    unsigned short x87Status = 0;
    asm volatile("fnstsw %0" : "=m"(x87Status));
    return (x87Status & 0x3Fu) | ((_mm_getcsr() & 0x3Fu) << 8);
}

// Every exception flag of both units, by operations that raise them: FE_ALL_EXCEPT
// leaves out the denormal-operand flag, and feraiseexcept picks one unit per flag.
template <typename Real>
void RaiseEveryFlagOf()
{
    using Limits = std::numeric_limits<Real>;
    volatile Real zero = 0, huge = Limits::max(), tiny = Limits::min(), denormal = Limits::denorm_min();
    volatile Real result;
    result = zero / zero;  // invalid
    result = huge / zero;  // division by zero
    result = huge * huge;  // overflow, inexact
    result = tiny / 3;     // underflow, inexact
    result = denormal * 2; // denormal operand
    (void)result;
}

void RaiseEveryFlag()
{
    RaiseEveryFlagOf<Extended>(); // x87
    RaiseEveryFlagOf<double>();   // SSE
}

class NumberTextFpSettings : public testing::Test {
protected:
    void SetUp() override { std::fesetenv(FE_DFL_ENV); }
    void TearDown() override { std::fesetenv(FE_DFL_ENV); }

    static std::array<Extended, Texts.size()> ParseAll()
    {
        std::array<Extended, Texts.size()> values{};
        for (std::size_t i = 0; i < Texts.size(); ++i) {
            values[i] = ParseNumber(Texts[i], '.');
        }
        return values;
    }
};

TEST_F(NumberTextFpSettings, NoStatusFlagGoesInOrComesOut)
{
    const auto clean = ParseAll();
    EXPECT_EQ(StatusFlags(), 0u);
    EXPECT_EQ(Bits(clean[0]), Bits(InvalidNumber));
    for (std::size_t i = 0; i < Texts.size(); ++i) {
        // A flag the caller left behind is no overflow of the text's.
        RaiseEveryFlag();
        ASSERT_EQ(StatusFlags(), 0x3F3Fu);
        const Extended value = ParseNumber(Texts[i], '.');
        EXPECT_EQ(StatusFlags(), 0u) << Texts[i];
        EXPECT_EQ(Bits(value), Bits(clean[i])) << Texts[i];
    }
}

TEST_F(NumberTextFpSettings, CallerSettingsAreKeptAndNotUsed)
{
    const auto reference = ParseAll();
    struct Settings {
        const char* name;
        fpu_control_t x87;
        unsigned mxcsr;
    };
    const Settings settings[] = {
        {"toward zero, 53-bit significand", _FPU_DOUBLE | _FPU_RC_ZERO | AllMasked, 0x7F80},
        {"upward, 24-bit significand", _FPU_SINGLE | _FPU_RC_UP | AllMasked, 0x5F80},
        {"the program's standing settings", Standing, 0x1F80},
        {"downward, every trap unmasked", _FPU_EXTENDED | _FPU_RC_DOWN, 0x2000},
    };
    for (const Settings& s : settings) {
        // Nothing but parsing between setting the caller's word and reading it back:
        // under unmasked traps a flag left behind would stop the program here.
        SetControlWord(s.x87);
        _mm_setcsr(s.mxcsr);
        const auto values = ParseAll();
        const fpu_control_t x87After = ControlWord();
        const unsigned mxcsrAfter = _mm_getcsr();
        const unsigned flags = StatusFlags();
        std::fesetenv(FE_DFL_ENV);

        EXPECT_EQ(x87After, s.x87 & ControlBits) << s.name;
        EXPECT_EQ(mxcsrAfter, s.mxcsr) << s.name;
        EXPECT_EQ(flags, 0u) << s.name;
        for (std::size_t i = 0; i < Texts.size(); ++i) {
            EXPECT_EQ(Bits(values[i]), Bits(reference[i])) << s.name << ": " << Texts[i];
        }
    }
}

TEST_F(NumberTextFpSettings, FormatNumberTrapsOnNothingUnderStandingSettings)
{
    using Limits = std::numeric_limits<Extended>;
    const std::array<Extended, 11> values = {
        Limits::max(),      -Limits::max(),      Limits::min(),       Limits::denorm_min(),    -0.0L,
        Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN(), Limits::signaling_NaN(), InvalidNumber,
        1.0L / 3,
    };
    std::array<std::string, values.size()> texts;
    SetControlWord(Standing);
    for (std::size_t i = 0; i < values.size(); ++i) {
        texts[i] = FormatNumber(values[i], 3, '.');
    }
    const int flags = std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
    std::fesetenv(FE_DFL_ENV);

    EXPECT_EQ(flags, 0);
    const std::array<std::string, values.size()> expected = {
        "1.19E4932", "-1.19E4932", "3.36E-4932", "0", "0", "INF", "-INF", "NAN", "NAN", "1.7E308", "0.333",
    };
    EXPECT_EQ(texts, expected);
}

} // namespace
} // namespace pivora
