#include "solver/exchange/pivot.h"

#include <cmath>

#include "solver/floating_point.h"

namespace pivora {
namespace {

// Every entry of the pivot row, pivot and constant included, becomes (-T)/p.
void DividePivotRow(Tableau& t, int r, Extended p)
{
    for (int j = 0; j <= t.n; ++j) {
        t.T[r][j] = (-t.T[r][j]) / p;
    }
}

// The exchange step's flush: a result below FlushTolerance of the old entry is
// residue of a cancellation and becomes exactly 0. An old entry of 0 keeps
// whatever comes out, however small.
struct FlushAgainstOld {
    static Extended Apply(Extended old, Extended product, Extended updated)
    {
        (void)product;
        return std::fabs(updated) < FlushTolerance * std::fabs(old) ? 0 : updated;
    }
};

// The stable re-solve's clean-up: residue is judged against both terms.
struct FlushAgainstTerms {
    static Extended Apply(Extended old, Extended product, Extended updated)
    {
        return std::fabs(updated) <= ResidueTolerance * (std::fabs(old) + std::fabs(product)) ? 0 : updated;
    }
};

// Substitutes the entering variable into one other row, objective included.
// The product is rounded before the sum.
template <class Flush>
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
        t.T[i][j] = Flush::Apply(old, product, updated);
    }
}

// A row whose pivot-column entry is +-0 gains a product of 0 in every
// column: every entry keeps its value, and only a -0 can change, to +0 when
// the product is +0. So only its -0 entries are worked out, and signed zeros
// come out exactly as the full step leaves them. Sparse tableaus have many
// such rows.
template <class Flush>
void SubstituteIntoZeroFactorRow(Tableau& t, int i, int r, int s)
{
    const Extended factor = t.T[i][s];
    for (int j = 0; j <= t.n; ++j) {
        const Extended old = t.T[i][j];
        if (j != s && old == 0 && std::signbit(old)) {
            const Extended product = factor * t.T[r][j];
            t.T[i][j] = Flush::Apply(old, product, old + product);
        }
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

template <class Flush>
void PivotWith(Tableau& t, int r, int s)
{
    const Extended p = t.T[r][s];
    DividePivotRow(t, r, p);
    for (int i = 0; i <= t.m; ++i) {
        if (i == r) {
            continue;
        }
        if (t.T[i][s] == 0) {
            SubstituteIntoZeroFactorRow<Flush>(t, i, r, s);
        } else {
            SubstituteIntoRow<Flush>(t, i, r, s);
        }
    }
    DividePivotColumn(t, s, p);
    t.T[r][s] = 1 / p;
    SwapLabels(t, r, s);
    ThrowOnArithmeticFault();
}

} // namespace

void Pivot(Tableau& t, int r, int s)
{
    PivotWith<FlushAgainstOld>(t, r, s);
}

void StablePivot(Tableau& t, int r, int s)
{
    PivotWith<FlushAgainstTerms>(t, r, s);
}

} // namespace pivora
