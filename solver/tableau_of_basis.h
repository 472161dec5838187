// The tableau of a basis made from the problem: the set-up, then the exchange
// steps that bring in the basis's variables; and whether a tableau's values
// still meet the problem. A run whose tableau has gathered the rounding and
// the flushes of hundreds of steps goes on from the same basis on entries
// only a few steps old, and a view shows the tableau of any basis a run
// recorded.
#pragma once

#include "solver/outcome.h"
#include "solver/problem.h"
#include "solver/tableau.h"

namespace pivora {

// The exchange step that moves toward the basis.
using ExchangeStepOn = void (*)(Tableau& t, int r, int s);

// Sets up t from P and moves it to `basis` by `exchange`: an equality whose
// slack is basic there (one the run found redundant) becomes an ordinary
// row, then each basic variable of the basis not yet basic enters in place
// of a row whose variable is not basic in it, the largest entry of its column
// first. equalityOfColumn gets, for every column labelled 0, the constraint
// (1..m) whose slack it holds, and 0 for the other columns. False when the
// steps cannot reach the basis (a label it does not know, or a singular
// basis); t is then left part of the way.
bool MoveToBasis(const Problem& P, const BasisLabels& basis, ExchangeStepOn exchange, Tableau& t,
                 int* equalityOfColumn);

// The row of t whose basic variable has `label`; -1 if it is not basic.
int BasicRow(const Tableau& t, int label);
// The column of t whose non-basic variable has `label`, the slack of an
// equality found by equalityOfColumn (as filled by MoveToBasis); -1 if it is
// basic.
int NonBasicColumn(const Tableau& t, const int* equalityOfColumn, int label);

// Whether the basic values of t meet P within `tolerance` of the terms that
// make each constraint: the slack that P gives at the basic solution's x
// against the tableau's (its basic value, or 0 when non-basic). Not where the
// arithmetic overflowed; leaves the floating-point status flags as it found
// them.
bool BasicValuesMeetProblem(const Problem& P, const Tableau& t, Extended tolerance);

} // namespace pivora
