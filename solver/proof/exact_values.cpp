/*
 * Both conversions pass through a 64-bit integer significand and a power of two. ExactValue loses
 * nothing; RoundedToExtended divides integers, rounds that quotient and puts the sign back last.
 */
#include "solver/proof/exact_values.h"

#include <cmath>
#include <cstdint>

namespace pivora {

void ScaleByPowerOfTwo(mpq_class& value, long shift)
{
    if (shift >= 0) {
        mpq_mul_2exp(value.get_mpq_t(), value.get_mpq_t(), shift);
    } else {
        mpq_div_2exp(value.get_mpq_t(), value.get_mpq_t(), -shift);
    }
}

mpq_class ExactValue(Extended v)
{
    if (v == 0) {
        return 0;
    }
    int exponent = 0;
    // The fraction is in [1/2, 1), so 2^64 times it is an integer: v = 1 gives 2^63 with exponent
    // 1, and 2^63 * 2^(1 - 64) = 1.
    const Extended fraction = std::frexp(std::fabs(v), &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    mpz_class integer;
    mpz_import(integer.get_mpz_t(), 1, 1, sizeof significand, 0, 0, &significand);
    mpq_class value(integer);
    ScaleByPowerOfTwo(value, exponent - 64);
    return v < 0 ? mpq_class(-value) : value;
}

Extended RoundedToExtended(const mpq_class& q)
{
    // A quotient of 0 would never reach the 64 bits that the second loop below waits for.
    if (q == 0) {
        return 0;
    }
    mpz_class numerator = abs(q.get_num());
    mpz_class denominator = q.get_den();
    // Scale so that the quotient has exactly 64 bits: 2^63 <= N / D < 2^64.
    long shift = 64 - static_cast<long>(mpz_sizeinbase(numerator.get_mpz_t(), 2)) +
        static_cast<long>(mpz_sizeinbase(denominator.get_mpz_t(), 2));
    const auto quotientAt = [&](long k, mpz_class& remainder) {
        mpz_class scaledNumerator = numerator;
        mpz_class scaledDenominator = denominator;
        if (k >= 0) {
            mpz_mul_2exp(scaledNumerator.get_mpz_t(), scaledNumerator.get_mpz_t(), k);
        } else {
            mpz_mul_2exp(scaledDenominator.get_mpz_t(), scaledDenominator.get_mpz_t(), -k);
        }
        mpz_class quotient;
        mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), scaledNumerator.get_mpz_t(),
                    scaledDenominator.get_mpz_t());
        // Twice the remainder against the divisor tells whether the fraction is above a half; on a
        // tie only an odd quotient goes up.
        remainder *= 2;
        const int half = cmp(remainder, scaledDenominator);
        if (half > 0 || (half == 0 && mpz_odd_p(quotient.get_mpz_t()))) {
            ++quotient;
        }
        return quotient;
    };
    mpz_class remainder;
    mpz_class quotient = quotientAt(shift, remainder);
    // The first shift can be one too large: q = 1 starts at 64 with quotient 2^64, then 63 gives
    // 2^63. Dividing afresh, instead of halving a rounded quotient, avoids rounding twice.
    while (mpz_sizeinbase(quotient.get_mpz_t(), 2) > 64) {
        quotient = quotientAt(--shift, remainder);
    }
    while (mpz_sizeinbase(quotient.get_mpz_t(), 2) < 64) {
        quotient = quotientAt(++shift, remainder);
    }
    std::uint64_t significand = 0;
    mpz_export(&significand, nullptr, 1, sizeof significand, 0, 0, quotient.get_mpz_t());
    const Extended magnitude = std::ldexp(static_cast<Extended>(significand), static_cast<int>(-shift));
    return q < 0 ? -magnitude : magnitude;
}

} // namespace pivora
