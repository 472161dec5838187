// The inverse of a basis matrix in exact integer arithmetic, for what the
// floating point proof leaves open. Fraction-free Gauss-Jordan elimination
// on the scaled matrix with each row made integer by its own power of two:
// every division is exact, so no fraction is ever reduced.
#pragma once

#include <vector>

#include <gmpxx.h>

#include "solver/proof/basis_matrix.h"

namespace pivora {

// Work is estimated in nanoseconds: the exact path may take about 5 ms.
inline constexpr double ExactBudget = 5e6;

class ExactInverse {
public:
    enum class Outcome { Inverted, Singular, OverBudget };

    // Estimates the work from m and the bit sizes first and refuses what
    // would exceed the budget.
    Outcome Compute(const ScaledBasis& K, double budget = ExactBudget);

    // (K^-1)[i][j] = Adjugate(i, j) * 2^Shift(i, j) / Determinant(), where
    // K is the unscaled basis matrix.
    const mpz_class& Adjugate(int i, int j) const { return matrix_[i][m_ + j]; }
    long Shift(int i, int j) const { return shift_[i] + rowExponent_[j]; }
    const mpz_class& Determinant() const { return determinant_; }

private:
    void Integerize(const ScaledBasis& K);
    double EstimatedWork() const;
    bool Eliminate();

    int m_ = 0;
    std::vector<std::vector<mpz_class>> matrix_; // [K_int | I], m x 2m
    long rowExponent_[ProofSize];                // -E_j + r_j
    long shift_[ProofSize];                      // s_i
    mpz_class determinant_;
};

} // namespace pivora
