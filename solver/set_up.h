// The tableau of a problem as the run starts from it: every slack basic, the
// objective in maximising form, x1..xn on the columns.
#pragma once

#include "solver/problem.h"
#include "solver/tableau.h"

namespace pivora {

// Builds the tableau of P.
void SetUp(Tableau& t, const Problem& P);

} // namespace pivora
