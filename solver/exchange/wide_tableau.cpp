#include "solver/exchange/wide_tableau.h"

#include <algorithm>

#include "solver/floating_point.h"

namespace pivora {
namespace {

// The Extended exchange step counts as residue what lies within 1e-15 (about
// 2^-50) of its terms: 14 bits above the last of its 64. The wider step keeps
// the same margin above its own last bit.
constexpr long ResidueMarginBits = 14;

bool IsResidue(mpfr_srcptr updated, mpfr_exp_t largerTerm, long residueBits)
{
    return !mpfr_zero_p(updated) && mpfr_get_exp(updated) <= largerTerm - residueBits;
}

// A product below 2^productExponent leaves `sum` as it is when added to it:
// below half a unit in its last place, it rounds away. Skipping it saves the
// product, the costly part of the step, and changes no bit. On coefficients
// spread over hundreds of orders of magnitude most products are that small.
bool BelowHalfAnUlp(mpfr_exp_t productExponent, mpfr_srcptr sum)
{
    return !mpfr_zero_p(sum) && productExponent <= mpfr_get_exp(sum) - mpfr_get_prec(sum) - 2;
}

mpfr_exp_t ExponentOf(mpfr_srcptr x)
{
    return mpfr_zero_p(x) ? mpfr_get_emin() : mpfr_get_exp(x);
}

} // namespace

WideTableau::WideTableau(Tableau& t, int bits) : StableTableau(t), residueBits_(bits - ResidueMarginBits)
{
    const FlagsScope quiet;
    for (int i = 0; i <= t.m; ++i) {
        for (int j = 0; j <= t.n; ++j) {
            mpfr_init2(x_[i][j], bits);
            mpfr_set_ld(x_[i][j], t.T[i][j], MPFR_RNDN);
        }
    }
    mpfr_inits2(bits, pivot_, product_, ratioA_, ratioB_, static_cast<mpfr_ptr>(nullptr));
}

WideTableau::~WideTableau()
{
    for (int i = 0; i <= t.m; ++i) {
        for (int j = 0; j <= t.n; ++j) {
            mpfr_clear(x_[i][j]);
        }
    }
    mpfr_clears(pivot_, product_, ratioA_, ratioB_, static_cast<mpfr_ptr>(nullptr));
}

int WideTableau::CompareRatios(int a, int b, int s) const
{
    const int n = t.n;
    mpfr_div(ratioA_, x_[a][n], x_[a][s], MPFR_RNDN);
    mpfr_div(ratioB_, x_[b][n], x_[b][s], MPFR_RNDN);
    return mpfr_cmpabs(ratioA_, ratioB_);
}

void WideTableau::DividePivotRow(int r, mpfr_srcptr p)
{
    for (int j = 0; j <= t.n; ++j) {
        mpfr_div(x_[r][j], x_[r][j], p, MPFR_RNDN);
        mpfr_neg(x_[r][j], x_[r][j], MPFR_RNDN);
    }
}

// Row i gains its factor times the divided pivot row; a row whose factor is
// 0 keeps every value.
void WideTableau::SubstituteIntoRow(int i, int r, int s)
{
    mpfr_srcptr factor = x_[i][s];
    if (mpfr_zero_p(factor)) {
        return;
    }
    const mpfr_exp_t factorExponent = mpfr_get_exp(factor);
    for (int j = 0; j <= t.n; ++j) {
        if (j == s || mpfr_zero_p(x_[r][j]) || BelowHalfAnUlp(factorExponent + mpfr_get_exp(x_[r][j]), x_[i][j])) {
            continue;
        }
        mpfr_mul(product_, factor, x_[r][j], MPFR_RNDN);
        const mpfr_exp_t largerTerm = std::max(ExponentOf(x_[i][j]), ExponentOf(product_));
        mpfr_add(x_[i][j], x_[i][j], product_, MPFR_RNDN);
        if (IsResidue(x_[i][j], largerTerm, residueBits_)) {
            mpfr_set_zero(x_[i][j], 1);
        }
    }
}

void WideTableau::DividePivotColumn(int s, mpfr_srcptr p)
{
    for (int i = 0; i <= t.m; ++i) {
        mpfr_div(x_[i][s], x_[i][s], p, MPFR_RNDN);
    }
}

void WideTableau::Pivot(int r, int s)
{
    mpfr_set(pivot_, x_[r][s], MPFR_RNDN);
    DividePivotRow(r, pivot_);
    for (int i = 0; i <= t.m; ++i) {
        if (i != r) {
            SubstituteIntoRow(i, r, s);
        }
    }
    DividePivotColumn(s, pivot_);
    mpfr_ui_div(x_[r][s], 1, pivot_, MPFR_RNDN);
    const Extended rowLabel = t.RowLabel(r);
    t.RowLabel(r) = t.ColumnLabel(s);
    t.ColumnLabel(s) = rowLabel;
}

void WideTableau::Clear(int i, int j)
{
    mpfr_set_zero(x_[i][j], 1);
    t.T[i][j] = 0;
}

void WideTableau::RoundInto(Tableau& rounded) const
{
    const FlagsScope quiet;
    for (int i = 0; i <= t.m; ++i) {
        for (int j = 0; j <= t.n; ++j) {
            rounded.T[i][j] = mpfr_get_ld(x_[i][j], MPFR_RNDN);
        }
    }
}

} // namespace pivora
