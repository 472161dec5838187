#include "solver/proof/exact_inverse.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "solver/proof/dyadic.h"

namespace pivora {

// Row i of the scaled matrix is 2^E_i times a row of integers; E_i is the
// lowest set bit over the row. With K' = 2^r K 2^s and K' = 2^E K_int,
// K^-1 = 2^s K_int^-1 2^(r - E).
void ExactInverse::Integerize(const ScaledBasis& K)
{
    m_ = K.m;
    matrix_.assign(m_, std::vector<mpz_class>(2 * m_));
    for (int i = 0; i < m_; ++i) {
        long lowest = LONG_MAX;
        for (int j = 0; j < m_; ++j) {
            const ExtendedParts parts = Split(K.K[i][j]);
            if (parts.significand != 0) {
                const long e = parts.exponent + __builtin_ctzll(parts.significand) + K.Shift(i, j, System::Basis);
                lowest = std::min(lowest, e);
            }
        }
        for (int j = 0; j < m_; ++j) {
            Dyadic entry(K.K[i][j], K.Shift(i, j, System::Basis) - lowest);
            matrix_[i][j] = entry.Rational().get_num();
            matrix_[i][m_ + j] = i == j ? 1 : 0;
        }
        rowExponent_[i] = K.rowShift[i] - (lowest == LONG_MAX ? 0 : lowest);
        shift_[i] = K.columnShift[i];
    }
}

// Step k does 2 m (m + k) multiply-divide steps on numbers of about k times
// the entry size. Measured on this path: about 100 ns for each step on
// small numbers, plus about 5 L^1.5 ns for L limbs of 64 bits.
double ExactInverse::EstimatedWork() const
{
    double bits = 1;
    for (const auto& row : matrix_) {
        for (int j = 0; j < m_; ++j) {
            bits = std::max(bits, static_cast<double>(mpz_sizeinbase(row[j].get_mpz_t(), 2)));
        }
    }
    double work = 0;
    for (int k = 1; k <= m_; ++k) {
        const double limbs = std::max(1.0, k * (bits + std::log2(k + 1.0)) / 64);
        work += 2.0 * m_ * (m_ + k) * (100 + 5 * std::pow(limbs, 1.5));
    }
    return work;
}

// Fraction-free Gauss-Jordan on [K_int | I]: after step k every entry is a
// minor of the matrix, and the division by the previous pivot is exact. At
// the end the left half is d I and the right half d K_int^-1, whatever rows
// were swapped.
bool ExactInverse::Eliminate()
{
    mpz_class previous = 1;
    mpz_class product;
    for (int k = 0; k < m_; ++k) {
        int pivot = k;
        while (pivot < m_ && matrix_[pivot][k] == 0) {
            ++pivot;
        }
        if (pivot == m_) {
            return false;
        }
        std::swap(matrix_[pivot], matrix_[k]);
        const std::vector<mpz_class>& pivotRow = matrix_[k];
        for (int i = 0; i < m_; ++i) {
            if (i == k) {
                continue;
            }
            std::vector<mpz_class>& row = matrix_[i];
            for (int j = 0; j < 2 * m_; ++j) {
                if (j == k) {
                    continue;
                }
                mpz_mul(row[j].get_mpz_t(), row[j].get_mpz_t(), pivotRow[k].get_mpz_t());
                mpz_mul(product.get_mpz_t(), row[k].get_mpz_t(), pivotRow[j].get_mpz_t());
                row[j] -= product;
                mpz_divexact(row[j].get_mpz_t(), row[j].get_mpz_t(), previous.get_mpz_t());
            }
            row[k] = 0;
        }
        previous = pivotRow[k];
    }
    determinant_ = previous;
    return true;
}

ExactInverse::Outcome ExactInverse::Compute(const ScaledBasis& K, double budget)
{
    Integerize(K);
    if (EstimatedWork() > budget) {
        return Outcome::OverBudget;
    }
    return Eliminate() ? Outcome::Inverted : Outcome::Singular;
}

} // namespace pivora
