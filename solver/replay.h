// A recorded run, replayed: the tableaus that the largest-coefficient rule
// went through, made again from the problem by the solver's own set-up and
// exchange step in the recorded order, and the tableau of any basis a run
// recorded. What a view of a run reads of the solver; it needs nothing of
// how the Solve is made.
#pragma once

#include <functional>

#include "solver/outcome.h"
#include "solver/problem.h"
#include "solver/tableau.h"
#include "solver/tableau_of_basis.h"
#include "solver/trace.h"

namespace pivora {

// Calls `visit` with the starting tableau (steps done 0) and after each of
// the first `steps` recorded steps of the rule (up to those kept), in order.
// The tableaus are the run's own, bit for bit. An equality that no column
// could take shows as an ordinary row once the equality phase has passed its
// row, as the run relabelled it.
void ReplaySteps(const Problem& P, const Outcome& outcome, const Trace& trace, int steps,
                 const std::function<void(const Tableau& t, int stepsDone)>& visit);

// The tableau of `basis` for P, reached from the set-up by the exchange
// step, as MoveToBasis (tableau_of_basis.h) moves; BasicRow and
// NonBasicColumn find a variable in it. False also for an arithmetic fault on
// the way.
bool TableauOfBasis(const Problem& P, const BasisLabels& basis, Tableau& t, int* equalityOfColumn);

} // namespace pivora
