// The tableau of a problem as the run starts from it: every slack basic, the
// objective in maximising form, x1..xn on the columns.
#pragma once

#include "solver/exchange/tableau.h"
#include "solver/records.h"

namespace pivora {

// Builds the tableau of P. Returns sigma, +1 to maximise and -1 to minimise.
int SetUp(Tableau& t, const TProblem& P, int m, int n);

} // namespace pivora
