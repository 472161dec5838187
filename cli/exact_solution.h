// A recorded solution recomputed exactly from its basis: the basis system of
// the model in rational arithmetic (GMP), solved for the values and the
// duals, and checked to be feasible and optimal.
#pragma once

#include "cli/json_report.h"
#include "cli/model_solution.h"
#include "core/model/convert_model.h"
#include "core/model/rational_form.h"
#include "solver/outcome.h"

#include <gmpxx.h>

#include <string>

namespace pivora {

struct ExactSolution {
    bool proven = false;
    std::string reason; // when not proven: what fails
    mpq_class objective;
    ModelSolution<mpq_class> solution;
    // Indexed like the model's rows and columns: the shadow price of every
    // row and the reduced cost of every column, signed as the JSON report
    // signs them.
    std::vector<mpq_class> rowPrice;
    std::vector<mpq_class> columnCost;
};

ExactSolution SolveBasisExactly(const LpModel& model, const SolverForm& form, const BasisLabels& basis);

// The duals of a solution that the solution table does not carry, from the
// exact ones.
EqualityDuals UnrecordedDuals(const ExactSolution& exact);

} // namespace pivora
