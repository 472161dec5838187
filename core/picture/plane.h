// The plane of a problem with two variables: its constraints as lines and
// half-planes, the corners of its feasible region, where the lines meet the
// axes, and the parts of lines and region inside a square. Drawing needs no
// exactness: points on a line or a side are judged within a relative
// tolerance, so that a corner where three lines meet counts once for each.
#pragma once

#include "solver/problem.h"

#include <optional>
#include <vector>

namespace pivora {

struct PlanePoint {
    Extended x1 = 0;
    Extended x2 = 0;

    bool operator==(const PlanePoint&) const = default;
};

// a1 x1 + a2 x2 (relation) b. `row` is the constraint's row 0..m-1, or one
// of the bounds.
struct PlaneConstraint {
    static constexpr int X1Bound = -1; // x1 >= 0
    static constexpr int X2Bound = -2; // x2 >= 0

    Extended a1 = 0;
    Extended a2 = 0;
    Extended b = 0;
    Relation relation = Relation::AtMost;
    int row = 0;

    bool HasLine() const { return a1 != 0 || a2 != 0; }
    // a.p - b, its sign as the relation reads it: at most 0 where p lies on
    // the side allowed (for an equality, on the line).
    Extended Excess(PlanePoint p) const;
    bool Holds(PlanePoint p) const;
};

// The rows of P (m, n = 2), then x1 >= 0 and x2 >= 0. Each row is scaled by a
// power of two, so that its larger coefficient lies in [1, 2): the same
// line, with nothing to overflow in later products.
std::vector<PlaneConstraint> ConstraintsOf(const Problem& P);

bool Feasible(const std::vector<PlaneConstraint>& constraints, PlanePoint p);

// Every point where two of the lines cross and every constraint holds.
std::vector<PlanePoint> Corners(const std::vector<PlaneConstraint>& constraints);

// Where each row's line meets an axis at 0 or more; a line that meets
// neither there gives its point nearest the origin.
std::vector<PlanePoint> AxisPoints(const std::vector<PlaneConstraint>& constraints);

// The part [from, to] of the line p + t d, t in `range`, inside the square
// [0, 1] x [0, 1]; none where it misses the square.
struct ParameterRange {
    Extended from;
    Extended to;
};
std::optional<ParameterRange> SquareRange(PlanePoint p, PlanePoint d, ParameterRange range);

// The part of c's line inside the square [0, 1] x [0, 1], from its end of
// least x1 (then least x2); none where it misses the square.
struct PlaneSegment {
    PlanePoint from;
    PlanePoint to;
};
std::optional<PlaneSegment> LineInSquare(const PlaneConstraint& c);

// The points of the square where every constraint holds: a polygon (three or
// more corners, counter-clockwise), a segment (two) where an equality holds,
// a point (one), or none.
std::vector<PlanePoint> RegionInSquare(const std::vector<PlaneConstraint>& constraints);

} // namespace pivora
