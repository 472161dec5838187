// What a basis of the run says in the plane, proven in rational arithmetic
// on the problem as typed: the ray along which an unbounded objective grows,
// the rays of optimal solutions, and the constraints of the proof that there
// is no solution.
#pragma once

#include "core/picture/plane.h"
#include "core/solve_records.h"

#include <optional>
#include <vector>

namespace pivora {

// Points p + t d, t >= 0, all feasible.
struct PlaneRay {
    PlanePoint from;
    PlanePoint direction;
};

// Constraints that cannot hold together: rows (0..m-1) and the bounds.
struct ConflictSet {
    std::vector<int> rows;
    bool x1Bound = false;
    bool x2Bound = false;
};

// No feasible solution: the rows and bounds whose multipliers in the proving
// row of the final basis are not 0 (a Farkas certificate's support); none
// where the run names no proving row or its basis is singular.
std::optional<ConflictSet> ProofRows(const SolveRecords& records);

// Unbounded: from the final basic solution along the column that no row
// limits.
std::optional<PlaneRay> UnboundedRay(const SolveRecords& records);

// An optimum: at solution 1 and at the last, each column the walk could take
// (objective entry exactly 0) that no row limits and that moves x1 or x2.
std::vector<PlaneRay> OptimalRays(const SolveRecords& records);

} // namespace pivora
