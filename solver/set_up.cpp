#include "solver/set_up.h"

namespace pivora {
namespace {

// Constraint row i, written so that its basic variable is the slack:
// b - a.x for "<=" and "=", a.x - b for ">=". An equality's slack carries
// label 0 and has to leave the basis.
void CopyConstraintRow(Tableau& t, const Problem& P, int i)
{
    const int n = t.n;
    const Relation relation = P.RelationOf(i);
    const bool atLeast = relation == Relation::AtLeast;
    for (int j = 0; j < n; ++j) {
        t.T[i][j] = atLeast ? P[i][j] : -P[i][j];
    }
    t.T[i][n] = atLeast ? -P[i][n] : P[i][n];
    t.RowLabel(i) = relation == Relation::Equal ? 0 : -(i + 1);
}

} // namespace

void SetUp(Tableau& t, const Problem& P)
{
    const int m = P.m();
    const int n = P.n();
    const int sigma = P.Sigma();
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
}

} // namespace pivora
