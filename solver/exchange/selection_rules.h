// Which row and which column each phase of the run exchanges next. Every
// search runs upward from index 0 and keeps the first of equal candidates, so
// on ties the lowest row or column wins. Each returns -1 when nothing
// qualifies.
#pragma once

#include "solver/tableau.h"

namespace pivora {

// In the ratio tests this number stands for "no limiting row yet"; a ratio
// this large or larger never counts.
inline constexpr Extended NoLimitingRow = 1.7E308L;

// Equality phase: the lowest row whose basic variable is an equality's slack.
int LowestEqualityRow(const Tableau& t);
// Equality phase: the lowest eligible column with a non-zero entry in row r.
int LowestNonZeroColumn(const Tableau& t, int r);

// Phase 1: the lowest eligible column with a positive entry in row r.
int LowestRaisingColumn(const Tableau& t, int r);

// The eligible column with the largest positive entry of `row`, a running
// maximum from 0 replaced only by a greater entry: phase 2 enters the largest
// objective entry, and the guarded phase 1 raises through the largest
// positive entry.
int LargestPositiveColumn(const Tableau& t, int row);

// The ratio test of phase 2 and of the walk, for any kind of number: among
// the m rows for which `isNegative` holds (their entry in the entering
// column is negative), the one with the smallest `ratioOf` (|constant /
// entry|), counted only below `limit`; on equal ratios the lowest row.
template <class Ratio, class IsNegative, class RatioOf>
int SmallestRatioRow(int m, const Ratio& limit, IsNegative isNegative, RatioOf ratioOf)
{
    Ratio smallest = limit;
    int r = -1;
    for (int i = 0; i < m; ++i) {
        if (isNegative(i)) {
            const Ratio ratio = ratioOf(i);
            if (ratio < smallest) {
                smallest = ratio;
                r = i;
            }
        }
    }
    return r;
}

// The ratio test on the Extended tableau, for column s, below NoLimitingRow.
// Throws ArithmeticFault if a quotient overflows.
int RatioTestRow(const Tableau& t, int s);

} // namespace pivora
