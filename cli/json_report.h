// The outcome as one JSON object, for scripts:
// {"status": "optimal" | "infeasible" | "unbounded", "objective": number (optimal only),
//  "solutions": [{"x": {name: value}, "slack": {row: value},
//                 "reduced_cost": {name: value}, "shadow_price": {row: value}}, ...]}
#pragma once

#include "cli/model_solution.h"

#include <string>
#include <vector>

namespace pivora {

// The signed figures of one solution that the solution table does not carry:
// the shadow prices of equality rows and the reduced costs of fixed columns.
// Indexed like the model's rows and columns; other entries are not read.
struct EqualityDuals {
    std::vector<Extended> rowPrice;
    std::vector<Extended> columnCost;
};

// Reduced cost: the objective's change per unit increase of the column.
// Shadow price: the objective's change per unit increase of the bound the row
// rests on. Both 0 for basic quantities.
Extended SignedFigure(const ModelFigure<Extended>& f, bool maximize);

// moreMembers (", \"name\": value") closes the object.
std::string JsonReport(const LpModel& model, int NSol, Extended objective,
                       const std::vector<ModelSolution<Extended>>& solutions, const std::vector<EqualityDuals>& duals,
                       const std::string& moreMembers);

// text as a JSON string, quoted and escaped. Well-formed UTF-8 passes as it
// is; each byte that is not part of it is written \u00XX, the character of
// its value (as Latin-1 reads it), so that the JSON is always valid.
std::string JsonString(const std::string& text);

// Whether text is well-formed UTF-8.
bool IsUtf8(const std::string& text);

// An Extended with enough digits (21) to read back the same Extended.
std::string JsonNumber(Extended v);

} // namespace pivora
