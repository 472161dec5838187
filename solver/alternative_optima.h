// The walk from the first optimum over neighbouring optimal bases: each step
// brings in a non-basic variable whose objective-row entry is exactly 0, so
// the optimum stays the same to the last bit, and records the basis reached.
#pragma once

#include "solver/records.h"
#include "solver/run_statistics.h"
#include "solver/tableau.h"

namespace pivora {

// Starts with solution 1 recorded (NSol = 1) and the tableau optimal. Ends
// when no candidate column is left, the chosen column is unbounded, the new
// solution repeats solution 1 (which is then dropped), or 50 are recorded.
void WalkAlternativeOptima(Tableau& t, int sigma, TSolutions& S, int& NSol, RunStatistics& statistics);

} // namespace pivora
