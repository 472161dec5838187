// The window of the plane a picture shows, chosen from the points that
// matter, and its ticks: every place is drawn as (u, v) in the square
// [0, 1] x [0, 1], u growing with x1 and v with x2.
#pragma once

#include "core/picture/plane.h"

#include <optional>
#include <string>
#include <vector>

namespace pivora {

class PlotBox {
public:
    PlotBox(Extended low1, Extended high1, Extended low2, Extended high2);

    Extended Low1() const { return low1_; }
    Extended High1() const { return high1_; }
    Extended Low2() const { return low2_; }
    Extended High2() const { return high2_; }

    PlanePoint ToSquare(PlanePoint p) const;
    // A direction of the plane as one in the square.
    PlanePoint DirectionToSquare(PlanePoint d) const;
    // The same line and side in the square's coordinates.
    PlaneConstraint ToSquare(const PlaneConstraint& c) const;
    bool Contains(PlanePoint p) const;

private:
    Extended low1_;
    Extended high1_;
    Extended low2_;
    Extended high2_;
};

struct BoxChoice {
    PlotBox box;
    // The points that matter span too many orders of magnitude for one
    // picture: the window holds the run's own, and the rest lies partly
    // beyond it.
    bool toScaleOnlyNear = false;
};

// A window around the run's points (its basic solutions, the origin among
// them) and the other points of interest (corners, where lines meet the
// axes), with a margin. Where the others lie more than a million times
// farther apart than the run's points, the window is the run's points'
// alone. Points beyond the range an Extended can give a difference of are
// left out.
BoxChoice ChooseBox(const std::vector<PlanePoint>& run, const std::vector<PlanePoint>& others);

// Where the window's spans differ at most fourfold, the window grown along
// its shorter side, up and to the right, so that x1 and x2 keep one scale in
// a plot `aspect` times as high as it is wide; none where they differ more.
std::optional<PlotBox> WithOneScale(const PlotBox& box, Extended aspect);

struct Tick {
    Extended value;
    double at; // its place across the window, 0 to 1
};

// Ticks at whole multiples of 1, 2 or 5 times a power of ten, about six
// across the window from low to high.
std::vector<Tick> TicksOf(Extended low, Extended high);

} // namespace pivora
