#include "solver/pivot.h"

#include <cmath>

#include "solver/fp_faults.h"

namespace pivora {
namespace {

// Every entry of the pivot row, pivot and constant included, becomes (-T)/p.
void DividePivotRow(Tableau& t, int r, Extended p)
{
    for (int j = 0; j <= t.n; ++j) {
        t.T[r][j] = (-t.T[r][j]) / p;
    }
}

// Substitutes the entering variable into one other row, objective included.
// The product is rounded before the sum; a result below FlushTolerance of the
// old entry is residue of a cancellation and becomes exactly 0. An old entry
// of 0 keeps whatever comes out, however small.
void SubstituteIntoRow(Tableau& t, int i, int r, int s)
{
    const Extended factor = t.T[i][s];
    for (int j = 0; j <= t.n; ++j) {
        if (j == s) {
            continue;
        }
        const Extended old = t.T[i][j];
        const Extended product = factor * t.T[r][j];
        const Extended updated = old + product;
        t.T[i][j] = std::fabs(updated) < FlushTolerance * std::fabs(old) ? 0 : updated;
    }
}

void DividePivotColumn(Tableau& t, int s, Extended p)
{
    for (int i = 0; i <= t.m; ++i) {
        t.T[i][s] = t.T[i][s] / p;
    }
}

void SwapLabels(Tableau& t, int r, int s)
{
    const Extended rowLabel = t.RowLabel(r);
    t.RowLabel(r) = t.ColumnLabel(s);
    t.ColumnLabel(s) = rowLabel;
}

} // namespace

void Pivot(Tableau& t, int r, int s)
{
    const Extended p = t.T[r][s];
    DividePivotRow(t, r, p);
    for (int i = 0; i <= t.m; ++i) {
        if (i != r) {
            SubstituteIntoRow(t, i, r, s);
        }
    }
    DividePivotColumn(t, s, p);
    t.T[r][s] = 1 / p;
    SwapLabels(t, r, s);
    ThrowOnArithmeticFault();
}

} // namespace pivora
