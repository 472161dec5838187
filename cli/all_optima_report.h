// Every optimal corner of a model's optimum, in the model's terms: each
// vertex of the optimal face with the value of every column and the slack of
// every row, the report's solutions marked, and the face's unbounded
// directions; as report lines and as the JSON member "all_optima".
#pragma once

#include "core/all_optima.h"
#include "core/model/convert_model.h"
#include "solver/outcome.h"

#include <string>
#include <vector>

namespace pivora {

// The face in the model's layout: a point's columns, then its rows (0 for a
// row that constrains nothing), each vertex a corner of the model's own
// optimal face.
struct ModelFace {
    OptimalFace face;
    std::vector<std::optional<FacePoint>> reportPoints; // the report's solutions, in its order
    std::vector<bool> presentRows;                      // the rows that constrain something
    // A face that holds whole lines (along free columns) has no corners: it
    // is this point of it plus the directions.
    std::optional<FacePoint> linePoint;
};

// The optimal face of the run's optimum (NSol >= 1), searched in the file's
// decimals as written.
ModelFace ModelOptimalFace(const LpModel& model, const SolverForm& form, int NSol, const Certificate& certificate);

// The columns and, with `slacks`, the rows by their names; values in number
// text with `digits` digits, or as exact fractions.
FaceListing ModelFaceListing(const LpModel& model, const ModelFace& face, int digits, bool exact, bool slacks);

// ", \"all_optima\": {\"vertices\", \"rays\", \"complete\"}" (and
// "stopped_by" when not complete), or null without an optimum (no face);
// values as numbers or, exact, as fraction strings.
std::string AllOptimaJson(const LpModel& model, const ModelFace* face, bool exact);

} // namespace pivora
