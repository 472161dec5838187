/*
 * Geometry of lines and half planes in two variables, for finding what a problem looks like and
 * cutting it to the unit square. ConstraintsOf turns the rows and the two bounds into scaled
 * constraints, from which Corners and AxisPoints find places in the plane. SquareRange is the
 * common cutting step for lines and rays. RegionInSquare expects constraints already converted to
 * square coordinates and clips either a polygon or, with an equality, a segment. Nothing is kept
 * between calls.
 */
#include "core/picture/plane.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pivora {
namespace {

// Points this close, relative to their size, lie on a line or a side.
constexpr Extended Tolerance = 1e-9L;
constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();

Extended Dot(const PlaneConstraint& c, PlanePoint p)
{
    return c.a1 * p.x1 + c.a2 * p.x2;
}

// How far off a point may lie and still be on c's line or side.
Extended Slack(const PlaneConstraint& c, PlanePoint p)
{
    // The allowance grows with the coefficients and the point, as rounding errors do. For x1 + x2
    // <= 4 at (2, 2) it is 1e-9 * (2 * 4 + 4) = 1.2e-8.
    return Tolerance * ((std::fabs(c.a1) + std::fabs(c.a2)) * (std::fabs(p.x1) + std::fabs(p.x2)) + std::fabs(c.b));
}

PlaneConstraint Scaled(Extended a1, Extended a2, Extended b, Relation relation, int row)
{
    const Extended largest = std::max(std::fabs(a1), std::fabs(a2));
    if (largest == 0 || !std::isfinite(largest))
        return {a1, a2, b, relation, row};
    // Scaling by a power of two keeps the digits exact and, being positive, the relation. For 12
    // x1 + 5 x2 <= 60, ilogb gives 3 and the row becomes 1.5, 0.625 and 7.5. With tiny
    // coefficients b can overflow to infinity, which Holds and LineInSquare test for.
    const int shift = -std::ilogb(largest);
    return {std::ldexp(a1, shift), std::ldexp(a2, shift), std::ldexp(b, shift), relation, row};
}

PlanePoint Along(PlanePoint p, PlanePoint d, Extended t)
{
    return {p.x1 + t * d.x1, p.x2 + t * d.x2};
}

// The point of c's line nearest the origin, and the line's direction.
PlanePoint Foot(const PlaneConstraint& c)
{
    // Needs a coefficient other than 0, or it divides by 0. For 3 x1 + 4 x2 = 25, t is 1 and the
    // foot (3, 4).
    const Extended t = c.b / (c.a1 * c.a1 + c.a2 * c.a2);
    return {c.a1 * t, c.a2 * t};
}

PlanePoint DirectionOf(const PlaneConstraint& c)
{
    return {-c.a2, c.a1};
}

bool IsFinite(PlanePoint p)
{
    return std::isfinite(p.x1) && std::isfinite(p.x2);
}

void AddOnce(std::vector<PlanePoint>& points, PlanePoint p)
{
    // Only exactly equal points count as the same; points that differ by rounding are both kept.
    if (IsFinite(p) && std::find(points.begin(), points.end(), p) == points.end())
        points.push_back(p);
}

// Where the lines of c and d cross; none where they are parallel.
std::optional<PlanePoint> Crossing(const PlaneConstraint& c, const PlaneConstraint& d)
{
    // Cramer's rule. Only a determinant of exactly 0 counts as parallel, so nearly parallel lines
    // may cross very far away, and Corners tests the result for being finite.
    const Extended det = c.a1 * d.a2 - c.a2 * d.a1;
    if (det == 0)
        return std::nullopt;
    return PlanePoint{(c.b * d.a2 - c.a2 * d.b) / det, (c.a1 * d.b - c.b * d.a1) / det};
}

// The excess of c along the segment from a to b, as gA + s (gB - gA) for s
// in [0, 1], with the side an equality's excess takes.
struct ExcessLine {
    Extended atStart;
    Extended change;
    Extended slack;
};

ExcessLine ExcessAlong(const PlaneConstraint& c, PlanePoint a, PlanePoint b)
{
    // An equality keeps its signed excess here, unlike in PlaneConstraint::Excess, because the
    // crossing is found from the change of sign.
    const Extended sign = c.relation == Relation::AtLeast ? -1 : 1;
    const Extended start = sign * (Dot(c, a) - c.b);
    const Extended end = sign * (Dot(c, b) - c.b);
    return {start, end - start, std::max(Slack(c, a), Slack(c, b))};
}

// Narrows [from, to] to the part of the segment where c holds: its ends
// where the line crosses c's (an equality's crossing alone), with the
// tolerance deciding only whether a line parallel to c, or a crossing just
// beyond an end, still counts.
bool Narrow(const PlaneConstraint& c, PlanePoint a, PlanePoint b, ParameterRange& range)
{
    const ExcessLine g = ExcessAlong(c, a, b);
    // Along a parallel segment the excess hardly changes, so c holds on all of it or nowhere.
    // Deciding that here also avoids dividing by a change near 0.
    if (std::fabs(g.change) <= g.slack)
        return c.relation == Relation::Equal ? std::fabs(g.atStart) <= g.slack : g.atStart <= g.slack;
    // Where the excess reaches 0. For x1 <= 0.25 on the segment from (0, 0.5) to (1, 0.5) it
    // starts at -0.25 and changes by 1, so root is 0.25 and the range becomes [0, 0.25].
    const Extended root = -g.atStart / g.change;
    const Extended give = g.slack / std::fabs(g.change);
    if (c.relation == Relation::Equal) {
        if (root < range.from - give || root > range.to + give)
            return false;
        // The range shrinks to one point, which later constraints can only accept or refuse.
        range.from = range.to = std::clamp(root, range.from, range.to);
        return true;
    }
    if (g.change > 0)
        range.to = std::min(range.to, root);
    else
        range.from = std::max(range.from, root);
    if (range.from <= range.to)
        return true;
    if (range.from > range.to + give)
        return false;
    // The ends have crossed by no more than the tolerance, so a single point is kept to restore
    // from <= to.
    range.to = range.from;
    return true;
}

// The polygon's part on the allowed side of c, by its excess at the corners.
std::vector<PlanePoint> Clipped(const std::vector<PlanePoint>& polygon, const PlaneConstraint& c)
{
    std::vector<PlanePoint> kept;
    const size_t size = polygon.size();
    for (size_t k = 0; k < size; ++k) {
        const PlanePoint p = polygon[k];
        const PlanePoint q = polygon[(k + 1) % size];
        const Extended gp = c.Excess(p);
        const Extended gq = c.Excess(q);
        if (gp <= 0)
            AddOnce(kept, p);
        // Both signs must be strict: a corner exactly on the line is kept above and must not yield
        // a crossing as well. Cutting the unit square by x1 <= 0.5 keeps (0, 0) and (0, 1) and
        // adds (0.5, 0) and (0.5, 1).
        if ((gp < 0 && gq > 0) || (gp > 0 && gq < 0)) {
            const Extended t = gp / (gp - gq);
            AddOnce(kept, {p.x1 + t * (q.x1 - p.x1), p.x2 + t * (q.x2 - p.x2)});
        }
    }
    return kept;
}

std::vector<PlanePoint> PolygonInSquare(const std::vector<PlaneConstraint>& constraints)
{
    // The corners run round the square in order, and clipping keeps that order, so the result can
    // be drawn as an outline.
    std::vector<PlanePoint> polygon{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const PlaneConstraint& c : constraints) {
        if (c.HasLine())
            polygon = Clipped(polygon, c);
    }
    return polygon;
}

// On an equality's line: the segment inside the square where every other
// constraint holds.
std::vector<PlanePoint> SegmentInSquare(const std::vector<PlaneConstraint>& constraints, const PlaneConstraint& line)
{
    const std::optional<PlaneSegment> inside = LineInSquare(line);
    if (!inside)
        return {};
    const PlanePoint a = inside->from;
    const PlanePoint b = inside->to;
    ParameterRange range{0, 1};
    for (const PlaneConstraint& c : constraints) {
        // The line itself is recognised by its address, so it must be an element of constraints
        // and not a copy. A second equality still narrows the range.
        if (&c != &line && c.HasLine() && !Narrow(c, a, b, range))
            return {};
    }
    const PlanePoint d{b.x1 - a.x1, b.x2 - a.x2};
    const PlanePoint from = Along(a, d, range.from);
    const PlanePoint to = Along(a, d, range.to);
    if (from == to)
        return {from};
    return {from, to};
}

} // namespace

Extended PlaneConstraint::Excess(PlanePoint p) const
{
    const Extended over = Dot(*this, p) - b;
    switch (relation) {
    case Relation::AtMost:
        return over;
    case Relation::AtLeast:
        return -over;
    case Relation::Equal:
        break;
    }
    return std::fabs(over);
}

// An infinite b is settled first, because Slack would be infinite too and the comparison below
// would accept every finite point.
bool PlaneConstraint::Holds(PlanePoint p) const
{
    // A side beyond every number: all of the plane, or none of it.
    if (!std::isfinite(b))
        return relation == Relation::AtMost ? b > 0 : relation == Relation::AtLeast ? b < 0 : false;
    return Excess(p) <= Slack(*this, p);
}

std::vector<PlaneConstraint> ConstraintsOf(const Problem& P)
{
    std::vector<PlaneConstraint> constraints;
    for (int i = 0; i < P.m(); ++i)
        constraints.push_back(Scaled(P[i][0], P[i][1], P[i][2], P.RelationOf(i), i));
    // The bounds follow the rows, so constraint i is row i for every i below m.
    constraints.push_back({1, 0, 0, Relation::AtLeast, PlaneConstraint::X1Bound});
    constraints.push_back({0, 1, 0, Relation::AtLeast, PlaneConstraint::X2Bound});
    return constraints;
}

bool Feasible(const std::vector<PlaneConstraint>& constraints, PlanePoint p)
{
    return std::all_of(constraints.begin(), constraints.end(), [p](const PlaneConstraint& c) { return c.Holds(p); });
}

std::vector<PlanePoint> Corners(const std::vector<PlaneConstraint>& constraints)
{
    std::vector<PlanePoint> corners;
    for (size_t i = 0; i < constraints.size(); ++i) {
        for (size_t j = i + 1; j < constraints.size(); ++j) {
            const std::optional<PlanePoint> p = Crossing(constraints[i], constraints[j]);
            // The test allows for Slack, since a rounded crossing may lie slightly off its own two
            // lines.
            if (p && IsFinite(*p) && Feasible(constraints, *p))
                AddOnce(corners, *p);
        }
    }
    return corners;
}

std::vector<PlanePoint> AxisPoints(const std::vector<PlaneConstraint>& constraints)
{
    std::vector<PlanePoint> points;
    for (const PlaneConstraint& c : constraints) {
        if (c.row < 0 || !c.HasLine())
            continue;
        const size_t before = points.size();
        if (c.a1 != 0 && c.b / c.a1 >= 0)
            AddOnce(points, {c.b / c.a1, 0});
        if (c.a2 != 0 && c.b / c.a2 >= 0)
            AddOnce(points, {0, c.b / c.a2});
        // A line that adds no crossing with a nonnegative half axis is represented by its point
        // nearest the origin: x1 + x2 = -2 gives (-1, -1).
        if (points.size() == before)
            AddOnce(points, Foot(c));
    }
    return points;
}

// Intersects the given range with the parameters at which each coordinate lies in [0, 1]. From
// (0.5, 0.5) along (1, -1), both coordinates allow [-0.5, 0.5], so a ray starting with [0,
// infinity] keeps [0, 0.5].
std::optional<ParameterRange> SquareRange(PlanePoint p, PlanePoint d, ParameterRange range)
{
    const Extended start[2] = {p.x1, p.x2};
    const Extended step[2] = {d.x1, d.x2};
    for (int k = 0; k < 2; ++k) {
        // A coordinate that never changes sets no limit if it lies within the square and rules
        // everything out if not; dividing by its step is avoided.
        if (step[k] == 0) {
            if (start[k] < 0 || start[k] > 1)
                return std::nullopt;
            continue;
        }
        Extended enter = -start[k] / step[k];
        Extended leave = (1 - start[k]) / step[k];
        if (enter > leave)
            std::swap(enter, leave);
        range.from = std::max(range.from, enter);
        range.to = std::min(range.to, leave);
    }
    // The negation also refuses a range with NaN ends.
    if (!(range.from <= range.to))
        return std::nullopt;
    return range;
}

std::optional<PlaneSegment> LineInSquare(const PlaneConstraint& c)
{
    if (!c.HasLine() || !std::isfinite(c.b))
        return std::nullopt;
    const PlanePoint foot = Foot(c);
    const PlanePoint d = DirectionOf(c);
    const std::optional<ParameterRange> range = SquareRange(foot, d, {-Infinity, Infinity});
    if (!range)
        return std::nullopt;
    PlaneSegment segment{Along(foot, d, range->from), Along(foot, d, range->to)};
    // Orders the ends from left to right, or upwards on a vertical line, so the result does not
    // depend on the signs of the coefficients.
    if (segment.to.x1 < segment.from.x1 || (segment.to.x1 == segment.from.x1 && segment.to.x2 < segment.from.x2))
        std::swap(segment.from, segment.to);
    return segment;
}

std::vector<PlanePoint> RegionInSquare(const std::vector<PlaneConstraint>& constraints)
{
    for (const PlaneConstraint& c : constraints) {
        // Without a line the left side is 0 everywhere, so testing one point decides for the whole
        // plane.
        if (!c.HasLine() && !c.Holds({0, 0}))
            return {};
    }
    for (const PlaneConstraint& c : constraints) {
        if (c.HasLine() && c.relation == Relation::Equal)
            return SegmentInSquare(constraints, c);
    }
    return PolygonInSquare(constraints);
}

} // namespace pivora
