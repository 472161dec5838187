// The window's problem as typed, in exact rational arithmetic: each cell's
// decimal as the user wrote it ("0.1" is 1/10), for the views that show exact
// fractions and prove in rationals.
#pragma once

#include "core/solve_records.h"
#include "solver/rational/rational_problem.h"

namespace pivora {

// The records' problem with every number the exact decimal of the text it was
// read from; where the records keep no texts, the exact value of each 80-bit
// number.
RationalProblem ExactProblemOf(const SolveRecords& records);

} // namespace pivora
