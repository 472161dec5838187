#include "solver/basis_matrix.h"

#include <climits>
#include <cmath>

#include "solver/dyadic.h"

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

// The exponent of the largest entry of a row (byRows) or a column of K,
// each entry scaled by 2^(rowShift + columnShift); LONG_MIN for a zero line.
long LargestExponent(const ProofMatrix& K, int m, int line, bool byRows, const long* rowShift,
                     const long* columnShift)
{
    long largest = LONG_MIN;
    for (int k = 0; k < m; ++k) {
        const int i = byRows ? line : k;
        const int j = byRows ? k : line;
        if (K[i][j] != 0) {
            const long e = ExponentOf(K[i][j]) + rowShift[i] + columnShift[j];
            largest = e > largest ? e : largest;
        }
    }
    return largest;
}

// Scales every column (or row) so that its largest entry is in [1, 2).
bool Equilibrate(const ProofMatrix& K, int m, bool byRows, long* rowShift, long* columnShift)
{
    long* shift = byRows ? rowShift : columnShift;
    for (int line = 0; line < m; ++line) {
        const long e = LargestExponent(K, m, line, byRows, rowShift, columnShift);
        if (e == LONG_MIN) {
            return false;
        }
        shift[line] -= e;
    }
    return true;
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
    // Columns, rows, then both again: one pass of each leaves a column
    // whose only entry shares a row with much larger ones far below 1.
    for (int i = 0; i < m; ++i) {
        rowShift[i] = 0;
        columnShift[i] = 0;
    }
    for (int pass = 0; pass < 2; ++pass) {
        if (!Equilibrate(K, m, false, rowShift, columnShift) || !Equilibrate(K, m, true, rowShift, columnShift)) {
            return false;
        }
    }
    scaledExactly = true;
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            const long shift = rowShift[i] + columnShift[j];
            scaled[i][j] = TimesPowerOfTwo(K[i][j], shift);
            scaledExactly = scaledExactly && TimesPowerOfTwo(scaled[i][j], -shift) == K[i][j];
        }
    }
    return true;
}

} // namespace pivora
