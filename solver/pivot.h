// The exchange step: swaps the basic variable of row r with the non-basic
// variable of column s and rewrites the tableau to match.
#pragma once

#include "solver/tableau.h"

namespace pivora {

// A new entry smaller than this fraction of the old one is cancellation
// residue and becomes exactly 0.
inline constexpr Extended FlushTolerance = 1e-9L;

// The caller guarantees T[r][s] != 0. Throws ArithmeticFault if the step
// overflowed or was invalid.
void Pivot(Tableau& t, int r, int s);

} // namespace pivora
