/*
 * Adds and multiplies exactly on numbers N_ * 2^exponent_, where N_ is a GMP integer, and converts
 * Extended values into that form and back. Split takes an Extended apart, the Add and AddProduct
 * overloads turn the parts into an integer term, and AddScaled aligns the exponents and sums
 * without rounding. Rounding waits until a value leaves: NearestNormal rounds to nearest or
 * refuses, Approximation truncates, MagnitudeBound rounds up, and Rational stays exact. The code
 * relies on the little-endian x87 80-bit layout and on an unsigned long of 64 bits.
 */
#include "solver/dyadic.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace pivora {
namespace {

constexpr long ExponentBias = 16383;
constexpr long SignificandBits = 64;
// Smallest exponent e of a normal Extended 2^e.
constexpr long MinNormalExponent = 1 - ExponentBias;

// Two 64-bit significands can give 128 bits, so the product enters GMP as two words, the least
// significant first (order -1).
mpz_class Product(std::uint64_t a, std::uint64_t b)
{
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    const std::uint64_t words[2] = {static_cast<std::uint64_t>(product), static_cast<std::uint64_t>(product >> 64)};
    mpz_class z;
    mpz_import(z.get_mpz_t(), 2, -1, sizeof words[0], 0, 0, words);
    return z;
}

mpz_class Integer(std::uint64_t a)
{
    mpz_class z;
    mpz_import(z.get_mpz_t(), 1, -1, sizeof a, 0, 0, &a);
    return z;
}

// top * 2^k with 2^63 <= top <= 2^64 (top a whole number), rounded up:
// exact in the normal range, where ldexp only moves the exponent.
Extended BoundOf(Extended top, long k)
{
    // The value is at most 2^(64 + k). When that does not exceed 2^-16382, the smallest normal
    // number is still a bound, and ldexp never gets to round a denormal down.
    if (SignificandBits + k <= MinNormalExponent) {
        return LDBL_MIN;
    }
    if (SignificandBits - 1 + k > ExponentBias) {
        return std::numeric_limits<Extended>::infinity();
    }
    return std::ldexp(top, static_cast<int>(k));
}

} // namespace

// Gives v as a whole significand times 2^exponent: 1 becomes 2^63 with exponent 16383 - 16383 - 63
// = -63. The format stores the leading bit, so none is added. Expects a finite v.
ExtendedParts Split(Extended v)
{
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &v, sizeof bytes);
    ExtendedParts parts;
    std::memcpy(&parts.significand, bytes, sizeof parts.significand);
    std::uint16_t signAndExponent = 0;
    std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
    parts.negative = (signAndExponent & 0x8000) != 0;
    const long biased = signAndExponent & 0x7fff;
    // A denormal has the exponent of the smallest normal number.
    parts.exponent = (biased == 0 ? 1 : biased) - ExponentBias - (SignificandBits - 1);
    return parts;
}

Extended ScaledBound(Extended v, long shift)
{
    ExtendedParts parts = Split(v);
    if (parts.significand == 0) {
        return 0;
    }
    // BoundOf needs top >= 2^63, which a denormal does not meet: significand 1 moves left by 63
    // places and its exponent drops by 63. The count is undefined for 0, hence the return above.
    const int leadingZeros = __builtin_clzll(parts.significand);
    parts.significand <<= leadingZeros;
    return BoundOf(static_cast<Extended>(parts.significand), parts.exponent - leadingZeros + shift);
}

Dyadic::Dyadic(Extended v, long shift)
{
    Add(v, shift);
}

// Keeps the smaller of the two exponents, so bits only ever move left and none are lost. A sum
// that cancelled to 0 takes the next term's exponent, whatever its own was.
void Dyadic::AddScaled(const mpz_class& term, long exponent)
{
    if (term == 0) {
        return;
    }
    if (N_ == 0) {
        N_ = term;
        exponent_ = exponent;
    } else if (exponent >= exponent_) {
        mpz_class aligned;
        mpz_mul_2exp(aligned.get_mpz_t(), term.get_mpz_t(), exponent - exponent_);
        N_ += aligned;
    } else {
        // Adding 1 * 2^0 to 3 * 2^2 turns N_ into 12 with exponent 0, then 13.
        mpz_mul_2exp(N_.get_mpz_t(), N_.get_mpz_t(), exponent_ - exponent);
        exponent_ = exponent;
        N_ += term;
    }
}

void Dyadic::Add(Extended a, long shift)
{
    const ExtendedParts parts = Split(a);
    mpz_class term = Integer(parts.significand);
    AddScaled(parts.negative ? mpz_class(-term) : term, parts.exponent + shift);
}

void Dyadic::AddProduct(Extended a, Extended b, long shift)
{
    const ExtendedParts pa = Split(a);
    const ExtendedParts pb = Split(b);
    mpz_class term = Product(pa.significand, pb.significand);
    if (pa.negative != pb.negative) {
        term = -term;
    }
    AddScaled(term, pa.exponent + pb.exponent + shift);
}

void Dyadic::AddProduct(const Dyadic& a, Extended b, long shift)
{
    AddProduct(a.N_, b, a.exponent_ + shift);
}

void Dyadic::AddProduct(const mpz_class& z, Extended b, long shift)
{
    const ExtendedParts parts = Split(b);
    mpz_class term;
    mpz_mul_ui(term.get_mpz_t(), z.get_mpz_t(), parts.significand);
    if (parts.negative) {
        term = -term;
    }
    AddScaled(term, parts.exponent + shift);
}

void Dyadic::Add(const Dyadic& a, long shift)
{
    AddScaled(a.N_, a.exponent_ + shift);
}

mpq_class Dyadic::Rational() const
{
    mpq_class q(N_);
    // GMP takes unsigned shift counts, so the sign picks the call. Both keep lowest terms: 6 *
    // 2^-2 becomes 3/2.
    if (exponent_ >= 0) {
        mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), exponent_);
    } else {
        mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), -exponent_);
    }
    return q;
}

// Rounds to 64 bits, ties to even. On false, `rounded` is left untouched.
bool Dyadic::NearestNormal(long shift, Extended& rounded) const
{
    if (N_ == 0) {
        rounded = 0;
        return true;
    }
    const mpz_class magnitude = abs(N_);
    const long bits = static_cast<long>(mpz_sizeinbase(magnitude.get_mpz_t(), 2));
    const long cut = bits - SignificandBits;
    mpz_class top;
    Extended significand = 0;
    if (cut <= 0) {
        mpz_mul_2exp(top.get_mpz_t(), magnitude.get_mpz_t(), -cut);
        significand = static_cast<Extended>(mpz_get_ui(top.get_mpz_t()));
    } else {
        mpz_tdiv_q_2exp(top.get_mpz_t(), magnitude.get_mpz_t(), cut);
        // With cut = 2, low bits 01 round down, 11 round up, and 10 is a tie that goes up only if
        // top is odd.
        const bool half = mpz_tstbit(magnitude.get_mpz_t(), cut - 1) != 0;
        const bool aboveHalf = half && mpz_scan1(magnitude.get_mpz_t(), 0) < static_cast<mp_bitcnt_t>(cut - 1);
        const bool odd = mpz_odd_p(top.get_mpz_t()) != 0;
        // Whole numbers up to 2^64 are exact in Extended, so is the carry.
        significand = static_cast<Extended>(mpz_get_ui(top.get_mpz_t())) + ((aboveHalf || (half && odd)) ? 1 : 0);
    }
    const long k = exponent_ + shift + cut;
    const long topExponent = (significand == 0x1p64L ? SignificandBits : SignificandBits - 1) + k;
    // Below the normal range ldexp would round a second time, so the result would no longer be the
    // nearest.
    if (SignificandBits - 1 + k < MinNormalExponent || topExponent > ExponentBias) {
        return false;
    }
    const Extended magnitudeRounded = std::ldexp(significand, static_cast<int>(k));
    rounded = N_ < 0 ? -magnitudeRounded : magnitudeRounded;
    return true;
}

Extended Dyadic::Approximation(long shift) const
{
    if (N_ == 0) {
        return 0;
    }
    const mpz_class magnitude = abs(N_);
    const long bits = static_cast<long>(mpz_sizeinbase(magnitude.get_mpz_t(), 2));
    mpz_class top;
    mpz_tdiv_q_2exp(top.get_mpz_t(), magnitude.get_mpz_t(), bits > SignificandBits ? bits - SignificandBits : 0);
    const long k = exponent_ + shift + (bits > SignificandBits ? bits - SignificandBits : 0);
    // The limits keep k within int without changing the result: top is from 1 to below 2^64, so
    // beyond them the value is far above or below what Extended can hold.
    const Extended scaled = k > 40000    ? std::numeric_limits<Extended>::infinity()
                            : k < -40000 ? 0
                                         : std::ldexp(static_cast<Extended>(mpz_get_ui(top.get_mpz_t())),
                                                      static_cast<int>(k));
    return N_ < 0 ? -scaled : scaled;
}

// Never less than the magnitude: 2^64 has 65 bits, is cut to 2^63, and gives (2^63 + 1) * 2.
Extended Dyadic::MagnitudeBound() const
{
    if (N_ == 0) {
        return 0;
    }
    const mpz_class magnitude = abs(N_);
    const long bits = static_cast<long>(mpz_sizeinbase(magnitude.get_mpz_t(), 2));
    mpz_class top;
    const long shift = bits - SignificandBits;
    if (shift > 0) {
        mpz_tdiv_q_2exp(top.get_mpz_t(), magnitude.get_mpz_t(), shift);
    } else {
        mpz_mul_2exp(top.get_mpz_t(), magnitude.get_mpz_t(), -shift);
    }
    // The bits cut off count as one more unit of the last place kept.
    const Extended rounded = static_cast<Extended>(mpz_get_ui(top.get_mpz_t())) + (shift > 0 ? 1 : 0);
    return BoundOf(rounded, exponent_ + shift);
}

} // namespace pivora
