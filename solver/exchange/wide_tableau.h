// The tableau in binary floating point of a chosen precision (MPFR), for the
// stable method once more where its Extended run proposed a basis that its
// proof refuted: on coefficients spread over hundreds of orders of magnitude
// those wrong proposals come from rounding, and more bits remove it.
//
// Our own class rather than the Extended tableau made a template over its
// number type: the Extended tableau is a plain array that every path of the
// solver shares, and its exchange step must keep its bits; MPFR numbers need
// set-up, precision and release. As the exact tableau does, this one keeps
// its numbers beside the Extended tableau, which holds the labels. This path
// allocates (MPFR numbers live on the heap).
#pragma once

#include <mpfr.h>

#include "solver/tableau.h"

namespace pivora {

class WideTableau {
public:
    // The entries of t as they stand, exactly (bits >= 64 holds every
    // Extended).
    WideTableau(Tableau& t, int bits);
    ~WideTableau();
    WideTableau(const WideTableau&) = delete;
    WideTableau& operator=(const WideTableau&) = delete;

    Tableau& t;

    int Sign(int i, int j) const { return mpfr_sgn(x_[i][j]); }
    // The binary exponent e of a non-zero entry: 2^(e-1) <= |T[i][j]| < 2^e.
    long Exponent(int i, int j) const { return mpfr_get_exp(x_[i][j]); }
    // The order of |T[a][n] / T[a][s]| and |T[b][n] / T[b][s]|, each
    // quotient rounded; both entries of column s are non-zero.
    int CompareRatios(int a, int b, int s) const;
    // The order of |T[i][a]| and |T[i][b]|: negative, zero or positive.
    int CompareMagnitudes(int i, int a, int b) const { return mpfr_cmpabs(x_[i][a], x_[i][b]); }
    // The eligible column whose entry in row r has the largest magnitude; on
    // ties the lowest; -1 if every eligible entry is 0.
    int LargestMagnitudeColumn(int r) const;

    // The stable exchange step: as StablePivot on the Extended tableau, an
    // entry is residue of a cancellation, and becomes exactly 0, when it is
    // a tiny fraction of the terms it was computed from; the fraction
    // follows the precision (ResidueMarginBits above its last bit).
    void Pivot(int r, int s);
    // An entry that a dead end showed to be residue of a 0.
    void Clear(int i, int j);

    // Every entry, rounded to the nearest Extended; beyond the Extended range
    // an infinity. The status flags stay as they were.
    void RoundInto(Tableau& rounded) const;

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
