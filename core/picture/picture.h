// The graphical solution of a problem with two variables, ready to draw:
// the constraints' lines and the sides they allow, the feasible region, the
// axes with their ticks, the basic solutions of the run's exchange steps in
// order, the optima, the objective's direction and level line, the ray of an
// unbounded objective, the constraints that cannot hold together, a legend,
// a caption in the report's words and the notes. Every place is given in
// the picture's window, (u, v) in [0, 1] x [0, 1] with v growing upward, and
// every number as the report writes it, so that a painter only maps the
// square onto its pixels: the window and the file draw the same picture.
#pragma once

#include "core/edition.h"
#include "core/picture/basis_geometry.h"
#include "core/solve_records.h"

#include <optional>
#include <string>
#include <vector>

namespace pivora {

struct PicturePoint {
    double u = 0;
    double v = 0;
};

struct PictureSegment {
    PicturePoint from;
    PicturePoint to;
};

// A constraint's line across the window. `allowed` points into the side it
// allows (for an equality, none: only the line is allowed).
struct PictureLine {
    std::string label;
    PictureSegment segment;
    std::optional<PicturePoint> allowed;
    bool conflicting = false;
};

struct PictureTick {
    double at;
    std::string text;
};

// An axis, the line where the other variable is 0: its place across the
// window (v of the x1 axis, u of the x2 axis), its ticks along it, and
// whether its bound is one of the constraints that cannot hold together.
struct PictureAxis {
    std::string name;
    double at = 0;
    std::vector<PictureTick> ticks;
    bool conflicting = false;
};

// A basic solution of the run, labelled with the numbers of the steps after
// which the run stood there ("0" the starting tableau).
struct PictureMark {
    PicturePoint at;
    std::string label;
    bool feasible = true;
    bool beyond = false; // lies beyond the window: drawn at its edge
};

// From a point to the window's edge.
struct PictureRay {
    PictureSegment segment;
};

enum class LegendSymbol {
    Region,
    Constraint,
    Equality,
    Conflict,
    Objective,
    Path,
    InfeasiblePoint,
    FirstOptimum,
    FurtherOptimum,
    OptimalEdge,
    UnboundedRay,
};

struct LegendEntry {
    LegendSymbol symbol;
    std::string text;
};

struct PictureGeometry {
    std::string caption;
    // The window's height over its width in the plane's units, where both
    // axes keep one scale (a right angle shows as one); 0 where their spans
    // differ too much for that and each axis has a scale of its own.
    double aspect = 0;
    PictureAxis x1Axis; // horizontal
    PictureAxis x2Axis; // vertical
    // A polygon (three or more corners), a segment (two) or a point (one).
    std::vector<PicturePoint> region;
    std::vector<PictureLine> lines;
    std::vector<PictureMark> marks;
    // From each basic solution to the next, in the order of the steps.
    std::vector<PictureSegment> steps;
    std::optional<PicturePoint> firstOptimum;
    std::vector<PicturePoint> furtherOptima;
    // Heavy: the optimal edge between the outermost optima, and optimal rays.
    std::optional<PictureSegment> optimalEdge;
    std::vector<PictureRay> optimalRays;
    std::optional<PictureRay> unboundedRay;
    // The level line of the objective through the optimum or the last
    // point reached, and the direction in which the objective improves from
    // there (a direction in the window's square, not a length).
    std::optional<PictureSegment> levelLine;
    std::optional<PictureSegment> objectiveDirection;
    std::vector<LegendEntry> legend;
    std::vector<std::string> notes;
};

// What the picture is drawn of: the records of a Solve with n = 2 and its run;
// the names of x1, x2 and of the rows; and the digits of the report.
struct PictureNames {
    std::string x1;
    std::string x2;
    std::vector<std::string> rows;
};

// In place of what the picture finds itself: the constraints that cannot
// hold together (else SmallestConflictOf, or where that finds none the
// proof's rows); every optimal corner and ray (else those of the optimal
// face, EveryOptimum, or the walk's solutions where that search does not end
// complete).
struct PictureExtras {
    std::optional<ConflictingConstraints> conflict;
    std::optional<OptimalSet> everyOptimum;
};

// The window's names: x1, x2 and the rows' numbers as in the grid.
PictureNames WindowPictureNames(Edition edition, int m);

// The picture in the edition's texts, for a plot `plotAspect` times as high
// as it is wide: where x1 and x2 can keep one scale, the window fills that
// plot. records.n must be 2 and records.run set.
PictureGeometry PictureOf(const SolveRecords& records, Edition edition, const PictureNames& names, int digits,
                          double plotAspect, const PictureExtras& extras = {});

} // namespace pivora
