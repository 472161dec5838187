// The exact method: the last resort when even the stable method's outcome
// fails its check. The phases run in exact rational arithmetic (GMP) on an
// ExactTableau kept beside the Extended one, so no rounding can give a wrong
// basis: equality slacks leave through the lowest non-zero entry, phase 1 and
// phase 2 follow the lowest-label rule (phase 1 keeping feasible rows
// feasible). The walk over alternative optima makes its usual moves, also
// exactly: the flush of Pivot could carry it off the feasible set on the
// very problems that come here. Each solution is rounded to Extended. This
// path allocates (GMP numbers live on the heap).
#pragma once

#include "solver/exchange/recording.h"
#include "solver/outcome.h"
#include "solver/problem.h"
#include "solver/tableau.h"

namespace pivora {

// How a run of the exact method ended: with its outcome, or short of it where
// it was asked to stop; and the exchange steps it took toward its start,
// before the phases, whose steps go to the run's log.
struct ExactRun {
    bool ended;
    int stepsTowardStart;
};

// Solves P on t, starting by moving toward `start` (the basis the stable
// method ended on), then by the phases and the walk. It ends from any
// basis: the lowest-label rule, in exact arithmetic, never returns to one.
ExactRun SolveExactly(const Problem& P, const BasisLabels& start, Tableau& t, Recording& run);

} // namespace pivora
