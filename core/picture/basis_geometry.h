// What the run's bases say in the plane, in rational arithmetic on the
// problem as typed: the ray along which an unbounded objective improves, the
// constraints of the proof that there is no solution, and every corner and
// ray of the optimal face.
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

// Constraints that cannot hold together, drawn heavy: rows (0..m-1) and the
// bounds; the smallest such set, or those of a proof that they cannot.
struct ConflictingConstraints {
    std::vector<int> rows;
    bool x1Bound = false;
    bool x2Bound = false;
    bool smallest = false;
};

// No feasible solution: the smallest set of constraints that cannot hold
// together (core/conflict_report.h), searched from the run's final basis; the
// members of its proof where the search ended before the set was smallest;
// none where it found none in time.
std::optional<ConflictingConstraints> SmallestConflictOf(const SolveRecords& records);

// No feasible solution: the rows and bounds whose multipliers in the proving
// row of the final basis are not 0 (a Farkas certificate's support); none
// where the run names no proving row or its basis is singular.
std::optional<ConflictingConstraints> ProofRows(const SolveRecords& records);

// Unbounded: from the final basic solution along the column that no row
// limits.
std::optional<PlaneRay> UnboundedRay(const SolveRecords& records);

// Every corner of the optimal face and its rays, each ray from the corner
// where the face's edge along it starts (the corner least far along it).
struct OptimalSet {
    std::vector<PlanePoint> vertices;
    std::vector<PlaneRay> rays;
};

// The optimal face searched in rational arithmetic from solution 1's basis
// (solver/optimal_face); none without an optimum, or where the search did not
// end complete within its limits.
std::optional<OptimalSet> EveryOptimum(const SolveRecords& records);

} // namespace pivora
