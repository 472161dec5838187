// What a selection rule may ask of a tableau: its labels and sizes, the sign
// of an entry and the order of two ratios. The Extended tableau answers from
// its numbers; the exact tableau answers from rational values it keeps beside
// it. Rules written against this view are written once for both.
#pragma once

#include "solver/tableau.h"

namespace pivora {

class SignedTableau {
public:
    explicit SignedTableau(Tableau& tableau) : t(tableau) {}

    // Labels and sizes; the numbers too, where the view computes in Extended.
    const Tableau& tableau() const { return t; }

    // -1, 0 or +1: the sign of T[i][j].
    virtual int Sign(int i, int j) const = 0;
    // The order of |T[a][n] / T[a][s]| and |T[b][n] / T[b][s]|: negative,
    // zero or positive. Both entries of column s are non-zero.
    virtual int CompareRatios(int a, int b, int s) const = 0;

protected:
    ~SignedTableau() = default;

    // Written only by the view itself: a policy through its exchange steps.
    Tableau& t;
};

// The Extended tableau as it stands. A ratio is the rounded quotient made
// positive; a quotient that overflows is an arithmetic fault.
int ExtendedSign(const Tableau& t, int i, int j);
int CompareExtendedRatios(const Tableau& t, int a, int b, int s);

class ExtendedSigns final : public SignedTableau {
public:
    using SignedTableau::SignedTableau;
    int Sign(int i, int j) const override { return ExtendedSign(t, i, j); }
    int CompareRatios(int a, int b, int s) const override { return CompareExtendedRatios(t, a, b, s); }
};

} // namespace pivora
