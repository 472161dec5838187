// The graphical solution's geometry: the feasible region clipped to a
// window, the window and its ticks, the run's basic solutions in step order,
// and the picture made of them on small problems with every outcome.
#include "core/picture/basis_geometry.h"
#include "core/picture/picture.h"
#include "core/picture/plot_box.h"
#include "core/picture/run_points.h"
#include "solver/solve.h"
#include "tests/core/solved_records.h"
#include "tests/solver/linear_program.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace pivora {
namespace {

using testing::Eq;
using testing::Ge;
using testing::Le;
using testing::LinearProgram;
using testing::Max;
using testing::Min;

// Solves the program and builds its picture in one call, so the tests below share the same plot
// shape. The 0.8 is the plot's height over its width: the textbook test expects it back in the
// picture's aspect and in the window's proportions.
PictureGeometry PictureOfProgram(const LinearProgram& lp, Edition edition = Edition::English,
                                 const PictureExtras& extras = {})
{
    const auto records = Solved(lp);
    return PictureOf(*records, edition, WindowPictureNames(edition, records->m), 10, 0.8, extras);
}

// Maximise 3 x1 + 5 x2 subject to x1 <= 4, 2 x2 <= 12, 3 x1 + 2 x2 <= 18.
const LinearProgram Textbook{{{{1, 0}, Le, 4}, {{0, 2}, Le, 12}, {{3, 2}, Le, 18}}, {3, 5}, Max};
// Maximise x1 + x2 on x1 + x2 <= 4, x1 <= 3, x2 <= 3: the edge (3, 1) - (1, 3).
const LinearProgram WholeEdge{{{{1, 1}, Le, 4}, {{1, 0}, Le, 3}, {{0, 1}, Le, 3}}, {1, 1}, Max};
// Maximise x1 + x2 on -x1 + x2 <= 1, x1 - 2 x2 <= 2: unbounded along (2, 1) from (2, 0).
const LinearProgram Unbounded{{{{-1, 1}, Le, 1}, {{1, -2}, Le, 2}}, {1, 1}, Max};
// x1 + x2 <= 2 and x1 + x2 >= 4 cannot hold together; x1 - x2 <= 3 takes no part.
const LinearProgram Infeasible{{{{1, 1}, Le, 2}, {{1, 1}, Ge, 4}, {{1, -1}, Le, 3}}, {1, 1}, Max};
// Minimise x1 + 2 x2 on x1 + x2 >= 2, -x1 + x2 >= 1: phase 1 passes (0, 0)
// and (2, 0), both infeasible.
const LinearProgram PhaseOne{{{{1, 1}, Ge, 2}, {{-1, 1}, Ge, 1}}, {1, 2}, Min};
// Maximise x1 + x2 on x1 - x2 = -2, x1 + x2 <= 6: the equality phase leaves
// x1 = -2 basic.
const LinearProgram Equality{{{{1, -1}, Eq, -2}, {{1, 1}, Le, 6}}, {1, 1}, Max};

// ------------------------------------------------------------------ plane

MATCHER_P2(Near, x1, x2, "")
{
    // The tolerance is absolute, so this matcher suits coordinates of ordinary size only. At a
    // scale of 1e-160 it would accept nearly any point, and at 1e160 it would reject mere
    // rounding.
    return std::fabs(arg.x1 - x1) < 1e-12 && std::fabs(arg.x2 - x2) < 1e-12;
}

struct RegionCase {
    const char* name;
    LinearProgram lp;
    std::vector<PlanePoint> corners; // in the plane; the window is [0, 10] x [0, 10]
};

// Every corner listed, in any order, and no other.
TEST(Plane, RegionIsTheFeasibleSetClippedToTheWindow)
{
    // Expected corners come from solving pairs of boundary lines. In the textbook problem 2 x2 =
    // 12 gives x2 = 6, which meets 3 x1 + 2 x2 = 18 at x1 = 2, and x1 = 4 meets the same line at
    // x2 = 3. In the unbounded case x1 - x2 = 1 leaves the window at x1 = 10, so x2 = 9 there.
    const RegionCase cases[] = {
        {"textbook pentagon", Textbook, {{0, 0}, {4, 0}, {4, 3}, {2, 6}, {0, 6}}},
        {"unbounded, cut by the window",
         {{{{1, -1}, Le, 1}}, {1, 0}, Max},
         {{0, 0}, {1, 0}, {10, 9}, {10, 10}, {0, 10}}},
        {"an equality: a segment", Equality, {{0, 2}, {2, 4}}},
        {"two equalities: a point", {{{{1, 1}, Eq, 2}, {{1, -1}, Eq, 0}}, {1, 0}, Max}, {{1, 1}}},
        {"contradicting sides: none", Infeasible, {}},
        {"a row without a line that fails: none", {{{{0, 0}, Le, -1}, {{1, 1}, Le, 2}}, {1, 0}, Max}, {}},
        {"a row without a line that holds",
         {{{{0, 0}, Le, 1}, {{1, 1}, Le, 2}}, {1, 0}, Max},
         {{0, 0}, {2, 0}, {0, 2}}},
    };
    const PlotBox box(0, 10, 0, 10);
    for (const RegionCase& c : cases) {
        const TProblem P = c.lp.Matrix();
        std::vector<PlaneConstraint> square;
        // The constraints include the bounds x1 >= 0 and x2 >= 0 besides the rows: the pentagon's
        // corner (0, 0) comes from no row. Each is rewritten in the unit square's coordinates
        // before clipping, because RegionInSquare knows nothing of the window.
        for (const PlaneConstraint& constraint : ConstraintsOf(Problem(P, c.lp.m(), c.lp.n())))
            square.push_back(box.ToSquare(constraint));
        const std::vector<PlanePoint> region = RegionInSquare(square);
        std::vector<::testing::Matcher<PlanePoint>> expected;
        // The window runs from 0 to 10 both ways, so dividing by 10 takes a corner into the
        // square: (4, 3) becomes (0.4, 0.3).
        for (const PlanePoint& p : c.corners)
            expected.push_back(Near(p.x1 / 10, p.x2 / 10));
        // The match is one to one, so a corner reported twice fails as surely as a missing one,
        // and an empty list demands an empty region.
        EXPECT_THAT(region, ::testing::UnorderedElementsAreArray(expected)) << c.name;
    }
}

TEST(Plane, CornersCountOnceWhereThreeLinesMeet)
{
    // The lines x1 + x2 = 2, x1 = 1 and x2 = 1 all pass through (1, 1), so three different pairs
    // of lines yield that point. The intercepts (2, 0) and (0, 2) of the first line are cut off by
    // the other two rows and must not appear.
    const LinearProgram lp{{{{1, 1}, Le, 2}, {{1, 0}, Le, 1}, {{0, 1}, Le, 1}}, {1, 1}, Max};
    const TProblem P = lp.Matrix();
    EXPECT_THAT(Corners(ConstraintsOf(Problem(P, 3, 2))),
                ::testing::UnorderedElementsAre(Near(0, 0), Near(1, 0), Near(0, 1), Near(1, 1)));
}

// Where a line meets the axes at 0 or more; a line that meets neither there
// (x1 + x2 = -2) by its point nearest the origin.
TEST(Plane, AxisPointsAreTheInterceptsOrTheNearestPoint)
{
    // Row by row: 3 x1 + 2 x2 = 18 gives (6, 0) and (0, 9); x1 - x2 = 2 gives (2, 0) and drops (0,
    // -2) as negative; x1 + x2 = -2 has only negative intercepts and gives (-1, -1); 2 x2 = 12 is
    // parallel to the x1 axis and gives (0, 6) alone. The order is that of the rows, and the
    // bounds add no points.
    const LinearProgram lp{{{{3, 2}, Le, 18}, {{1, -1}, Le, 2}, {{1, 1}, Ge, -2}, {{0, 2}, Le, 12}}, {1, 1}, Max};
    const TProblem P = lp.Matrix();
    EXPECT_THAT(AxisPoints(ConstraintsOf(Problem(P, 4, 2))),
                ::testing::ElementsAre(Near(6, 0), Near(0, 9), Near(2, 0), Near(-1, -1), Near(0, 6)));
}

TEST(Plane, LineInSquareRunsEdgeToEdgeOrMissesIt)
{
    const PlaneConstraint vertical{2, 0, 1, Relation::AtMost, 0};
    const std::optional<PlaneSegment> v = LineInSquare(vertical);
    ASSERT_TRUE(v);
    EXPECT_THAT(v->from, Near(0.5, 0));
    EXPECT_THAT(v->to, Near(0.5, 1));
    const std::optional<PlaneSegment> diagonal = LineInSquare({1, 1, 1, Relation::Equal, 0});
    ASSERT_TRUE(diagonal);
    EXPECT_THAT(diagonal->from, Near(0, 1));
    EXPECT_THAT(diagonal->to, Near(1, 0));
    // Within the unit square x1 + x2 reaches at most 2, so the line x1 + x2 = 3 misses it.
    EXPECT_FALSE(LineInSquare({1, 1, 3, Relation::AtMost, 0}));
    // With both coefficients zero there is no line at all, and the function must say so instead of
    // dividing by zero.
    EXPECT_FALSE(LineInSquare({0, 0, 1, Relation::AtMost, 0}));
}

// ------------------------------------------------------------------ window

TEST(PlotWindow, HoldsEveryPointWithMarginsAndNeverCollapses)
{
    // The first list holds the run's own points, the second further points of interest. Here the
    // widest extent in both directions, 6 and 9, comes from the second list, so the window must
    // take both into account.
    const BoxChoice textbook = ChooseBox({{0, 0}, {0, 6}, {2, 6}}, {{4, 0}, {4, 3}, {6, 0}, {0, 9}});
    for (PlanePoint p : std::vector<PlanePoint>{{0, 0}, {6, 0}, {0, 9}, {2, 6}}) {
        const PlanePoint u = textbook.box.ToSquare(p);
        // Strict limits of 0.02 and 0.98 require a visible margin on every side, so that no point
        // sits on the frame.
        EXPECT_GT(u.x1, 0.02);
        EXPECT_LT(u.x1, 0.98);
        EXPECT_GT(u.x2, 0.02);
        EXPECT_LT(u.x2, 0.98);
    }
    EXPECT_FALSE(textbook.toScaleOnlyNear);

    // The origin alone: a window of size 1, not 0.
    const BoxChoice origin = ChooseBox({{0, 0}}, {});
    EXPECT_GT(origin.box.High1() - origin.box.Low1(), 0.5L);
    EXPECT_GT(origin.box.High2() - origin.box.Low2(), 0.5L);

    // Tiny and huge alike keep their own scale.
    for (Extended size : {1e-160L, 1e160L, 1e-4000L, 1e3000L}) {
        // The largest and smallest sizes lie far outside the range of double, and their squares
        // leave even the range of Extended. The choice of a window therefore has to work without
        // squared lengths and without a detour through double.
        const BoxChoice choice = ChooseBox({{0, 0}, {size, size}}, {{2 * size, 0}});
        // The message shows the logarithm because the size itself, turned into a double, would
        // read 0 or infinity for the two extreme cases.
        EXPECT_FALSE(choice.toScaleOnlyNear) << double(std::log10(size));
        // The point at 2 * size is the farthest right, so it must land near the right edge but
        // inside it. A lower limit of 0.8 catches a window that holds the points but is far too
        // wide.
        EXPECT_THAT(choice.box.ToSquare(PlanePoint{2 * size, 0}).x1,
                    ::testing::AllOf(::testing::Gt(0.8), ::testing::Lt(1)));
    }
}

// Points of interest a million times farther out than the run's: the window
// is the run's, and says so; points the window cannot tell apart say so too.
TEST(PlotWindow, SaysWhereItIsToScaleOnlyNearItself)
{
    const BoxChoice far = ChooseBox({{0, 0}, {1, 1}}, {{1e7L, 0}});
    EXPECT_TRUE(far.toScaleOnlyNear);
    // The upper limit shows that the point at 1e7 was left out of the window rather than squeezing
    // the run's points together.
    EXPECT_LT(far.box.High1(), 10);

    // Here the run's own points are the trouble: 0 and 1e-160 are different solutions but fall on
    // the same spot in a window about 1e160 wide.
    const BoxChoice merged = ChooseBox({{0, 0}, {1e-160L, 0}, {1e160L, 1}}, {});
    EXPECT_TRUE(merged.toScaleOnlyNear);

    // Equal but for rounding is no merging.
    const BoxChoice rounded = ChooseBox({{0, 0}, {1.6L, 1.2L}, {1.6L * (1 + 1e-18L), 1.2L}}, {});
    // Extended resolves about 1e-19 relative to 1, so the last two points really differ as
    // numbers. A test for exact equality would take them for two solutions merged by the window
    // and raise the notice wrongly.
    EXPECT_FALSE(rounded.toScaleOnlyNear);
}

TEST(PlotWindow, OneScaleFillsThePlotUnlessTheSpansDifferTooMuch)
{
    // The second argument is height over width. A height of 9 needs a width of 9 / 0.75 = 12, so
    // the window grows to the right. In the next case a width of 10 needs a height of 7.5, so it
    // grows upward from 5.
    const std::optional<PlotBox> wider = WithOneScale(PlotBox(0, 6, 0, 9), 0.75L);
    ASSERT_TRUE(wider);
    EXPECT_EQ(wider->High1(), 12);
    EXPECT_EQ(wider->High2(), 9);
    const std::optional<PlotBox> higher = WithOneScale(PlotBox(-1, 9, 0, 5), 0.75L);
    ASSERT_TRUE(higher);
    EXPECT_EQ(higher->High2(), 7.5L);
    // A width of 100 would need a height of 75 where the span is only 5, fifteen times as much.
    // The region would shrink to a strip, so no common scale is given.
    EXPECT_FALSE(WithOneScale(PlotBox(0, 100, 0, 5), 0.75L));
}

struct TicksCase {
    Extended low;
    Extended high;
    std::vector<Extended> values;
};

TEST(PlotWindow, TicksAreRoundMultiplesAcrossTheWindow)
{
    // The step follows the span: about 7 gives steps of 1, 11 gives steps of 2, 1.16 gives steps
    // of 0.2. Ticks start at the first multiple inside the window, so -0.36 leads to 0, and a
    // multiple exactly on an end counts, as at -3 and 3.
    const TicksCase cases[] = {
        {-0.36L, 6.6L, {0, 1, 2, 3, 4, 5, 6}},
        {-0.5L, 10.5L, {0, 2, 4, 6, 8, 10}},
        {-0.06L, 1.1L, {0, 0.2L, 0.4L, 0.6L, 0.8L, 1}},
        {-3, 3, {-3, -2, -1, 0, 1, 2, 3}},
        {-6e-162L, 1.1e-160L, {0, 2e-161L, 4e-161L, 6e-161L, 8e-161L, 1e-160L}},
    };
    for (const TicksCase& c : cases) {
        const std::vector<Tick> ticks = TicksOf(c.low, c.high);
        ASSERT_EQ(ticks.size(), c.values.size()) << double(c.high);
        for (size_t k = 0; k < ticks.size(); ++k) {
            // The tolerance scales with the window's width. A fixed one would let any value pass
            // in the case around 1e-160.
            EXPECT_LE(std::fabs(ticks[k].value - c.values[k]), 1e-15L * (c.high - c.low)) << double(c.high);
            // A tick's place is a fraction of the window, 0 at the low end and 1 at the high end,
            // whatever the scale of its value.
            EXPECT_NEAR(ticks[k].at, double((c.values[k] - c.low) / (c.high - c.low)), 1e-12);
        }
    }
}

// ------------------------------------------------------------------ points

struct PathCase {
    const char* name;
    LinearProgram lp;
    std::vector<PlanePoint> points;
    // Runs parallel to points: entry k says whether the basic solution after k steps satisfies all
    // constraints.
    std::vector<bool> feasible;
};

TEST(RunPoints, BasicSolutionsInStepOrder)
{
    // A run of k steps has k + 1 points, the first being the origin. In the phase 1 case the last
    // point solves x1 + x2 = 2 and -x1 + x2 = 1, hence (0.5, 1.5). On the whole edge (3, 1) and
    // (1, 3) both give 4, so the last step moves between optima. In the last case both objective
    // coefficients are negative and the origin is already optimal.
    const PathCase cases[] = {
        {"textbook", Textbook, {{0, 0}, {0, 6}, {2, 6}}, {true, true, true}},
        {"phase 1 outside the region", PhaseOne, {{0, 0}, {2, 0}, {0.5L, 1.5L}}, {false, false, true}},
        {"equality phase first", Equality, {{0, 0}, {-2, 0}, {0, 2}, {2, 4}}, {false, false, true, true}},
        {"walk along the edge", WholeEdge, {{0, 0}, {3, 0}, {3, 1}, {1, 3}}, {true, true, true, true}},
        {"no step", {{{{1, 1}, Le, 1}}, {-1, -1}, Max}, {{0, 0}}, {true}},
    };
    for (const PathCase& c : cases) {
        const auto records = Solved(c.lp);
        const std::vector<StepPoint> steps = StepPoints(Problem(records->P, records->m, records->n), *records->run);
        ASSERT_EQ(steps.size(), c.points.size()) << c.name;
        for (size_t k = 0; k < steps.size(); ++k) {
            EXPECT_THAT(steps[k].at, Near(c.points[k].x1, c.points[k].x2)) << c.name << " step " << k;
            EXPECT_EQ(steps[k].stepsDone, int(k));
            EXPECT_EQ(steps[k].feasible, c.feasible[k]) << c.name << " step " << k;
        }
    }
}

// ------------------------------------------------------------------ pictures

MATCHER_P3(At, box, x1, x2, "")
{
    // The caller gives plane coordinates and the box turns them into the picture's fractions. The
    // tolerance is wider than in Near because the box was itself recovered from printed tick
    // labels.
    const PlanePoint u = box.ToSquare(PlanePoint{Extended(x1), Extended(x2)});
    return std::fabs(arg.u - double(u.x1)) < 1e-9 && std::fabs(arg.v - double(u.x2)) < 1e-9;
}

// The window a picture was drawn in, read back from its axes and ticks.
PlotBox WindowOf(const PictureGeometry& picture)
{
    // Needs at least two ticks on each axis: with one, the differences below are zero and the
    // division fails. The result is only as exact as the tick texts, which must be plain numbers
    // that stold can read.
    const PictureTick& a = picture.x1Axis.ticks.front();
    const PictureTick& b = picture.x1Axis.ticks.back();
    const PictureTick& c = picture.x2Axis.ticks.front();
    const PictureTick& d = picture.x2Axis.ticks.back();
    auto value = [](const PictureTick& t) { return std::stold(t.text); };
    const Extended w = (value(b) - value(a)) / Extended(b.at - a.at);
    const Extended h = (value(d) - value(c)) / Extended(d.at - c.at);
    // Extends the scale from the first tick to both ends. Ticks 0 and 8 at 0.1 and 0.9 give a
    // width of 8 / 0.8 = 10, so the window runs from 0 - 0.1 * 10 = -1 to 9.
    return PlotBox(value(a) - a.at * w, value(a) - a.at * w + w, value(c) - c.at * h, value(c) - c.at * h + h);
}

std::vector<std::string> Labels(const PictureGeometry& picture)
{
    std::vector<std::string> labels;
    for (const PictureMark& mark : picture.marks)
        labels.push_back(mark.label);
    return labels;
}

bool Shows(const PictureGeometry& picture, LegendSymbol symbol)
{
    return std::any_of(picture.legend.begin(), picture.legend.end(),
                       [symbol](const LegendEntry& e) { return e.symbol == symbol; });
}

TEST(Picture, TextbookPathFromCornerToCorner)
{
    const PictureGeometry picture = PictureOfProgram(Textbook);
    const PlotBox box = WindowOf(picture);
    // The value is 3 * 2 + 5 * 6 = 36 at the corner (2, 6). The three spaces belong to the
    // caption's exact text.
    EXPECT_EQ(picture.caption, "SOLUTION:   Optimum: Zmax = 36");
    EXPECT_EQ(Labels(picture), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_THAT(picture.marks[0].at, At(box, 0, 0));
    EXPECT_THAT(picture.marks[1].at, At(box, 0, 6));
    EXPECT_THAT(picture.marks[2].at, At(box, 2, 6));
    ASSERT_EQ(picture.steps.size(), 2u);
    EXPECT_THAT(picture.steps[1].from, At(box, 0, 6));
    EXPECT_THAT(picture.steps[1].to, At(box, 2, 6));
    ASSERT_TRUE(picture.firstOptimum);
    EXPECT_THAT(*picture.firstOptimum, At(box, 2, 6));
    EXPECT_TRUE(picture.furtherOptima.empty());
    EXPECT_FALSE(picture.optimalEdge);
    EXPECT_EQ(picture.region.size(), 5u);
    // Only the three rows become lines, labelled by row number from 1. The bounds are shown by the
    // axes instead.
    ASSERT_EQ(picture.lines.size(), 3u);
    EXPECT_EQ(picture.lines[2].label, "3");
    // One scale: the window's height over its width is the plot's.
    EXPECT_NEAR(double((box.High2() - box.Low2()) / (box.High1() - box.Low1())), 0.8, 1e-9);
    EXPECT_EQ(picture.aspect, 0.8);
    // The level line 3 x1 + 5 x2 = 36 through the optimum, the objective
    // growing along (3, 5).
    ASSERT_TRUE(picture.levelLine && picture.objectiveDirection);
    const PicturePoint a = picture.levelLine->from;
    const PicturePoint b = picture.levelLine->to;
    // Turns a point's fractions back into plane coordinates through the window's ends and
    // evaluates 3 x1 + 5 x2 there. Both ends of the level line must give 36, and the arrow's tip
    // must give more, since this problem is maximised.
    auto objective = [&box](PicturePoint p) {
        return 3 * (box.Low1() + p.u * (box.High1() - box.Low1())) +
            5 * (box.Low2() + p.v * (box.High2() - box.Low2()));
    };
    EXPECT_NEAR(double(objective(a)), 36, 1e-6);
    EXPECT_NEAR(double(objective(b)), 36, 1e-6);
    EXPECT_GT(objective(picture.objectiveDirection->to), 36);
    EXPECT_TRUE(picture.notes.empty());
}

TEST(Picture, WholeOptimalEdgeIsDrawnBetweenItsCorners)
{
    const PictureGeometry picture = PictureOfProgram(WholeEdge);
    const PlotBox box = WindowOf(picture);
    EXPECT_EQ(picture.caption, "2  SOLUTIONS:   Optimum: Zmax = 4");
    ASSERT_TRUE(picture.optimalEdge);
    // The edge starts at the optimum the run reached first and ends at the other corner. The
    // further optima leave out that first one, hence a count of one for two solutions.
    EXPECT_THAT(picture.optimalEdge->from, At(box, 3, 1));
    EXPECT_THAT(picture.optimalEdge->to, At(box, 1, 3));
    ASSERT_EQ(picture.furtherOptima.size(), 1u);
    EXPECT_THAT(picture.furtherOptima[0], At(box, 1, 3));
    EXPECT_TRUE(Shows(picture, LegendSymbol::OptimalEdge));
    // The corners are the optimal face's, searched exactly, not only the walk's.
    EXPECT_THAT(picture.legend,
                ::testing::Contains(::testing::Field(&LegendEntry::text, std::string("further optimal corner"))));
}

TEST(Picture, OptimalRayWhereTheOptimalFaceHasNoEnd)
{
    // Maximise x1 on x1 <= 1: every (1, x2) is optimal.
    const PictureGeometry picture = PictureOfProgram({{{{1, 0}, Le, 1}}, {1, 0}, Max});
    const PlotBox box = WindowOf(picture);
    ASSERT_EQ(picture.optimalRays.size(), 1u);
    EXPECT_THAT(picture.optimalRays[0].segment.from, At(box, 1, 0));
    // The optimal face runs straight up from (1, 0), so u stays the same and the ray ends where v
    // reaches 1, the top of the window.
    EXPECT_NEAR(picture.optimalRays[0].segment.to.u, picture.optimalRays[0].segment.from.u, 1e-12);
    EXPECT_NEAR(picture.optimalRays[0].segment.to.v, 1, 1e-12);
}

TEST(Picture, UnboundedRayRunsToTheEdgeOfTheWindow)
{
    const PictureGeometry picture = PictureOfProgram(Unbounded);
    const PlotBox box = WindowOf(picture);
    EXPECT_EQ(picture.caption, "SOLUTION INFINITE!");
    ASSERT_TRUE(picture.unboundedRay);
    const PictureSegment ray = picture.unboundedRay->segment;
    EXPECT_THAT(ray.from, At(box, 2, 0));
    // Whichever edge the ray meets first depends on the window's proportions, so reaching either
    // the right or the top edge is accepted.
    EXPECT_TRUE(std::fabs(ray.to.u - 1) < 1e-12 || std::fabs(ray.to.v - 1) < 1e-12);
    // Along x1 - 2 x2 = 2, and long enough to see.
    const Extended x1 = box.Low1() + ray.to.u * (box.High1() - box.Low1());
    const Extended x2 = box.Low2() + ray.to.v * (box.High2() - box.Low2());
    // Points on the ray are (2 + 2t, t), so x1 - 2 x2 stays 2 along its whole length.
    EXPECT_NEAR(double(x1 - 2 * x2), 2, 1e-9);
    EXPECT_GT(std::hypot(ray.to.u - ray.from.u, ray.to.v - ray.from.v), 0.3);
    EXPECT_TRUE(Shows(picture, LegendSymbol::UnboundedRay));
    EXPECT_FALSE(picture.firstOptimum);
}

struct ConflictCase {
    const char* name;
    LinearProgram lp;
    std::vector<bool> heavyRows;
    bool x1Bound;
    bool x2Bound;
    const char* legend;
};

// The smallest conflicting set's rows and bounds drawn heavy, the others not,
// and no region; in two variables the proof's rows (drawn where that search
// finds no set in time) are the same.
TEST(Picture, NoSolutionDrawsTheConstraintsThatCannotHoldTogetherHeavy)
{
    // In the second case x1 + x2 <= -1 conflicts only with both bounds together: drop either bound
    // and that variable can go negative far enough. The row x1 <= 5 plays no part and stays light.
    const ConflictCase cases[] = {
        {"two rows",
         Infeasible,
         {true, true, false},
         false,
         false,
         "smallest set of constraints that cannot hold together: 1, 2"},
        {"a row against both bounds",
         {{{{1, 1}, Le, -1}, {{1, 0}, Le, 5}}, {1, 1}, Max},
         {true, false},
         true,
         true,
         "smallest set of constraints that cannot hold together: 1, x1 ≥ 0, x2 ≥ 0"},
        {"contradicting equalities",
         {{{{1, 1}, Eq, 2}, {{1, 1}, Eq, 3}}, {1, 1}, Max},
         {true, true},
         false,
         false,
         "smallest set of constraints that cannot hold together: 1, 2"},
    };
    for (const ConflictCase& c : cases) {
        const PictureGeometry picture = PictureOfProgram(c.lp);
        EXPECT_EQ(picture.caption, "NO SOLUTION!");
        EXPECT_TRUE(picture.region.empty()) << c.name;
        ASSERT_EQ(picture.lines.size(), c.heavyRows.size()) << c.name;
        for (size_t i = 0; i < c.heavyRows.size(); ++i)
            EXPECT_EQ(picture.lines[i].conflicting, c.heavyRows[i]) << c.name << " row " << i + 1;
        // The indexes cross over on purpose: the bound x1 >= 0 has its boundary at x1 = 0, which
        // is the x2 axis, and the other way round.
        EXPECT_EQ(picture.x2Axis.conflicting, c.x1Bound) << c.name;
        EXPECT_EQ(picture.x1Axis.conflicting, c.x2Bound) << c.name;
        EXPECT_THAT(picture.legend, ::testing::Contains(::testing::Field(&LegendEntry::text, std::string(c.legend))))
            << c.name;

        const std::optional<ConflictingConstraints> proof = ProofRows(*Solved(c.lp));
        ASSERT_TRUE(proof) << c.name;
        // The proof's rows are counted from 0 and compared as a list, so they must come in
        // ascending order, while the legend counts the same rows from 1.
        std::vector<int> heavy;
        for (size_t i = 0; i < c.heavyRows.size(); ++i) {
            if (c.heavyRows[i])
                heavy.push_back(int(i));
        }
        EXPECT_EQ(proof->rows, heavy) << c.name;
        EXPECT_EQ(proof->x1Bound, c.x1Bound) << c.name;
        EXPECT_EQ(proof->x2Bound, c.x2Bound) << c.name;
        // The proof makes no claim to be the smallest set, even where its rows turn out to be the
        // same.
        EXPECT_FALSE(proof->smallest);
    }
}

TEST(Picture, PhaseOnesPointsLieOutsideTheRegion)
{
    const PictureGeometry picture = PictureOfProgram(PhaseOne);
    // Stops the test before the marks are indexed if the run has fewer than three points.
    ASSERT_GE(picture.marks.size(), 3u);
    EXPECT_FALSE(picture.marks[0].feasible);
    EXPECT_FALSE(picture.marks[1].feasible);
    EXPECT_TRUE(picture.marks[2].feasible);
    EXPECT_TRUE(Shows(picture, LegendSymbol::InfeasiblePoint));
    // The optimum lies at (0.5, 1.5), where x1 + 2 x2 = 0.5 + 3 = 3.5.
    EXPECT_EQ(picture.caption, "SOLUTION:   Optimum: Zmin = 3.5");
}

TEST(Picture, EqualityRegionIsASegmentOnItsLine)
{
    const PictureGeometry picture = PictureOfProgram(Equality);
    const PlotBox box = WindowOf(picture);
    ASSERT_EQ(picture.region.size(), 2u);
    EXPECT_THAT(picture.region, ::testing::UnorderedElementsAre(At(box, 0, 2), At(box, 2, 4)));
    // An equality has no permitted side to point to, only the line itself; the inequality in the
    // second row has one.
    EXPECT_FALSE(picture.lines[0].allowed);
    EXPECT_TRUE(picture.lines[1].allowed);
    EXPECT_TRUE(Shows(picture, LegendSymbol::Equality));
    EXPECT_EQ(Labels(picture), (std::vector<std::string>{"0", "1", "2", "3"}));
}

TEST(Picture, GermanEditionWritesItsOwnWords)
{
    const PictureGeometry picture = PictureOfProgram(Textbook, Edition::German);
    EXPECT_EQ(picture.caption, "LÖSUNG:   Optimum: Zmax = 36");
    EXPECT_EQ(picture.legend.front().text, "zulässiger Bereich");
    const PictureGeometry none = PictureOfProgram(Infeasible, Edition::German);
    EXPECT_EQ(none.caption, "KEINE LÖSUNG!");
}

// Numbers from 1e-160 to 1e160: the picture still comes, every place in its
// window, and says that it is to scale only near it.
TEST(Picture, NumbersSpanningManyOrdersOfMagnitudeStillDraw)
{
    // The first case puts a corner at (1e-160, 0) beside the origin in a region about 1e160 wide.
    // The others mix such coefficients within one row, so intercepts lie many orders of magnitude
    // apart.
    const LinearProgram cases[] = {
        {{{{1, 1}, Le, 1e160L}, {{1, -1}, Le, 1e-160L}}, {1, 1}, Max},
        {{{{1e-160L, 1}, Le, 1e160L}, {{1e160L, 1e-160L}, Ge, 1e-160L}, {{1, 1}, Le, 1}}, {1e-160L, 1e160L}, Max},
        {{{{1e-160L, 1e160L}, Ge, 1e160L}, {{1e160L, 1e-160L}, Ge, 1}}, {1, 1}, Min},
    };
    // The slack of 1e-9 admits points on the window's edge that rounding moved slightly outside.
    // Infinities and NaN fail.
    auto inside = [](PicturePoint p) {
        return std::isfinite(p.u) && std::isfinite(p.v) && p.u >= -1e-9 && p.u <= 1 + 1e-9 && p.v >= -1e-9 &&
            p.v <= 1 + 1e-9;
    };
    for (const LinearProgram& lp : cases) {
        const PictureGeometry picture = PictureOfProgram(lp);
        EXPECT_THAT(picture.notes, ::testing::Contains(::testing::HasSubstr("To scale only near the window shown")));
        for (const PictureMark& mark : picture.marks)
            EXPECT_TRUE(inside(mark.at));
        for (const PicturePoint& p : picture.region)
            EXPECT_TRUE(inside(p));
        for (const PictureLine& line : picture.lines)
            EXPECT_TRUE(inside(line.segment.from) && inside(line.segment.to));
        EXPECT_FALSE(picture.x1Axis.ticks.empty());
        EXPECT_FALSE(picture.x2Axis.ticks.empty());
    }
}

// What the picture finds itself can be given instead: a smallest conflicting
// set in place of the proof's rows, the optimal corners.
TEST(Picture, SmallestConflictAndEveryOptimumTakeThePlaceOfTheRunsOwn)
{
    PictureExtras extras;
    // Names the second row alone, counted from 0, and no bounds, and marks the set as smallest.
    // That row by itself can be satisfied, so a heavy second line and a light first one can only
    // come from the set given here.
    extras.conflict = ConflictingConstraints{{1}, false, false, true};
    const PictureGeometry conflict = PictureOfProgram(Infeasible, Edition::English, extras);
    EXPECT_FALSE(conflict.lines[0].conflicting);
    EXPECT_TRUE(conflict.lines[1].conflicting);
    EXPECT_THAT(conflict.legend,
                ::testing::Contains(::testing::Field(
                    &LegendEntry::text, std::string("smallest set of constraints that cannot hold together: 2"))));

    PictureExtras every;
    // The point (2, 2) lies in the middle of the edge and is no corner, so the run would never
    // supply it. With the first optimum (3, 1) left out, two further optima remain, and the edge
    // must still reach (1, 3) rather than stop halfway.
    every.everyOptimum = OptimalSet{{{3, 1}, {2, 2}, {1, 3}}, {}};
    const PictureGeometry edge = PictureOfProgram(WholeEdge, Edition::English, every);
    const PlotBox box = WindowOf(edge);
    EXPECT_EQ(edge.furtherOptima.size(), 2u);
    ASSERT_TRUE(edge.optimalEdge);
    EXPECT_THAT(edge.optimalEdge->to, At(box, 1, 3));
}

} // namespace
} // namespace pivora
