// Which row and which column each phase of the run exchanges next. Every
// search runs upward from index 0 and keeps the first of equal candidates, so
// on ties the lowest row or column wins. Each returns -1 when nothing
// qualifies.
#pragma once

#include "solver/exchange/tableau.h"

namespace pivora {

// In the ratio tests this number stands for "no limiting row yet"; a ratio
// this large or larger never counts.
inline constexpr Extended NoLimitingRow = 1.7E308L;

// Equality phase: the lowest row whose basic variable is an equality's slack.
int LowestEqualityRow(const Tableau& t);
// Equality phase: the lowest eligible column with a non-zero entry in row r.
int LowestNonZeroColumn(const Tableau& t, int r);

// Phase 1: the lowest row whose constant is negative.
int LowestInfeasibleRow(const Tableau& t);
// Phase 1: the lowest eligible column with a positive entry in row r.
int LowestRaisingColumn(const Tableau& t, int r);

// Phase 2: the eligible column with the largest positive objective entry.
int LargestObjectiveColumn(const Tableau& t);

// Phase 2 and the walk: among the rows with a negative entry in column s, the
// one with the smallest |T[i][n] / T[i][s]|. Throws ArithmeticFault if a
// quotient overflows.
int RatioTestRow(const Tableau& t, int s);

} // namespace pivora
