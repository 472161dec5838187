#include "solver/exchange/exact_tableau.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace pivora {
namespace {

// value * 2^shift, exactly.
void ScaleByPowerOfTwo(mpq_class& value, long shift)
{
    if (shift >= 0) {
        mpq_mul_2exp(value.get_mpq_t(), value.get_mpq_t(), shift);
    } else {
        mpq_div_2exp(value.get_mpq_t(), value.get_mpq_t(), -shift);
    }
}

} // namespace

mpq_class ExactValue(Extended v)
{
    if (v == 0) {
        return 0;
    }
    int exponent = 0;
    const Extended fraction = std::frexp(std::fabs(v), &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    mpz_class integer;
    mpz_import(integer.get_mpz_t(), 1, 1, sizeof significand, 0, 0, &significand);
    mpq_class value(integer);
    const int shift = exponent - 64;
    if (shift >= 0) {
        mpq_mul_2exp(value.get_mpq_t(), value.get_mpq_t(), shift);
    } else {
        mpq_div_2exp(value.get_mpq_t(), value.get_mpq_t(), -shift);
    }
    return v < 0 ? mpq_class(-value) : value;
}

Extended Rounded(const mpq_class& q)
{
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
        remainder *= 2;
        const int half = cmp(remainder, scaledDenominator);
        if (half > 0 || (half == 0 && mpz_odd_p(quotient.get_mpz_t()))) {
            ++quotient;
        }
        return quotient;
    };
    mpz_class remainder;
    mpz_class quotient = quotientAt(shift, remainder);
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

// Each column is scaled by the power of two that makes its entries
// integers; the rows start unscaled with D = 1.
ExactTableau::ExactTableau(Tableau& t) : t(t)
{
    for (int j = 0; j <= n(); ++j) {
        columnScale_[j] = 0;
        for (int i = 0; i <= m(); ++i) {
            const mpq_class value = ExactValue(t.T[i][j]);
            const long bits = static_cast<long>(mpz_sizeinbase(value.get_den_mpz_t(), 2)) - 1;
            columnScale_[j] = std::max(columnScale_[j], bits);
        }
        for (int i = 0; i <= m(); ++i) {
            mpq_class value = ExactValue(t.T[i][j]);
            ScaleByPowerOfTwo(value, columnScale_[j]);
            N_[i][j] = value.get_num();
        }
    }
    for (int i = 0; i <= m(); ++i) {
        rowScale_[i] = 0;
    }
    D_ = 1;
}

mpq_class ExactTableau::Value(int i, int j) const
{
    mpq_class value(N_[i][j], D_);
    value.canonicalize();
    ScaleByPowerOfTwo(value, rowScale_[i] - columnScale_[j]);
    return value;
}

mpq_class ExactTableau::Ratio(int i, int s) const
{
    mpq_class ratio(abs(N_[i][n()]), abs(N_[i][s]));
    ratio.canonicalize();
    ScaleByPowerOfTwo(ratio, columnScale_[s] - columnScale_[n()]);
    return ratio;
}

// The row's scale and D cancel, and column s's scale is the same for every
// row: the integers decide.
int ExactTableau::CompareRatios(int a, int b, int s) const
{
    const mpz_class left = abs(N_[a][n()]) * abs(N_[b][s]);
    const mpz_class right = abs(N_[b][n()]) * abs(N_[a][s]);
    return cmp(left, right);
}

// With p = N[r][s]: an entry off the pivot row and column becomes
// (N[i][j] p - N[i][s] N[r][j]) / D, the pivot row -N[r][j], the pivot
// column stays, the pivot becomes D, and p the new D. The scales of the two
// variables that trade places trade places too.
void ExactTableau::Pivot(int r, int s)
{
    const mpz_class p = N_[r][s];
    mpz_class product;
    for (int i = 0; i <= m(); ++i) {
        if (i == r) {
            continue;
        }
        for (int j = 0; j <= n(); ++j) {
            if (j == s) {
                continue;
            }
            mpz_mul(product.get_mpz_t(), N_[i][j].get_mpz_t(), p.get_mpz_t());
            mpz_submul(product.get_mpz_t(), N_[i][s].get_mpz_t(), N_[r][j].get_mpz_t());
            mpz_divexact(N_[i][j].get_mpz_t(), product.get_mpz_t(), D_.get_mpz_t());
        }
    }
    for (int j = 0; j <= n(); ++j) {
        N_[r][j] = -N_[r][j];
    }
    N_[r][s] = D_;
    D_ = p;
    if (D_ < 0) {
        NegateAll();
    }
    std::swap(rowScale_[r], columnScale_[s]);
    const Extended rowLabel = t.RowLabel(r);
    t.RowLabel(r) = t.ColumnLabel(s);
    t.ColumnLabel(s) = rowLabel;
}

void ExactTableau::RoundInto(Tableau& rounded) const
{
    for (int i = 0; i <= m(); ++i) {
        for (int j = 0; j <= n(); ++j) {
            rounded.T[i][j] = Rounded(Value(i, j));
        }
    }
}

double ExactTableau::ExchangeCost() const
{
    const double limbs = std::max<double>(1, static_cast<double>(mpz_size(D_.get_mpz_t())));
    return (m() + 1.0) * (n() + 1.0) * limbs * limbs;
}

void ExactTableau::NegateAll()
{
    D_ = -D_;
    for (int i = 0; i <= m(); ++i) {
        for (int j = 0; j <= n(); ++j) {
            mpz_neg(N_[i][j].get_mpz_t(), N_[i][j].get_mpz_t());
        }
    }
}

} // namespace pivora
