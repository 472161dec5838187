/*
 * Scatters a tableau's constants and objective row into one column of S by label.
 */
#include "solver/save_solution.h"

namespace pivora {

void SaveSolution(const Tableau& t, int sigma, TSolutions& S, int k)
{
    const int column = k - 1;
    for (int q = 0; q <= t.n + t.m; ++q) {
        S[q][column] = 0;
    }
    for (int i = 0; i < t.m; ++i) {
        S[QuantityOf(static_cast<int>(t.RowLabel(i)), t.n)][column] = t.T[i][t.n];
    }
    for (int j = 0; j < t.n; ++j) {
        S[QuantityOf(static_cast<int>(t.ColumnLabel(j)), t.n)][column] = t.T[t.m][j];
    }
    // Written last, so quantity 0 holds this value whatever the labels addressed.
    S[0][column] = static_cast<Extended>(sigma) * t.T[t.m][t.n];
}

} // namespace pivora
