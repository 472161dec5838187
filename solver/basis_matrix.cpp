#include "solver/basis_matrix.h"

#include <climits>
#include <cmath>

namespace pivora {

ProblemEquations::ProblemEquations(const TProblem& P, int m, int n)
    : P_(P), m_(m), n_(n), sigma_(P[m][n + 1] > 0 ? 1 : -1)
{
}

Extended ProblemEquations::Entry(int i, int variable) const
{
    if (variable < n_) {
        return P_[i][variable];
    }
    return variable - n_ == i ? Side(i) : 0;
}

Extended ProblemEquations::Price(int variable) const
{
    return variable < n_ ? sigma_ * P_[m_][variable] : 0;
}

int ProblemEquations::VariableOf(int label, int equality) const
{
    if (label > 0) {
        return label - 1;
    }
    return n_ + (label < 0 ? -label : equality) - 1;
}

namespace {

// The exponent of the largest entry of row i (byRows) or column i of K,
// each entry first scaled by 2^shift of its column; LONG_MIN for a zero line.
long LargestExponent(const ProofMatrix& K, int m, int line, bool byRows, const long* shift)
{
    long largest = LONG_MIN;
    for (int k = 0; k < m; ++k) {
        const Extended v = byRows ? K[line][k] : K[k][line];
        if (v != 0) {
            const long e = std::ilogb(v) + (shift ? shift[k] : 0);
            largest = e > largest ? e : largest;
        }
    }
    return largest;
}

} // namespace

bool ScaledBasis::Build(const ProblemEquations& M, const BasisLabels& basis, const int* equalityOfColumn)
{
    m = M.m();
    for (int i = 0; i < m; ++i) {
        // A row labelled 0 still holds the slack of its own equality.
        basic[i] = M.VariableOf(basis.rowLabel[i], i + 1);
    }
    for (int j = 0; j < M.n(); ++j) {
        nonbasic[j] = M.VariableOf(basis.columnLabel[j], equalityOfColumn[j]);
    }
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            K[i][j] = M.Entry(i, basic[j]);
        }
    }
    for (int j = 0; j < m; ++j) {
        const long e = LargestExponent(K, m, j, false, nullptr);
        if (e == LONG_MIN) {
            return false;
        }
        columnShift[j] = -e;
    }
    for (int i = 0; i < m; ++i) {
        const long e = LargestExponent(K, m, i, true, columnShift);
        if (e == LONG_MIN) {
            return false;
        }
        rowShift[i] = -e;
    }
    scaledExactly = true;
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            const int shift = static_cast<int>(rowShift[i] + columnShift[j]);
            scaled[i][j] = std::ldexp(K[i][j], shift);
            scaledExactly = scaledExactly && std::ldexp(scaled[i][j], -shift) == K[i][j];
        }
    }
    return true;
}

} // namespace pivora
