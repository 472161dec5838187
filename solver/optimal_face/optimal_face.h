// Every optimal corner of a linear program, in exact rational arithmetic: the
// vertices of the optimal face, each once however many bases it has, and the
// extreme rays of its unbounded directions, with a proof that the list is
// complete. The walk over alternative optima follows one path and may miss
// corners; this search leaves none out.
#pragma once

#include "solver/outcome.h"
#include "solver/rational/rational_problem.h"

#include <chrono>
#include <optional>
#include <vector>

namespace pivora {

// The search stops at the first limit it reaches.
struct FaceLimits {
    int vertices = 1000;
    std::chrono::milliseconds time{2000};
};

enum class FaceEnd {
    Complete,    // every vertex and every extreme ray is listed
    VertexLimit, // more vertices than the limit: the first `limit` are listed
    TimeLimit,   // the deadline came first: what was found by then is listed
    NoOptimum,   // the problem taken exactly has no optimum: nothing is listed
};

// A point or a direction in the layout of the solution table's quantities
// 1..n+m, counted from 0: x1..xn, then the slacks y1..ym (b_i - a_i.x for
// "<=", a_i.x - b_i for ">=", 0 for "=").
using FacePoint = Vector;

struct OptimalFace {
    FaceEnd end = FaceEnd::NoOptimum;
    mpq_class objective; // the optimum in the problem's sense, its constant included
    // Each vertex once, in the order found; the first is the start basis's
    // (when that basis is optimal for the problem taken exactly).
    std::vector<FacePoint> vertices;
    // Each extreme ray once, scaled so that its x are coprime integers. The
    // optimal face is the convex hull of the vertices plus every non-negative
    // combination of the rays.
    std::vector<FacePoint> rays;
    long basesExamined = 0; // the optimal bases the search stood on

    bool complete() const { return end == FaceEnd::Complete; }
};

// The optimal face of `problem`, searched from `start` (the basis of the
// walk's solution 1). Where `start` is not feasible and optimal for the
// problem taken exactly (its numbers rounded in 80 bits may have decided
// otherwise), the search starts from an optimal basis solved for anew.
OptimalFace EnumerateOptimalFace(const RationalProblem& problem, const BasisLabels& start, FaceLimits limits = {});

// The basic solution of `basis` in the same layout, exactly; none when its
// matrix is singular. Whether it is feasible or optimal is not asked.
std::optional<FacePoint> PointOfBasis(const RationalProblem& problem, const BasisLabels& basis);

} // namespace pivora
