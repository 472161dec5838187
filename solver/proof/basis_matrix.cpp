/*
 * Numbers the variables of a linear program and gathers the columns of one basis into a square
 * matrix. Build turns the tableau labels into variable numbers, fills K from them, and needs the
 * shifts of MatchingShifts before it can scale. When it returns false, the scaled matrix has not
 * been filled.
 */
#include "solver/proof/basis_matrix.h"

#include <cmath>

#include "solver/proof/dyadic.h"
#include "solver/proof/matching_scaling.h"

namespace pivora {

ProblemEquations::ProblemEquations(const Problem& P) : P_(P), sigma_(P.Sigma())
{
}

Extended ProblemEquations::Entry(int i, int variable) const
{
    if (variable < n()) {
        return P_[i][variable];
    }
    return variable - n() == i ? Side(i) : 0;
}

Extended ProblemEquations::Price(int variable) const
{
    return variable < n() ? sigma_ * P_[m()][variable] : 0;
}

int ProblemEquations::VariableOf(int label, int equality) const
{
    if (label > 0) {
        return label - 1;
    }
    // With n = 3, label -2 gives 3 + 2 - 1 = 4, which is y2; label 0 with equality 1 gives 3,
    // which is y1.
    return n() + (label < 0 ? -label : equality) - 1;
}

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
    if (!MatchingShifts(K, m, rowShift, columnShift, rowOfColumn)) {
        return false;
    }
    for (int j = 0; j < m; ++j) {
        columnOfRow[rowOfColumn[j]] = j;
    }
    scaledExactly = true;
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            const long shift = rowShift[i] + columnShift[j];
            scaled[i][j] = TimesPowerOfTwo(K[i][j], shift);
            // Scaling back must return K's entry exactly; a bit lost to underflow shows up here as
            // a difference.
            scaledExactly = scaledExactly && TimesPowerOfTwo(scaled[i][j], -shift) == K[i][j];
        }
    }
    return true;
}

} // namespace pivora
