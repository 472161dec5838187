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

// A new entry within this fraction of the two terms that made it (the old
// entry and the product) is what rounding leaves of a cancellation to 0. The
// two terms carry at most a few roundings of 2^-64 (5.4e-20) each from this
// step, and the error that earlier steps left in them; 1e-15 leaves four
// orders of magnitude for that, and a genuine value is hardly ever that small
// against the terms it came from.
inline constexpr Extended ResidueTolerance = 1e-15L;

// The exchange step of the stable re-solve: as Pivot, but an entry counts as
// residue, and becomes exactly 0, only when it is within ResidueTolerance of
// the terms it was computed from. Pivot's flush at 1e-9 of the old entry
// also wipes out genuine values that are merely small against the terms
// they came from, and later steps build on the wrong 0.
void StablePivot(Tableau& t, int r, int s);

} // namespace pivora
