// Exact sums of products of Extended values: every finite Extended is a
// 64-bit integer times a power of two, so a product of two is a 128-bit
// integer times a power of two, and a sum of them is a big integer times the
// smallest power involved. Nothing is rounded until asked.
#pragma once

#include <cstdint>

#include <gmpxx.h>

#include "solver/records.h"

namespace pivora {

class Dyadic;

// Products gathered for one exact sum and added to a Dyadic in one pass (a
// row of a matrix times a vector): added one at a time, each product that
// lands below the lowest bit kept so far shifts the whole big integer, and
// each one reaches into GMP.
class ProductSum {
public:
    static constexpr int Capacity = MaxConstraints > MaxVariables ? MaxConstraints : MaxVariables;

    // a * b * 2^shift joins the sum; at most Capacity of them.
    void Add(Extended a, Extended b, long shift);

private:
    friend class Dyadic;
    struct Term {
        unsigned __int128 magnitude;
        long exponent;
        bool negative;
    };
    Term terms_[Capacity];
    int count_ = 0;
};

// N * 2^exponent, exactly.
class Dyadic {
public:
    Dyadic() = default;
    Dyadic(Extended v, long shift); // v * 2^shift

    int Sign() const { return sgn(N_); }
    bool IsZero() const { return N_ == 0; }

    void Negate() { N_ = -N_; }
    // this += a * 2^shift
    void Add(Extended a, long shift);
    // this += a * b * 2^shift
    void AddProduct(Extended a, Extended b, long shift);
    // this += a * b * 2^shift
    void AddProduct(const Dyadic& a, Extended b, long shift);
    // this += a * 2^shift
    void Add(const Dyadic& a, long shift);
    // this += z * b * 2^shift, z an integer
    void AddProduct(const mpz_class& z, Extended b, long shift);
    // this += the gathered products
    void Add(const ProductSum& sum);

    mpq_class Rational() const;
    // value * 2^shift rounded to the nearest Extended (ties to even); false
    // when that is not a normal number or 0 (then `rounded` is unchanged).
    bool NearestNormal(long shift, Extended& rounded) const;
    // Some Extended near value * 2^shift (truncated to 64 bits, then
    // scaled): for approximations only. 0 when it underflows, inf when it
    // overflows.
    Extended Approximation(long shift = 0) const;
    // An Extended no smaller than the magnitude; inf when that overflows.
    Extended MagnitudeBound() const;

private:
    void AddScaled(mpz_srcptr term, long exponent);
    void AddWide(unsigned __int128 magnitude, bool negative, long exponent);
    bool AddSmallAbove(unsigned __int128 magnitude, bool negative, unsigned long shift);

    mpz_class N_ = 0;
    long exponent_ = 0;
};

// The sign, 64-bit significand and exponent of a finite Extended:
// v = (negative ? -1 : 1) * significand * 2^exponent.
struct ExtendedParts {
    bool negative;
    std::uint64_t significand;
    long exponent;
};
ExtendedParts Split(Extended v);

// v * 2^shift as ldexp gives it (0 or inf beyond the range), by moving the
// exponent where the result is a normal number.
Extended TimesPowerOfTwo(Extended v, long shift);

// The exponent e of a finite non-zero v: 2^e <= |v| < 2^(e+1).
long ExponentOf(Extended v);

// |v| * 2^shift rounded up to an Extended: exact in the normal range, the
// smallest normal Extended below it, inf above it.
Extended ScaledBound(Extended v, long shift);

} // namespace pivora
