// The powers of ten from which ScaleByPowerOfTen builds any 10^k with
// |k| < 5120: 10^k = small[k mod 32] * medium[(k div 32) mod 16] * large[k div 512].
#pragma once

#include "solver/records.h"

#include <array>

namespace pivora {

// Each entry is the Extended nearest to the exact power (ties to even). GCC
// rounds decimal literals that way; the tests prove every entry with exact
// integer arithmetic. 10^0 to 10^27 fit the 64-bit significand exactly.

// 10^i for i = 0..31.
inline constexpr std::array<Extended, 32> SmallPowersOfTen = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
    1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
};

// 10^(32 i) for i = 1..15, at index i - 1.
inline constexpr std::array<Extended, 15> MediumPowersOfTen = {
    1e32L, 1e64L, 1e96L, 1e128L, 1e160L, 1e192L, 1e224L, 1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L,
};

// 10^(512 i) for i = 1..9, at index i - 1.
inline constexpr std::array<Extended, 9> LargePowersOfTen = {
    1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L,
};

} // namespace pivora
