#include "solver/exchange/set_up.h"

namespace pivora {
namespace {

// A relation code or sense flag is read by its sign alone: > 0 is ">=" or
// maximise; anything else, whatever its size, is "<=" or minimise (and an
// exact 0 in a constraint row is "=").
int SignOf(Extended flag)
{
    return flag > 0 ? 1 : -1;
}

// Constraint row i, written so that its basic variable is the slack:
// b - a.x for "<=" and "=", a.x - b for ">=". An equality's slack carries
// label 0 and has to leave the basis.
void CopyConstraintRow(Tableau& t, const TProblem& P, int i)
{
    const int n = t.n;
    const Extended code = P[i][n + 1];
    const bool atLeast = code > 0;
    for (int j = 0; j < n; ++j) {
        t.T[i][j] = atLeast ? P[i][j] : -P[i][j];
    }
    t.T[i][n] = atLeast ? -P[i][n] : P[i][n];
    t.RowLabel(i) = code == 0 ? 0 : -(i + 1);
}

} // namespace

int SetUp(Tableau& t, const TProblem& P, int m, int n)
{
    const int sigma = SignOf(P[m][n + 1]);
    t.m = m;
    t.n = n;
    for (int i = 0; i <= m + 1; ++i) {
        for (int j = 0; j <= n + 1; ++j) {
            t.T[i][j] = 0;
        }
    }
    for (int i = 0; i < m; ++i) {
        CopyConstraintRow(t, P, i);
    }
    for (int j = 0; j <= n; ++j) {
        t.T[m][j] = static_cast<Extended>(sigma) * P[m][j];
    }
    for (int j = 0; j < n; ++j) {
        t.ColumnLabel(j) = j + 1;
    }
    return sigma;
}

} // namespace pivora
