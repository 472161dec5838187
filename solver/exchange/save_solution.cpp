#include "solver/exchange/save_solution.h"

namespace pivora {
namespace {

// xj is quantity j and yi quantity n+i; label 0 (an equality's slack) names
// quantity 0, which the objective value overwrites last.
int QuantityOf(Extended label, int n)
{
    const int L = static_cast<int>(label);
    return L >= 0 ? L : n - L;
}

} // namespace

void SaveSolution(const Tableau& t, int sigma, TSolutions& S, int k)
{
    const int column = k - 1;
    for (int q = 0; q <= t.n + t.m; ++q) {
        S[q][column] = 0;
    }
    for (int i = 0; i < t.m; ++i) {
        S[QuantityOf(t.RowLabel(i), t.n)][column] = t.T[i][t.n];
    }
    for (int j = 0; j < t.n; ++j) {
        S[QuantityOf(t.ColumnLabel(j), t.n)][column] = t.T[t.m][j];
    }
    S[0][column] = static_cast<Extended>(sigma) * t.T[t.m][t.n];
}

} // namespace pivora
