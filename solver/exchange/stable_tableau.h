// What the stable method asks of the tableau it runs on, whatever number type
// holds its entries: Extended, or binary floating point of more bits (MPFR,
// wide_tableau.h). The method is written once over this view, and run first
// in Extended and then in rising precision.
#pragma once

#include "solver/tableau.h"

namespace pivora {

class StableTableau {
public:
    explicit StableTableau(Tableau& tableau) : t(tableau) {}

    // The labels, and the entries once rounded into it (RoundInto).
    Tableau& t;

    // -1, 0 or +1: the sign of T[i][j].
    virtual int Sign(int i, int j) const = 0;
    // The binary exponent e of a non-zero entry: 2^(e-1) <= |T[i][j]| < 2^e.
    virtual long Exponent(int i, int j) const = 0;
    // The order of |T[a][n] / T[a][s]| and |T[b][n] / T[b][s]|, each
    // quotient rounded; both entries of column s are non-zero.
    virtual int CompareRatios(int a, int b, int s) const = 0;
    // The order of |T[i][a]| and |T[i][b]|: negative, zero or positive.
    virtual int CompareMagnitudes(int i, int a, int b) const = 0;

    // The stable exchange step: an entry that is a tiny fraction of the
    // terms it was computed from is residue of a cancellation and becomes
    // exactly 0.
    virtual void Pivot(int r, int s) = 0;
    // An entry that a dead end showed to be residue of a 0.
    virtual void Clear(int i, int j) = 0;
    // Every entry into `rounded`, rounded to the nearest Extended.
    virtual void RoundInto(Tableau& rounded) const = 0;

protected:
    ~StableTableau() = default;
};

// The eligible column whose entry in row r has the largest magnitude; on
// ties the lowest; -1 if every eligible entry is 0.
int LargestMagnitudeColumn(const StableTableau& numbers, int r);

// The Extended tableau itself, its exchange step StablePivot.
class ExtendedStableTableau final : public StableTableau {
public:
    using StableTableau::StableTableau;

    int Sign(int i, int j) const override;
    long Exponent(int i, int j) const override;
    int CompareRatios(int a, int b, int s) const override;
    int CompareMagnitudes(int i, int a, int b) const override;
    void Pivot(int r, int s) override;
    void Clear(int i, int j) override { t.T[i][j] = 0; }
    void RoundInto(Tableau& rounded) const override;
};

} // namespace pivora
