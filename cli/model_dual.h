// The dual of a model as the solver solves it (every variable >= 0, each row
// "<=", ">=" or "="): one variable per solver row, named by its row (a
// range's side, a column's upper bound), one constraint per solver variable,
// named by its column; its solution from solution 1's basis, in 80 bits or,
// with --exact, in rational arithmetic on the file's decimals.
#pragma once

#include "core/dual_problem.h"
#include "core/model/convert_model.h"
#include "solver/outcome.h"

#include <string>

namespace pivora {

struct DualRequest {
    bool fractions = false; // the numbers as fractions of the file's decimals
    bool exact = false;     // the solution too
    int digits = 10;
};

DualContent ModelDual(Edition edition, const LpModel& model, const SolverForm& form, const Outcome& outcome,
                      const DualRequest& request);

// ", \"dual\": {...}": "objective", "variables" {row: u}, "surplus" {column:
// v} as numbers; with exact, "exact" holds the same as fractions "p/q". For
// no optimum only "status".
std::string DualJson(const LpModel& model, const SolverForm& form, const Outcome& outcome, bool exact);

} // namespace pivora
