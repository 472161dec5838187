// ParseNumber on any bytes. The first byte picks the decimal separator, the
// caller's rounding mode and whether stale status flags are left set before
// the call; the rest is the text. Whatever the text, the result is a finite
// number or InvalidNumber, no status flag is left set, and the caller's
// rounding mode is unchanged.
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/number_text.h"

namespace {

const int RoundingModes[] = {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO};

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::uint8_t settings = data[0];
    const char separator = (settings & 1) != 0 ? ',' : '.';
    const int rounding = RoundingModes[(settings >> 1) & 3];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::fesetround(rounding);
    if ((settings & 8) != 0) {
        std::feraiseexcept(FE_OVERFLOW | FE_INEXACT);
    }
    const pivora::Extended value = pivora::ParseNumber(text, separator);
    const bool statusClear = std::fetestexcept(FE_ALL_EXCEPT) == 0;
    const bool roundingKept = std::fegetround() == rounding;
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);

    Require(statusClear);
    Require(roundingKept);
    Require(std::isfinite(value));
    return 0;
}
