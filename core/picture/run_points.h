// The points of a run with two variables: the basic solution of each
// tableau its exchange steps went through, in order, and the optimal
// solutions it recorded.
#pragma once

#include "core/picture/plane.h"
#include "core/solve_records.h"

#include <vector>

namespace pivora {

// The basic solution after `stepsDone` exchange steps (0: the starting
// tableau), and whether it keeps every constraint: phase 1 and the equality
// phase pass through basic solutions that do not.
struct StepPoint {
    PlanePoint at;
    int stepsDone = 0;
    bool feasible = true;
};

// The run's own tableaus, replayed: the starting tableau and one after each
// step the steps' text shows (none the cycling guard chose).
std::vector<StepPoint> StepPoints(const Problem& P, const SolveRun& run);

// The recorded optimal solutions 1..NSol, as the report shows them.
std::vector<PlanePoint> OptimalPoints(const SolveRecords& records);

} // namespace pivora
