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

// Step 3 on `count` rows with their pivot-column entries `factor`, over the
// columns [from, to): the product is rounded before the sum, and the sum
// goes through the flush. Every entry is one 80-bit load and one 80-bit
// store, each microcoded on x87 and together most of the step's time; three
// rows at a time load each pivot-row entry once for all three, which the
// register stack still holds with the three factors and the flush's
// tolerance. The factors are passed as values, and the loop is a call of its
// own, so that the compiler keeps them there: inlined, GCC moved one of them
// to memory and loaded it for every entry.
template <class Flush>
[[gnu::noinline]] void SubstituteIntoThreeRows(Extended* __restrict a, Extended* __restrict b, Extended* __restrict c,
                                               const Extended* __restrict pivotRow, Extended fa, Extended fb,
                                               Extended fc, int from, int to)
{
    for (int j = from; j < to; ++j) {
        const Extended p = pivotRow[j];
        const Extended oldA = a[j];
        const Extended productA = fa * p;
        a[j] = Flush::Apply(oldA, productA, oldA + productA);
        const Extended oldB = b[j];
        const Extended productB = fb * p;
        b[j] = Flush::Apply(oldB, productB, oldB + productB);
        const Extended oldC = c[j];
        const Extended productC = fc * p;
        c[j] = Flush::Apply(oldC, productC, oldC + productC);
    }
}

template <class Flush>
void SubstituteIntoOneRow(Extended* __restrict a, const Extended* __restrict pivotRow, Extended fa, int from, int to)
{
    for (int j = from; j < to; ++j) {
        const Extended old = a[j];
        const Extended product = fa * pivotRow[j];
        a[j] = Flush::Apply(old, product, old + product);
    }
}

// Every column but the pivot column: it is rewritten in step 4.
template <class Flush>
void SubstituteIntoThreeRows(Tableau& t, const int* rows, int r, int s)
{
    Extended* a = t.T[rows[0]];
    Extended* b = t.T[rows[1]];
    Extended* c = t.T[rows[2]];
    SubstituteIntoThreeRows<Flush>(a, b, c, t.T[r], a[s], b[s], c[s], 0, s);
    SubstituteIntoThreeRows<Flush>(a, b, c, t.T[r], a[s], b[s], c[s], s + 1, t.n + 1);
}

template <class Flush>
void SubstituteIntoOneRow(Tableau& t, int i, int r, int s)
{
    Extended* a = t.T[i];
    SubstituteIntoOneRow<Flush>(a, t.T[r], a[s], 0, s);
    SubstituteIntoOneRow<Flush>(a, t.T[r], a[s], s + 1, t.n + 1);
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

// Step 3 on every row but the pivot row, the objective row included. Each
// entry depends only on its own old value, its row's factor and the pivot
// row, so the rows may be taken in any grouping: three at a time, the rest
// one by one.
template <class Flush>
void SubstituteIntoOtherRows(Tableau& t, int r, int s)
{
    int rows[TableauSize];
    int count = 0;
    for (int i = 0; i <= t.m; ++i) {
        if (i == r) {
            continue;
        }
        if (t.T[i][s] == 0) {
            SubstituteIntoZeroFactorRow<Flush>(t, i, r, s);
        } else {
            rows[count++] = i;
        }
    }
    int k = 0;
    for (; k + 3 <= count; k += 3) {
        SubstituteIntoThreeRows<Flush>(t, rows + k, r, s);
    }
    for (; k < count; ++k) {
        SubstituteIntoOneRow<Flush>(t, rows[k], r, s);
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
    SubstituteIntoOtherRows<Flush>(t, r, s);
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
