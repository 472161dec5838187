// The tableau in exact rational arithmetic, for the exact method of the last
// resort.
#pragma once

#include <array>
#include <cstddef>

#include <gmpxx.h>

#include "solver/tableau.h"

namespace pivora {

// Entry (i, j) is N[i][j] / D * 2^(rowScale[i] - columnScale[j]) with N and
// D integers, D > 0. The powers of two make the binary inputs integers; each
// belongs to the variable of its row or column and moves with its label. An
// exchange step divides exactly by the old D (every N is a determinant of
// the problem's integers, D the basis's), so no fraction is ever reduced:
// the greatest common divisors that reducing costs were most of the time of
// this path. The labels stay in the Extended tableau, which the exchange
// swaps too. Lives on the heap: its integers do anyway.
class ExactTableau {
public:
    // The exact form of t as it stands.
    explicit ExactTableau(Tableau& t);

    Tableau& t;

    int m() const { return t.m; }
    int n() const { return t.n; }

    int Sign(int i, int j) const { return sgn(N_[i][j]); }
    mpq_class Value(int i, int j) const;
    // |T[i][n] / T[i][s]|; T[i][s] must not be 0.
    mpq_class Ratio(int i, int s) const;
    // Compares Ratio(a, s) with Ratio(b, s), without fractions.
    int CompareRatios(int a, int b, int s) const;

    // The exchange step of Pivot, exact, and so with no flush.
    void Pivot(int r, int s);

    // Every entry, rounded to the nearest Extended.
    void RoundInto(Tableau& rounded) const;

private:
    void NegateAll();

    std::array<std::array<mpz_class, TableauSize>, TableauSize> N_;
    mpz_class D_;
    std::array<long, TableauSize> rowScale_;
    std::array<long, TableauSize> columnScale_;
};

} // namespace pivora
