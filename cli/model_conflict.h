// Why a model has no feasible solution, in the model's terms: the smallest
// set of its rows (a range's side by itself) and bounds that cannot hold
// together, found on the solver's form of the file's decimals. A free
// column's two parts keep their bounds (they are no bounds of the model); a
// fixed column is held at its value.
#pragma once

#include "core/conflict_set.h"
#include "core/edition.h"
#include "core/model/convert_model.h"
#include "solver/outcome.h"

#include <string>
#include <vector>

namespace pivora {

struct ModelConflict {
    ConflictSet set;
    std::vector<std::string> members; // each member as written: "c1", "c1 >= 2", "x <= 4", "y >= 0"
    std::vector<std::string> names;   // the rows' names and the bounds as written, each once
};

// `finalBasis` is the run's, the search's start.
ModelConflict ConflictOfModel(const LpModel& model, const SolverForm& form, const BasisLabels& finalBasis);

// The section after the report.
std::vector<std::string> ModelConflictLines(Edition edition, const ModelConflict& conflict);

// ", \"conflict\": [names]"; an empty list where nothing was proven.
std::string ConflictJson(const ModelConflict& conflict);

} // namespace pivora
