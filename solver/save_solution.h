// Records the basic solution of a tableau as one column of the solution table.
#pragma once

#include "solver/records.h"
#include "solver/tableau.h"

namespace pivora {

// Writes quantities 0..n+m of solution k (column k-1): basic variables get
// their value, non-basic ones the objective-row entry of their column, and
// quantity 0 the objective value in the user's sense (sigma is +1 to
// maximise, -1 to minimise).
void SaveSolution(const Tableau& t, int sigma, TSolutions& S, int k);

} // namespace pivora
