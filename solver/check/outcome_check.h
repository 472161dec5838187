// Checks the outcome of a run against the problem it was given, not against
// the tableau that produced it: rounding in the tableau can hide a wrong
// basis, but the problem itself cannot.
#pragma once

#include "solver/outcome.h"
#include "solver/problem.h"
#include "solver/tableau.h"

namespace pivora {

// Every deviation below is measured against the sum of the magnitudes of the
// terms that made it (|b_i| + sum |a_ij x_j| for a constraint, and so on),
// so the test means the same at every scale. A run whose basis is right
// differs from the exact values by its rounding (2^-64, 5.4e-20, per
// operation, carried through the steps) and by the exchange step's flush,
// which moves an entry by less than 1e-9 of its old value; measured over
// thousands of random problems that comes to about 1e-9 relative at most. A
// wrong basis, or a value wiped out by the flush, is off by 1e-3 relative or
// more. 1e-6 lies between, three orders of magnitude from each side.
inline constexpr Extended CheckTolerance = 1e-6L;

// An outcome that meets the checks below within this fraction of the scale
// of its terms is kept as it is, with no further proof. Between this and
// CheckTolerance lie both right outcomes carrying the rounding of an
// ill-conditioned basis and wrong ones carrying the flush: there, the bases
// decide (proof/outcome_proof.h).
inline constexpr Extended KeepTolerance = 1e-9L;

// The outcome of the run on P, which ended on tableau t, holds within
// KeepTolerance:
// - NSol >= 1: every recorded solution (its basis in the certificate) meets
//   every constraint with x >= 0, its recorded slacks and objective value
//   are the ones P gives, and the objective row of the final tableau t gives
//   dual-feasible prices (fitting P's columns within CheckTolerance) whose
//   objective equals the optimum;
// - NSol = 0: the proving row of t, rewritten through P, is a non-negative
//   combination of the constraints that no x >= 0 can meet;
// - NSol = -1: the basic solution of t is feasible, and the proving column
//   is a direction that stays feasible and raises the objective.
// Reads only; allocates nothing; leaves the floating-point status flags as
// it found them.
bool OutcomeHolds(const Problem& P, const Outcome& outcome, const Tableau& t);

// Every recorded solution meets P, as above, within `tolerance`, and lies on
// the constraints whose slacks are non-basic: for a run after the cycling
// guard, whose values are rewritten from their bases unless they already
// hold this tightly. Same care for the status flags.
bool SolutionsMeetProblem(const Problem& P, const Outcome& outcome, Extended tolerance);

// The parts of the check on their own, within CheckTolerance, for the stable
// method to test a proof before it ends on it. Same conditions as above,
// same care for the status flags.
bool RowProvesInfeasibility(const Problem& P, const Tableau& t, const Certificate& certificate, int r);
bool ColumnProvesUnboundedness(const Problem& P, const Tableau& t, int s);

} // namespace pivora
