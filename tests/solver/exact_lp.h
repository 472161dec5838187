// An exact reference for the randomized test: the same linear program solved
// in rational arithmetic, so that the outcome and the optimum it gives are
// the true ones. Independent of the solver under test: Chvatal's two-phase
// method (an auxiliary variable for feasibility) with Bland's rule on a
// fraction-free integer tableau.
#pragma once

#include <gmpxx.h>

#include "tests/solver/solver_fixtures.h"

namespace pivora::testing {

enum class ExactOutcome { Infeasible, Unbounded, Optimal };

struct ExactResult {
    ExactOutcome outcome;
    mpq_class optimum; // in the user's sense, constant term included
};

// The exact value of a finite long double.
mpq_class ExactValue(Extended v);

ExactResult SolveExactly(const LinearProgram& lp);

} // namespace pivora::testing
