#include "solver/exchange/pivot.h"

#include <cmath>

#include "solver/floating_point.h"

namespace pivora {
namespace {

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

// The new pivot row as the substitution reads it. Each entry is the x87
// unit's 80-bit load, which is microcoded and costs about as much as the
// entry's own load; three rows at a time share it.
struct ExtendedPivotRow {
    const Extended* entries;

    Extended operator[](int j) const { return entries[j]; }
};

// The same entries, each the exact sum of two doubles: a 64-bit significand
// splits into the double nearest to it and the remainder, which has at most
// 11 significant bits. Two 64-bit loads and an exact sum cost a third of the
// 80-bit load. Only for entries within double's range, and zeros.
struct SplitPivotRow {
    const double* high;
    const double* low;

    Extended operator[](int j) const { return static_cast<Extended>(high[j]) + static_cast<Extended>(low[j]); }
};

// The split of one entry; false when it lies beyond the range in which the
// remainder is a double (or is not finite). A zero splits into two zeros of
// its sign, whose sum keeps it.
bool Split(Extended entry, double& high, double& low)
{
    const Extended magnitude = std::fabs(entry);
    if (!(magnitude == 0 || (magnitude > 0x1p-1000L && magnitude < 0x1p1000L))) {
        return false;
    }
    high = static_cast<double>(entry);
    low = entry == 0 ? high : static_cast<double>(entry - high);
    return true;
}

// Step 3 on three rows with their pivot-column entries, over the columns
// [from, to): the product is rounded before the sum, and the sum goes through
// the flush. Every entry is one 80-bit load and one 80-bit store, both
// microcoded on x87 and together most of the step's time (measured, 9 of its
// 10 to 11 cycles per entry); each pivot-row entry is read once for all three
// rows, which the register stack still holds with the three factors and the
// flush's tolerance. The factors are passed as values, and the loop is a
// call of its own, so that the compiler keeps them there: inlined, GCC moved
// one of them to memory and loaded it for every entry.
template <class Flush, class PivotRow>
[[gnu::noinline]] void SubstituteIntoThreeRows(Extended* __restrict a, Extended* __restrict b, Extended* __restrict c,
                                               PivotRow pivotRow, Extended fa, Extended fb, Extended fc, int from,
                                               int to)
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

template <class Flush, class PivotRow>
void SubstituteIntoOneRow(Extended* __restrict a, PivotRow pivotRow, Extended fa, int from, int to)
{
    for (int j = from; j < to; ++j) {
        const Extended old = a[j];
        const Extended product = fa * pivotRow[j];
        a[j] = Flush::Apply(old, product, old + product);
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

// Step 3 on `count` rows with a non-zero pivot-column entry, every column but
// the pivot column (which step 4 rewrites). Each entry depends only on its
// own old value, its row's factor and the pivot row, so the rows may be taken
// in any grouping: three at a time, the rest one by one.
template <class Flush, class PivotRow>
void SubstituteIntoRows(Tableau& t, const int* rows, int count, PivotRow pivotRow, int s)
{
    const int end = t.n + 1;
    int k = 0;
    for (; k + 3 <= count; k += 3) {
        Extended* a = t.T[rows[k]];
        Extended* b = t.T[rows[k + 1]];
        Extended* c = t.T[rows[k + 2]];
        SubstituteIntoThreeRows<Flush>(a, b, c, pivotRow, a[s], b[s], c[s], 0, s);
        SubstituteIntoThreeRows<Flush>(a, b, c, pivotRow, a[s], b[s], c[s], s + 1, end);
    }
    for (; k < count; ++k) {
        Extended* a = t.T[rows[k]];
        SubstituteIntoOneRow<Flush>(a, pivotRow, a[s], 0, s);
        SubstituteIntoOneRow<Flush>(a, pivotRow, a[s], s + 1, end);
    }
}

// Step 2, every entry of the pivot row, pivot and constant included, becomes
// (-T)/p; then step 3 on every other row, the objective row included, from
// the split pivot row where every entry splits.
template <class Flush>
void DivideAndSubstitute(Tableau& t, int r, int s, Extended p)
{
    double high[TableauSize];
    double low[TableauSize];
    bool splits = true;
    for (int j = 0; j <= t.n; ++j) {
        t.T[r][j] = (-t.T[r][j]) / p;
        splits = splits && Split(t.T[r][j], high[j], low[j]);
    }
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
    if (splits) {
        SubstituteIntoRows<Flush>(t, rows, count, SplitPivotRow{high, low}, s);
    } else {
        SubstituteIntoRows<Flush>(t, rows, count, ExtendedPivotRow{t.T[r]}, s);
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
    DivideAndSubstitute<Flush>(t, r, s, p);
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
