// The tableau in binary floating point of a chosen precision (MPFR), for the
// stable method once more where its Extended run proposed a basis that its
// proof refuted: on coefficients spread over hundreds of orders of magnitude
// those wrong proposals come from rounding, and more bits remove it.
//
// Our own class rather than the Extended tableau made a template over its
// number type: the Extended tableau is a plain array that every path of the
// solver shares, and its exchange step must keep its bits; MPFR numbers need
// set-up, precision and release. Both serve the stable method through one
// view (stable_tableau.h). As the exact tableau does, this one keeps its
// numbers beside the Extended tableau, which holds the labels. This path
// allocates (MPFR numbers live on the heap).
#pragma once

#include <mpfr.h>

#include "solver/exchange/stable_tableau.h"

namespace pivora {

class WideTableau final : public StableTableau {
public:
    // The entries of t as they stand, exactly (bits >= 64 holds every
    // Extended).
    WideTableau(Tableau& t, int bits);
    ~WideTableau();
    WideTableau(const WideTableau&) = delete;
    WideTableau& operator=(const WideTableau&) = delete;

    int Sign(int i, int j) const override { return mpfr_sgn(x_[i][j]); }
    long Exponent(int i, int j) const override { return mpfr_get_exp(x_[i][j]); }
    int CompareRatios(int a, int b, int s) const override;
    int CompareMagnitudes(int i, int a, int b) const override { return mpfr_cmpabs(x_[i][a], x_[i][b]); }

    // As StablePivot on the Extended tableau, but the fraction below which
    // an entry is residue follows the precision (ResidueMarginBits above its
    // last bit).
    void Pivot(int r, int s) override;
    void Clear(int i, int j) override;

    // Beyond the Extended range an infinity. The status flags stay as they
    // were.
    void RoundInto(Tableau& rounded) const override;

private:
    void DividePivotRow(int r, mpfr_srcptr p);
    void SubstituteIntoRow(int i, int r, int s);
    void DividePivotColumn(int s, mpfr_srcptr p);

    mpfr_t x_[TableauSize][TableauSize];
    // Scratch numbers for the exchange step and the ratio test.
    mutable mpfr_t pivot_, product_, ratioA_, ratioB_;
    // A new entry at or below this many bits under the larger of its two
    // terms is residue.
    long residueBits_;
};

} // namespace pivora
