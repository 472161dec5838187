#include "solver/proof/dyadic.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace pivora {
namespace {

constexpr long ExponentBias = 16383;
constexpr long SignificandBits = 64;
// Smallest exponent e of a normal Extended 2^e.
constexpr long MinNormalExponent = 1 - ExponentBias;

// A read-only big integer over the limbs of an unsigned 128-bit number,
// with a sign: no allocation.
class WideInteger {
public:
    WideInteger(unsigned __int128 value, bool negative)
    {
        limbs_[0] = static_cast<mp_limb_t>(value);
        limbs_[1] = static_cast<mp_limb_t>(value >> 64);
        const mp_size_t size = limbs_[1] != 0 ? 2 : limbs_[0] != 0 ? 1 : 0;
        mpz_roinit_n(z_, limbs_, negative ? -size : size);
    }
    mpz_srcptr get() const { return z_; }

private:
    mp_limb_t limbs_[2];
    mpz_t z_;
};

// Scratch integers, kept to spare an allocation per addition: one for
// aligning a term, one for a product of big and small integers.
mpz_class& Scratch()
{
    static thread_local mpz_class scratch;
    return scratch;
}

mpz_class& ProductScratch()
{
    static thread_local mpz_class scratch;
    return scratch;
}

// floor(|z| / 2^cut), which must be below 2^64: read from the limbs, where
// dividing a copy would cost an allocation as wide as z.
std::uint64_t TopBits(mpz_srcptr z, long cut)
{
    const mp_size_t limb = static_cast<mp_size_t>(cut / GMP_NUMB_BITS);
    const unsigned bit = static_cast<unsigned>(cut % GMP_NUMB_BITS);
    const unsigned __int128 window =
        static_cast<unsigned __int128>(mpz_getlimbn(z, limb + 1)) << GMP_NUMB_BITS | mpz_getlimbn(z, limb);
    return static_cast<std::uint64_t>(window >> bit);
}

// top * 2^k with 2^63 <= top <= 2^64 (top a whole number), rounded up:
// exact in the normal range, where ldexp only moves the exponent.
Extended BoundOf(Extended top, long k)
{
    if (SignificandBits + k <= MinNormalExponent) {
        return LDBL_MIN;
    }
    if (SignificandBits - 1 + k > ExponentBias) {
        return std::numeric_limits<Extended>::infinity();
    }
    return TimesPowerOfTwo(top, k);
}

} // namespace

Extended TimesPowerOfTwo(Extended v, long shift)
{
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &v, sizeof bytes);
    std::uint16_t signAndExponent = 0;
    std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
    const long biased = signAndExponent & 0x7fff;
    const long scaled = biased + shift;
    if (biased == 0 || biased == 0x7fff || scaled <= 0 || scaled >= 0x7fff) {
        const long clamped = shift < -40000 ? -40000 : shift > 40000 ? 40000 : shift;
        return std::ldexp(v, static_cast<int>(clamped));
    }
    signAndExponent = static_cast<std::uint16_t>((signAndExponent & 0x8000) | scaled);
    std::memcpy(bytes + 8, &signAndExponent, sizeof signAndExponent);
    std::memcpy(&v, bytes, sizeof bytes);
    return v;
}

long ExponentOf(Extended v)
{
    const ExtendedParts parts = Split(v);
    return parts.exponent + (SignificandBits - 1) - __builtin_clzll(parts.significand);
}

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
    const int leadingZeros = __builtin_clzll(parts.significand);
    parts.significand <<= leadingZeros;
    return BoundOf(static_cast<Extended>(parts.significand), parts.exponent - leadingZeros + shift);
}

Dyadic::Dyadic(Extended v, long shift)
{
    Add(v, shift);
}

void Dyadic::AddScaled(mpz_srcptr term, long exponent)
{
    if (mpz_sgn(term) == 0) {
        return;
    }
    if (N_ == 0) {
        mpz_set(N_.get_mpz_t(), term);
        exponent_ = exponent;
    } else if (exponent >= exponent_) {
        mpz_class& aligned = Scratch();
        mpz_mul_2exp(aligned.get_mpz_t(), term, exponent - exponent_);
        N_ += aligned;
    } else {
        mpz_mul_2exp(N_.get_mpz_t(), N_.get_mpz_t(), exponent_ - exponent);
        exponent_ = exponent;
        mpz_add(N_.get_mpz_t(), N_.get_mpz_t(), term);
    }
}

// The terms of sums of products: at most 128 bits, most of them above the
// lowest bit kept so far.
void Dyadic::AddWide(unsigned __int128 magnitude, bool negative, long exponent)
{
    if (magnitude == 0) {
        return;
    }
    if (N_ != 0 && exponent >= exponent_ &&
        AddSmallAbove(magnitude, negative, static_cast<unsigned long>(exponent - exponent_))) {
        return;
    }
    const WideInteger term(magnitude, negative);
    AddScaled(term.get(), exponent);
}

// N += (-1)^negative magnitude 2^shift in place: the shifted term is three
// limbs added at their offset, where materialising it would cost a zeroed
// integer as wide as the shift. False, with N unchanged, when the term's
// sign is opposite and its magnitude may reach N's: the sign of the result
// is then not known in advance.
bool Dyadic::AddSmallAbove(unsigned __int128 magnitude, bool termNegative, unsigned long shift)
{
    const mp_size_t offset = static_cast<mp_size_t>(shift / GMP_NUMB_BITS);
    const unsigned bit = static_cast<unsigned>(shift % GMP_NUMB_BITS);
    const unsigned __int128 low = magnitude << bit;
    mp_limb_t shifted[3] = {static_cast<mp_limb_t>(low), static_cast<mp_limb_t>(low >> GMP_NUMB_BITS),
                            bit == 0 ? 0 : static_cast<mp_limb_t>(magnitude >> (2 * GMP_NUMB_BITS - bit))};
    mp_size_t length = 3;
    while (shifted[length - 1] == 0) {
        --length;
    }
    mpz_ptr z = N_.get_mpz_t();
    const mp_size_t size = static_cast<mp_size_t>(mpz_size(z));
    const bool negative = mpz_sgn(z) < 0;
    if (termNegative == negative) {
        const mp_size_t span = (offset + length > size ? offset + length : size) - offset;
        mp_limb_t* limbs = mpz_limbs_modify(z, offset + span + 1);
        for (mp_size_t k = size; k < offset + span + 1; ++k) {
            limbs[k] = 0;
        }
        limbs[offset + span] = mpn_add(limbs + offset, limbs + offset, span, shifted, length);
        const mp_size_t grown = offset + span + (limbs[offset + span] != 0 ? 1 : 0);
        mpz_limbs_finish(z, negative ? -grown : grown);
        return true;
    }
    if (offset + length >= size) {
        return false;
    }
    mp_limb_t* limbs = mpz_limbs_modify(z, size);
    mpn_sub(limbs + offset, limbs + offset, size - offset, shifted, length);
    mp_size_t kept = size;
    while (kept > 0 && limbs[kept - 1] == 0) {
        --kept;
    }
    mpz_limbs_finish(z, negative ? -kept : kept);
    return true;
}

void Dyadic::Add(Extended a, long shift)
{
    const ExtendedParts parts = Split(a);
    AddWide(parts.significand, parts.negative, parts.exponent + shift);
}

void Dyadic::AddProduct(Extended a, Extended b, long shift)
{
    const ExtendedParts pa = Split(a);
    const ExtendedParts pb = Split(b);
    AddWide(static_cast<unsigned __int128>(pa.significand) * pb.significand, pa.negative != pb.negative,
            pa.exponent + pb.exponent + shift);
}

void Dyadic::AddProduct(const Dyadic& a, Extended b, long shift)
{
    AddProduct(a.N_, b, a.exponent_ + shift);
}

void Dyadic::AddProduct(const mpz_class& z, Extended b, long shift)
{
    const ExtendedParts parts = Split(b);
    if (parts.significand == 0) {
        return;
    }
    mpz_class& term = ProductScratch();
    mpz_mul_ui(term.get_mpz_t(), z.get_mpz_t(), parts.significand);
    if (parts.negative) {
        mpz_neg(term.get_mpz_t(), term.get_mpz_t());
    }
    AddScaled(term.get_mpz_t(), parts.exponent + shift);
}

void ProductSum::Add(Extended a, Extended b, long shift)
{
    const ExtendedParts pa = Split(a);
    const ExtendedParts pb = Split(b);
    const unsigned __int128 magnitude = static_cast<unsigned __int128>(pa.significand) * pb.significand;
    if (magnitude != 0) {
        terms_[count_++] = {magnitude, pa.exponent + pb.exponent + shift, pa.negative != pb.negative};
    }
}

namespace {

// Fixed-point sums below: the positive and the negative terms apart, so that
// every step is an addition whose carries only run upward.
struct Accumulator {
    std::vector<mp_limb_t> limbs;
    bool used = false;

    void Clear(std::size_t size)
    {
        limbs.assign(size, 0);
        used = false;
    }

    // += magnitude * 2^offset; the top limbs leave room for every carry.
    void Add(unsigned __int128 magnitude, unsigned long offset)
    {
        used = true;
        const std::size_t limb = offset / GMP_NUMB_BITS;
        const unsigned bit = static_cast<unsigned>(offset % GMP_NUMB_BITS);
        const unsigned __int128 low = magnitude << bit;
        const mp_limb_t parts[3] = {static_cast<mp_limb_t>(low), static_cast<mp_limb_t>(low >> GMP_NUMB_BITS),
                                    bit == 0 ? 0 : static_cast<mp_limb_t>(magnitude >> (2 * GMP_NUMB_BITS - bit))};
        unsigned __int128 carry = 0;
        std::size_t k = limb;
        for (const mp_limb_t part : parts) {
            const unsigned __int128 sum = static_cast<unsigned __int128>(limbs[k]) + part + carry;
            limbs[k++] = static_cast<mp_limb_t>(sum);
            carry = sum >> GMP_NUMB_BITS;
        }
        for (; carry != 0; ++k) {
            carry = ++limbs[k] == 0;
        }
    }

    // = |z| * 2^offset, into an accumulator still 0.
    void Place(mpz_srcptr z, unsigned long offset)
    {
        used = true;
        const std::size_t limb = offset / GMP_NUMB_BITS;
        const unsigned bit = static_cast<unsigned>(offset % GMP_NUMB_BITS);
        const mp_size_t size = static_cast<mp_size_t>(mpz_size(z));
        if (bit == 0) {
            std::memcpy(limbs.data() + limb, mpz_limbs_read(z), static_cast<std::size_t>(size) * sizeof(mp_limb_t));
        } else {
            limbs[limb + size] = mpn_lshift(limbs.data() + limb, mpz_limbs_read(z), size, bit);
        }
    }
};

// Kept from sum to sum, to spare an allocation each.
struct Accumulators {
    Accumulator positive;
    Accumulator negative;
};

Accumulators& SumScratch()
{
    static thread_local Accumulators accumulators;
    return accumulators;
}

} // namespace

void Dyadic::Add(const ProductSum& sum)
{
    if (sum.count_ == 0) {
        return;
    }
    long low = sum.terms_[0].exponent;
    long high = low;
    for (int k = 0; k < sum.count_; ++k) {
        const long e = sum.terms_[k].exponent;
        low = e < low ? e : low;
        high = e + 2 * GMP_NUMB_BITS > high ? e + 2 * GMP_NUMB_BITS : high;
    }
    const bool kept = N_ != 0;
    if (kept) {
        const long top = exponent_ + static_cast<long>(mpz_sizeinbase(N_.get_mpz_t(), 2));
        low = exponent_ < low ? exponent_ : low;
        high = top > high ? top : high;
    }
    // Two more limbs than the span: room for the carries of every term.
    const std::size_t size = static_cast<std::size_t>((high - low) / GMP_NUMB_BITS + 3);
    Accumulator& positive = SumScratch().positive;
    Accumulator& negative = SumScratch().negative;
    positive.Clear(size);
    negative.Clear(size);
    if (kept) {
        (mpz_sgn(N_.get_mpz_t()) < 0 ? negative : positive)
            .Place(N_.get_mpz_t(), static_cast<unsigned long>(exponent_ - low));
    }
    for (int k = 0; k < sum.count_; ++k) {
        const ProductSum::Term& term = sum.terms_[k];
        (term.negative ? negative : positive).Add(term.magnitude, static_cast<unsigned long>(term.exponent - low));
    }
    // The larger less the smaller, and the sign of the larger.
    const mp_size_t n = static_cast<mp_size_t>(size);
    mp_limb_t* result = positive.limbs.data();
    bool resultNegative = false;
    if (negative.used) {
        if (!positive.used || mpn_cmp(negative.limbs.data(), positive.limbs.data(), n) > 0) {
            if (positive.used) {
                mpn_sub_n(negative.limbs.data(), negative.limbs.data(), positive.limbs.data(), n);
            }
            result = negative.limbs.data();
            resultNegative = true;
        } else {
            mpn_sub_n(result, result, negative.limbs.data(), n);
        }
    }
    // Whole zero limbs at either end are dropped.
    mp_size_t first = 0;
    mp_size_t last = n;
    while (last > 0 && result[last - 1] == 0) {
        --last;
    }
    while (first < last && result[first] == 0) {
        ++first;
    }
    if (first == last) {
        N_ = 0;
        return;
    }
    const mp_size_t length = last - first;
    std::memcpy(mpz_limbs_write(N_.get_mpz_t(), length), result + first,
                static_cast<std::size_t>(length) * sizeof(mp_limb_t));
    mpz_limbs_finish(N_.get_mpz_t(), resultNegative ? -length : length);
    exponent_ = low + first * GMP_NUMB_BITS;
}

void Dyadic::Add(const Dyadic& a, long shift)
{
    AddScaled(a.N_.get_mpz_t(), a.exponent_ + shift);
}

mpq_class Dyadic::Rational() const
{
    mpq_class q(N_);
    if (exponent_ >= 0) {
        mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), exponent_);
    } else {
        mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), -exponent_);
    }
    return q;
}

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
        const bool half = mpz_tstbit(magnitude.get_mpz_t(), cut - 1) != 0;
        const bool aboveHalf = half && mpz_scan1(magnitude.get_mpz_t(), 0) < static_cast<mp_bitcnt_t>(cut - 1);
        const bool odd = mpz_odd_p(top.get_mpz_t()) != 0;
        // Whole numbers up to 2^64 are exact in Extended, so is the carry.
        significand = static_cast<Extended>(mpz_get_ui(top.get_mpz_t())) + ((aboveHalf || (half && odd)) ? 1 : 0);
    }
    const long k = exponent_ + shift + cut;
    const long topExponent = (significand == 0x1p64L ? SignificandBits : SignificandBits - 1) + k;
    if (SignificandBits - 1 + k < MinNormalExponent || topExponent > ExponentBias) {
        return false;
    }
    const Extended magnitudeRounded = TimesPowerOfTwo(significand, k);
    rounded = N_ < 0 ? -magnitudeRounded : magnitudeRounded;
    return true;
}

Extended Dyadic::Approximation(long shift) const
{
    if (N_ == 0) {
        return 0;
    }
    const long bits = static_cast<long>(mpz_sizeinbase(N_.get_mpz_t(), 2));
    const long cut = bits > SignificandBits ? bits - SignificandBits : 0;
    const long k = exponent_ + shift + cut;
    const Extended scaled = TimesPowerOfTwo(static_cast<Extended>(TopBits(N_.get_mpz_t(), cut)), k);
    return N_ < 0 ? -scaled : scaled;
}

Extended Dyadic::MagnitudeBound() const
{
    if (N_ == 0) {
        return 0;
    }
    const long bits = static_cast<long>(mpz_sizeinbase(N_.get_mpz_t(), 2));
    const long shift = bits - SignificandBits;
    const std::uint64_t top = shift > 0 ? TopBits(N_.get_mpz_t(), shift) : mpz_getlimbn(N_.get_mpz_t(), 0) << -shift;
    // Bits cut off that are not all 0 count as one more unit of the last
    // place kept: the bound is then the same however many zero bits the
    // integer carries below its lowest 1.
    const bool cutOff = shift > 0 && mpz_scan1(N_.get_mpz_t(), 0) < static_cast<mp_bitcnt_t>(shift);
    const Extended rounded = static_cast<Extended>(top) + (cutOff ? 1 : 0);
    return BoundOf(rounded, exponent_ + shift);
}

} // namespace pivora
