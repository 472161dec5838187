#include "solver/exchange/exact_tableau.h"

#include "solver/proof/exact_values.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace pivora {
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
            rounded.T[i][j] = RoundedToExtended(Value(i, j));
        }
    }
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
