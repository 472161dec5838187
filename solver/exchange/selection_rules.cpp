/*
 * Scans a tableau it never changes for the next row or column to exchange, so repeating a search
 * gives the same answer until an exchange or relabelling alters the tableau.
 */
#include "solver/exchange/selection_rules.h"

#include <cmath>

#include "solver/floating_point.h"

namespace pivora {

int LowestEqualityRow(const Tableau& t)
{
    for (int i = 0; i < t.m; ++i) {
        // A redundant equality must be relabelled before the next search, or this scan stops at it
        // again.
        if (t.RowLabel(i) == 0) {
            return i;
        }
    }
    return -1;
}

int LowestNonZeroColumn(const Tableau& t, int r)
{
    for (int j = 0; j < t.n; ++j) {
        if (t.IsEligible(j) && t.T[r][j] != 0) {
            return j;
        }
    }
    return -1;
}

int LowestRaisingColumn(const Tableau& t, int r)
{
    for (int j = 0; j < t.n; ++j) {
        if (t.IsEligible(j) && t.T[r][j] > 0) {
            return j;
        }
    }
    return -1;
}

int LargestPositiveColumn(const Tableau& t, int row)
{
    Extended best = 0;
    int s = -1;
    for (int j = 0; j < t.n; ++j) {
        const Extended entry = t.T[row][j];
        // Entries 2, 5, -7, 5, all eligible, give column 1.
        if (t.IsEligible(j) && entry > best) {
            best = entry;
            s = j;
        }
    }
    return s;
}

int RatioTestRow(const Tableau& t, int s)
{
    // The quotient is rounded first, then made positive.
    return SmallestRatioRow(
        t.m, NoLimitingRow, [&](int i) { return t.T[i][s] < 0; },
        [&](int i) {
            // The filter admits only negative entries, so the divisor is never 0; constant 6 over
            // entry -2 gives -3, hence ratio 3.
            const Extended quotient = t.T[i][t.n] / t.T[i][s];
            ThrowOnArithmeticFault(quotient);
            return std::fabs(quotient);
        });
}

} // namespace pivora
