// The greatest-rise rule, for the stable method: of the
// columns that raise a row, the one that raises it furthest in one exchange
// step. In phase 1 the row is the lowest infeasible one, and a step ends
// where a feasible row would turn infeasible or the row itself reaches 0;
// in phase 2 the row is the objective, and a step ends where a row would
// turn negative. The lowest-label rule enters the lowest label however
// little it gains, and on coefficients spread over hundreds of binary orders
// takes two to three times as many steps, each of them costly in many bits.
//
// Rises are estimated from binary exponents, to within a few orders: on such
// coefficients they differ by tens to hundreds of orders, and the estimate
// costs next to nothing beside the exchange step. The estimate only chooses
// the column; the ratio test that then chooses the row reads the tableau's
// own numbers.
//
// A column whose step would lift nothing (a row that limits it has the
// constant 0) is never chosen: where no column lifts the row the rule has no
// choice, and the lowest-label rule makes the step. So a run of steps that
// lift nothing, which any cycle is, is the lowest-label rule's, which never
// returns to a basis.
#pragma once

#include "solver/exchange/stable_tableau.h"

namespace pivora {

// The eligible column with a positive entry in `row` (0..m-1 in phase 1, m in
// phase 2) that lifts it furthest; a column no row limits (phase 2: the
// objective rises without limit) before any other; on equal estimates the
// lowest label. -1 where no column lifts the row.
int GreatestRiseColumn(const StableTableau& numbers, int row);

} // namespace pivora
