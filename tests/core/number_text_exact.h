// Exact rational arithmetic (GMP) on Extended values: proofs to the last bit
// that use no rounding routine of their own.
#pragma once

#include "solver/records.h"

#include <gmpxx.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace pivora::test {

struct Fields {
    std::uint64_t significand;
    int biasedExponent;
    bool negative;
};

inline Fields FieldsOf(Extended x)
{
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &x, sizeof bytes);
    Fields fields{};
    std::uint16_t signAndExponent = 0;
    std::memcpy(&fields.significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    fields.biasedExponent = signAndExponent & 0x7FFF;
    fields.negative = (signAndExponent & 0x8000) != 0;
    return fields;
}

// "-0x3FFF:8000000000000000": sign, biased exponent and significand, so that
// a failing comparison shows which bits differ.
inline std::string Bits(Extended x)
{
    const Fields f = FieldsOf(x);
    static const char hex[] = "0123456789ABCDEF";
    std::string text = f.negative ? "-0x" : "0x";
    for (int shift = 12; shift >= 0; shift -= 4)
        text += hex[(f.biasedExponent >> shift) & 0xF];
    text += ':';
    for (int shift = 60; shift >= 0; shift -= 4)
        text += hex[(f.significand >> shift) & 0xF];
    return text;
}

inline mpz_class PowerOf(unsigned long base, unsigned long exponent)
{
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), base, exponent);
    return result;
}

// 10^k exactly, k of either sign.
inline mpq_class PowerOfTen(int k)
{
    const mpz_class power = PowerOf(10, static_cast<unsigned long>(std::abs(k)));
    return k >= 0 ? mpq_class(power) : mpq_class(mpz_class(1), power);
}

// The exact value of a finite x: significand x 2^(exponent - 16383 - 63),
// where subnormal values share the exponent of the smallest normal ones.
inline mpq_class ExactValue(Extended x)
{
    const Fields f = FieldsOf(x);
    const int exponent = (f.biasedExponent == 0 ? 1 : f.biasedExponent) - 16383 - 63;
    mpq_class value{mpz_class(static_cast<unsigned long>(f.significand))};
    if (exponent >= 0) {
        mpq_mul_2exp(value.get_mpq_t(), value.get_mpq_t(), static_cast<unsigned long>(exponent));
    } else {
        mpq_div_2exp(value.get_mpq_t(), value.get_mpq_t(), static_cast<unsigned long>(-exponent));
    }
    return f.negative ? mpq_class(-value) : value;
}

// Whether x is the Extended nearest to exact, ties to even: no neighbour of x
// lies closer, and on a tie x has the even significand.
inline bool IsNearest(Extended x, const mpq_class& exact)
{
    const mpq_class distance = abs(ExactValue(x) - exact);
    constexpr Extended infinity = std::numeric_limits<Extended>::infinity();
    for (const Extended neighbour : {std::nextafter(x, -infinity), std::nextafter(x, infinity)}) {
        if (std::isinf(neighbour))
            continue;
        const mpq_class other = abs(ExactValue(neighbour) - exact);
        if (other < distance)
            return false;
        if (other == distance && (FieldsOf(x).significand & 1) != 0)
            return false;
    }
    return true;
}

// |x - exact| in units of the last place of x (x normal and finite).
inline double UlpsFrom(Extended x, const mpq_class& exact)
{
    const int exponent = FieldsOf(x).biasedExponent - 16383 - 63;
    mpq_class ulps = abs(ExactValue(x) - exact);
    if (exponent >= 0) {
        mpq_div_2exp(ulps.get_mpq_t(), ulps.get_mpq_t(), static_cast<unsigned long>(exponent));
    } else {
        mpq_mul_2exp(ulps.get_mpq_t(), ulps.get_mpq_t(), static_cast<unsigned long>(-exponent));
    }
    return ulps.get_d();
}

} // namespace pivora::test
