/*
 * Turns the records of a solve with two variables into a drawing laid out in the unit square.
 * PictureOf leads: SceneOf gathers constraints, basic solutions, optima and rays in the plane's
 * own coordinates, WindowOf chooses the box to show, and the helpers after it map the items
 * through that box. They share no state beyond the scene and the box handed to them. The legend
 * and the notes come last, because they are read off the finished items.
 */
#include "core/picture/picture.h"

#include "core/edition_texts.h"
#include "core/exchange_steps.h"
#include "core/number_text.h"
#include "core/picture/plot_box.h"
#include "core/picture/run_points.h"
#include "core/picture_texts.h"
#include "core/result_report.h"
#include "core/text_table.h"
#include "solver/floating_point.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pivora {
namespace {

// The open end of a ray's parameter range, before SquareRange cuts it at the window's edge.
constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();
// A ray shorter than this across the window is drawn longer: the window
// grows along it.
constexpr Extended ShortestRay = 0.4L;
// How many step numbers a label lists before it leaves some out.
constexpr size_t StepsListed = 4;
// Places closer than this across the window are one mark.
constexpr Extended SamePlace = 1e-9L;

// What the picture shows, in the plane.
struct Scene {
    std::vector<PlaneConstraint> constraints;
    std::vector<StepPoint> steps;
    // The front one is the first optimum and becomes the anchor, so further optima must be
    // appended behind it.
    std::vector<PlanePoint> optima;
    std::vector<PlaneRay> optimalRays;
    std::optional<PlaneRay> unbounded;
    std::optional<ConflictingConstraints> conflict;
    // The optima are every corner of the optimal face, not only the walk's.
    bool everyCorner = false;
    // The optimum, or the last point the run reached; and the direction in
    // which the objective grows.
    PlanePoint anchor;
    PlanePoint gradient;
};

Scene SceneOf(const SolveRecords& records, const PictureExtras& extras)
{
    const Problem P(records.P, records.m, records.n);
    Scene scene;
    scene.constraints = ConstraintsOf(P);
    scene.steps = StepPoints(P, *records.run);
    scene.optima = OptimalPoints(records);
    scene.unbounded = UnboundedRay(records);
    // The conditional evaluates only the side it takes, so a conflict handed in through the extras
    // also saves the search.
    scene.conflict = extras.conflict ? extras.conflict : SmallestConflictOf(records);
    if (!scene.conflict)
        scene.conflict = ProofRows(records);
    const std::optional<OptimalSet> every = extras.everyOptimum ? extras.everyOptimum : EveryOptimum(records);
    if (every && records.NSol >= 1) {
        // Only the front point stays, so that the first optimum and the anchor do not depend on
        // the order of the vertices. With optima A, B and vertices B, A, C the list shrinks to A,
        // then takes B, skips A as present and takes C.
        scene.optima.resize(1);
        for (const PlanePoint& p : every->vertices) {
            if (std::find(scene.optima.begin(), scene.optima.end(), p) == scene.optima.end())
                scene.optima.push_back(p);
        }
        scene.optimalRays = every->rays;
        scene.everyCorner = true;
    }
    // Without an optimum the last step's point is used, so the run must then have left at least
    // one step point.
    scene.anchor = !scene.optima.empty() ? scene.optima.front() : scene.steps.back().at;
    // Row m holds the objective's coefficients. If both are 0 the gradient is zero, and
    // OptimalEdge and AddObjective then draw nothing.
    scene.gradient = {P.Sigma() * P[P.m()][0], P.Sigma() * P[P.m()][1]};
    return scene;
}

// The optimal rays and the unbounded one in a single list, since the window has to make room for
// both kinds alike.
std::vector<PlaneRay> RaysOf(const Scene& scene)
{
    std::vector<PlaneRay> rays = scene.optimalRays;
    if (scene.unbounded)
        rays.push_back(*scene.unbounded);
    return rays;
}

// The larger component's size. In square coordinates it tells how much of the window's side one
// unit of a ray's parameter covers.
Extended Largest(PlanePoint d)
{
    return std::max(std::fabs(d.x1), std::fabs(d.x2));
}

// The window: the run's points, the corners and where lines meet the axes;
// then longer along a ray that would show too short.
BoxChoice WindowOf(const Scene& scene, bool feasible)
{
    // The origin is put in first, so the list handed to ChooseBox is never empty and the place
    // where the axes meet counts in the choice.
    std::vector<PlanePoint> run{{0, 0}};
    for (const StepPoint& s : scene.steps)
        run.push_back(s.at);
    run.insert(run.end(), scene.optima.begin(), scene.optima.end());
    for (const PlaneRay& ray : RaysOf(scene))
        run.push_back(ray.from);
    std::vector<PlanePoint> others = AxisPoints(scene.constraints);
    // Corners are the meeting points that satisfy every constraint, so they are looked for only
    // where a feasible region exists.
    if (feasible) {
        const std::vector<PlanePoint> corners = Corners(scene.constraints);
        others.insert(others.end(), corners.begin(), corners.end());
    }
    BoxChoice choice = ChooseBox(run, others);
    bool longer = false;
    // Each ray is measured against this first box, even after an earlier ray has asked for more
    // room; the box itself is chosen anew only once, after the loop.
    for (const PlaneRay& ray : RaysOf(scene)) {
        const PlanePoint from = choice.box.ToSquare(ray.from);
        const PlanePoint d = choice.box.DirectionToSquare(ray.direction);
        const Extended size = Largest(d);
        const std::optional<ParameterRange> inside = SquareRange(from, d, {0, Infinity});
        // The range is in the ray's own parameter, so its length times size is the visible share
        // of the window. A ray that misses the window counts as too short; a zero or infinite size
        // is left out because the next step divides by it.
        if (size > 0 && std::isfinite(size) && (!inside || (inside->to - inside->from) * size < ShortestRay)) {
            // The added point lies 0.8 of the old window from the ray's start. With size 2, t is
            // 0.8 / 2 = 0.4. Twice the minimum is used because the window grows too: a ray
            // starting at its right edge would fill 0.8 / 1.8, about 0.44, of a window grown just
            // that far, still above 0.4.
            const Extended t = 2 * ShortestRay / size;
            run.push_back({ray.from.x1 + t * ray.direction.x1, ray.from.x2 + t * ray.direction.x2});
            longer = true;
        }
    }
    if (longer)
        choice = ChooseBox(run, others);
    return choice;
}

// Narrows to double without clamping; a place that may lie outside the window goes through
// InWindow instead.
PicturePoint Shown(PlanePoint square)
{
    return {double(square.x1), double(square.x2)};
}

// The edges count as inside, and a coordinate that is not a number makes every comparison false,
// so such a place counts as outside.
bool Inside(PlanePoint square)
{
    return square.x1 >= 0 && square.x1 <= 1 && square.x2 >= 0 && square.x2 <= 1;
}

// A place of the plane in the window; one beyond it at the window's edge.
PicturePoint InWindow(const PlotBox& box, PlanePoint p)
{
    const PlanePoint square = box.ToSquare(p);
    // The test for NaN has to come first, since std::clamp would hand a NaN back unchanged. An
    // infinite coordinate ends at 0 or 1.
    auto clamp = [](Extended x) { return std::isnan(x) ? 0.5L : std::clamp(x, 0.0L, 1.0L); };
    return Shown({clamp(square.x1), clamp(square.x2)});
}

std::string Joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

// "1", "1, 2", or "3, 4, 5, …, 57".
std::string StepsLabel(const std::vector<int>& steps)
{
    std::vector<std::string> items;
    for (size_t k = 0; k < steps.size(); ++k) {
        // Leaves out the middle only when more than four steps are listed. For 3, 4, 5, 6, 57 the
        // index k = 3 meets both conditions, adds the dots and jumps to the last entry, which the
        // line after the block appends. With exactly four steps the first condition fails at k = 3
        // and all are listed.
        if (k + 1 < steps.size() && k + 1 >= StepsListed) {
            items.push_back("…");
            k = steps.size() - 1;
        }
        items.push_back(FormatWholeNumber(steps[k]));
    }
    return Joined(items);
}

// One mark in the making: a point with all the steps after which the run stood there. The point
// and its feasibility come from the first of those steps.
struct Place {
    PlanePoint at;
    std::vector<int> steps;
    bool feasible;
};

std::vector<PictureMark> MarksOf(const PlotBox& box, const std::vector<StepPoint>& steps)
{
    std::vector<Place> places;
    // Exact equality is asked as well because two equal points with infinite places in the square
    // would differ by NaN and fail the distance test.
    auto same = [&box](PlanePoint a, PlanePoint b) {
        const PlanePoint u = box.ToSquare(a);
        const PlanePoint v = box.ToSquare(b);
        return a == b || (std::fabs(u.x1 - v.x1) < SamePlace && std::fabs(u.x2 - v.x2) < SamePlace);
    };
    for (const StepPoint& s : steps) {
        auto found = std::find_if(places.begin(), places.end(), [&](const Place& p) { return same(p.at, s.at); });
        if (found == places.end())
            places.push_back({s.at, {s.stepsDone}, s.feasible});
        else
            found->steps.push_back(s.stepsDone);
    }
    std::vector<PictureMark> marks;
    // The mark is drawn at the clamped place, while the flag for lying beyond is taken from the
    // unclamped one; after clamping every mark would seem to be inside.
    for (const Place& place : places)
        marks.push_back(
            {InWindow(box, place.at), StepsLabel(place.steps), place.feasible, !Inside(box.ToSquare(place.at))});
    return marks;
}

std::vector<PictureSegment> StepArrows(const PlotBox& box, const std::vector<StepPoint>& steps)
{
    std::vector<PictureSegment> arrows;
    for (size_t k = 1; k < steps.size(); ++k) {
        // A step that changes the basis but not the point, as in a degenerate tableau, gets no
        // arrow. The comparison is exact, unlike the one that merges marks.
        if (!(steps[k].at == steps[k - 1].at))
            arrows.push_back({InWindow(box, steps[k - 1].at), InWindow(box, steps[k].at)});
    }
    return arrows;
}

// Scales to length 1. The vector must not be zero, since 0 / 0 would put NaN into the picture.
PicturePoint Direction(PlanePoint d)
{
    const Extended size = std::hypot(d.x1, d.x2);
    return {double(d.x1 / size), double(d.x2 / size)};
}

std::optional<PictureSegment> SegmentOf(const std::optional<PlaneSegment>& segment)
{
    if (!segment)
        return std::nullopt;
    return PictureSegment{Shown(segment->from), Shown(segment->to)};
}

std::optional<PictureRay> RayInWindow(const PlotBox& box, const PlaneRay& ray)
{
    const PlanePoint from = box.ToSquare(ray.from);
    const PlanePoint d = box.DirectionToSquare(ray.direction);
    const Extended size = Largest(d);
    // Written as a negation so that a NaN size is turned away together with zero.
    if (!(size > 0) || !std::isfinite(size))
        return std::nullopt;
    // With the larger component brought to 1, the parameter below counts in sides of the window,
    // whatever the length of the ray's direction in the plane.
    const PlanePoint step{d.x1 / size, d.x2 / size};
    const std::optional<ParameterRange> inside = SquareRange(from, step, {0, Infinity});
    if (!inside)
        return std::nullopt;
    auto at = [&](Extended t) { return Shown({from.x1 + t * step.x1, from.x2 + t * step.x2}); };
    // Starts at inside->from rather than at 0, so a ray whose corner lies outside the window is
    // drawn from where it enters.
    return PictureRay{{at(inside->from), at(inside->to)}};
}

// Between the outermost optima along their level line; none where they are
// fewer than two places, or every point is optimal.
std::optional<PictureSegment> OptimalEdge(const PlotBox& box, const Scene& scene)
{
    if (scene.optima.size() < 2 || (scene.gradient.x1 == 0 && scene.gradient.x2 == 0))
        return std::nullopt;
    // The product with the gradient turned by a right angle. Optima share one objective value, so
    // they differ only in this measure and its extremes are the ends of the edge. For gradient (1,
    // 1) the points (4, 0), (2, 2) and (0, 4) give -4, 0 and 4.
    auto along = [&scene](PlanePoint p) { return -scene.gradient.x2 * p.x1 + scene.gradient.x1 * p.x2; };
    const auto [first, last] = std::minmax_element(scene.optima.begin(), scene.optima.end(),
                                                   [&](PlanePoint a, PlanePoint b) { return along(a) < along(b); });
    if (*first == *last)
        return std::nullopt;
    return PictureSegment{InWindow(box, *first), InWindow(box, *last)};
}

// The bounds carry reserved row numbers that must be tested before the search, because the
// conflict keeps them as flags and not in its list of rows.
bool InConflict(const Scene& scene, int row)
{
    if (!scene.conflict)
        return false;
    if (row == PlaneConstraint::X1Bound)
        return scene.conflict->x1Bound;
    if (row == PlaneConstraint::X2Bound)
        return scene.conflict->x2Bound;
    const std::vector<int>& rows = scene.conflict->rows;
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// Each row ends up in exactly one of the three lists: drawn, without a line because both
// coefficients are 0, or with a line that misses the window. NotesOf reports the last two.
struct LinesDrawn {
    std::vector<PictureLine> lines;
    std::vector<std::string> withoutLine;
    std::vector<std::string> beyond;
};

LinesDrawn LinesOf(const PlotBox& box, const Scene& scene, const PictureNames& names)
{
    LinesDrawn drawn;
    for (const PlaneConstraint& c : scene.constraints) {
        // The bounds have negative row numbers and are drawn as the axes; they also have no entry
        // in names.rows.
        if (c.row < 0)
            continue;
        const std::string& label = names.rows[size_t(c.row)];
        if (!c.HasLine()) {
            drawn.withoutLine.push_back(label);
            continue;
        }
        const PlaneConstraint square = box.ToSquare(c);
        const std::optional<PictureSegment> segment = SegmentOf(LineInSquare(square));
        if (!segment) {
            drawn.beyond.push_back(label);
            continue;
        }
        std::optional<PicturePoint> allowed;
        if (c.relation != Relation::Equal) {
            // The coefficients point to where the left side grows, so the sign is turned for an
            // upper limit: x1 + x2 <= 4 allows the side towards (-1, -1). They are taken from the
            // converted constraint, so that the arrow stands at a right angle to the line as drawn
            // in the square.
            const Extended side = c.relation == Relation::AtMost ? -1 : 1;
            allowed = Direction({side * square.a1, side * square.a2});
        }
        drawn.lines.push_back({label, *segment, allowed, InConflict(scene, c.row)});
    }
    return drawn;
}

PictureAxis AxisOf(const std::string& name, Extended low, Extended high, double at, int digits, bool conflicting)
{
    PictureAxis axis{name, at, {}, conflicting};
    for (const Tick& tick : TicksOf(low, high))
        axis.ticks.push_back({tick.at, FormatNumber(tick.value, digits, '.')});
    return axis;
}

// The level line through the anchor, and the way the objective grows.
void AddObjective(PictureGeometry& picture, const PlotBox& box, const Scene& scene)
{
    const PlanePoint g = scene.gradient;
    if (g.x1 == 0 && g.x2 == 0)
        return;
    const PlanePoint anchor = box.ToSquare(scene.anchor);
    // The equality on which the objective keeps the anchor's value. For gradient (3, 5) and anchor
    // (2, 6) it is 3 x1 + 5 x2 = 36. The row number 0 is a filler that LineInSquare does not read.
    PlaneConstraint level{g.x1, g.x2, g.x1 * scene.anchor.x1 + g.x2 * scene.anchor.x2, Relation::Equal, 0};
    picture.levelLine = SegmentOf(LineInSquare(box.ToSquare(level)));
    const PicturePoint from = InWindow(box, scene.anchor);
    // The gradient is mapped as a displacement, so where the axes have different scales the arrow
    // need not be at a right angle to the level line.
    const PicturePoint d = Direction(box.DirectionToSquare(g));
    // An anchor outside the window has been clamped to its edge, where an arrow would start at the
    // wrong place. The end lies one unit away and may fall outside the square, since only the
    // direction counts.
    if (Inside(anchor))
        picture.objectiveDirection = PictureSegment{from, {from.u + d.u, from.v + d.v}};
}

// In the report's words: its verdict, or its header and optimum line.
std::string CaptionOf(const SolveRecords& records, const EditionTexts& texts, int digits)
{
    ReportContent content;
    content.NSol = records.NSol;
    content.maximum = records.P[records.m][records.n + 1] == 1;
    if (records.NSol >= 1) {
        content.optimum = FormatNumber(records.S[0][0], digits, '.');
        // Only the number of solutions is set and their contents stay empty, as the caption takes
        // just the header and the optimum line.
        content.solutions.resize(size_t(records.NSol));
    }
    const std::vector<std::string> lines = ReportLines(texts, content, false);
    if (records.NSol < 1)
        return lines.front();
    return lines[0] + std::string(texts.itemSeparator) + lines[2];
}

// Reads scene.conflict without a test, so it may be called only where a conflict is set.
std::string ConflictText(const Scene& scene, const PictureTexts& texts, const PictureNames& names)
{
    std::vector<std::string> members;
    for (int row : scene.conflict->rows)
        members.push_back(names.rows[size_t(row)]);
    if (scene.conflict->x1Bound)
        members.push_back(Filled(texts.bound, {names.x1}));
    if (scene.conflict->x2Bound)
        members.push_back(Filled(texts.bound, {names.x2}));
    return Filled(scene.conflict->smallest ? texts.conflictRows : texts.proofRows, {Joined(members)});
}

std::vector<LegendEntry> LegendOf(const PictureGeometry& picture, const Scene& scene, const PictureTexts& texts,
                                  const PictureNames& names)
{
    std::vector<LegendEntry> legend;
    // The order of the calls is the order of the entries.
    auto add = [&](bool shown, LegendSymbol symbol, std::string_view text) {
        if (shown)
            legend.push_back({symbol, std::string(text)});
    };
    const auto& lines = picture.lines;
    add(!picture.region.empty(), LegendSymbol::Region, texts.region);
    add(std::any_of(lines.begin(), lines.end(), [](const PictureLine& l) { return l.allowed.has_value(); }),
        LegendSymbol::Constraint, texts.constraint);
    add(std::any_of(lines.begin(), lines.end(), [](const PictureLine& l) { return !l.allowed; }),
        LegendSymbol::Equality, texts.equality);
    // Not passed through add, whose arguments are evaluated even when nothing is shown:
    // ConflictText would then read an empty conflict.
    if (scene.conflict)
        legend.push_back({LegendSymbol::Conflict, ConflictText(scene, texts, names)});
    add(picture.levelLine.has_value() || picture.objectiveDirection.has_value(), LegendSymbol::Objective,
        texts.objective);
    add(true, LegendSymbol::Path, texts.path);
    add(std::any_of(picture.marks.begin(), picture.marks.end(), [](const PictureMark& m) { return !m.feasible; }),
        LegendSymbol::InfeasiblePoint, texts.infeasiblePoint);
    add(picture.firstOptimum.has_value(), LegendSymbol::FirstOptimum, texts.firstOptimum);
    add(!picture.furtherOptima.empty(), LegendSymbol::FurtherOptimum,
        scene.everyCorner ? texts.furtherCorner : texts.furtherOptimum);
    add(picture.optimalEdge.has_value() || !picture.optimalRays.empty(), LegendSymbol::OptimalEdge, texts.optimalEdge);
    add(picture.unboundedRay.has_value(), LegendSymbol::UnboundedRay, texts.unboundedRay);
    return legend;
}

std::vector<std::string> NotesOf(const SolveRecords& records, const LinesDrawn& drawn, bool toScaleOnlyNear,
                                 const PictureTexts& texts)
{
    std::vector<std::string> notes;
    const int shown = ShownSteps(records.run->trace);
    const int total = records.run->trace.rule.Total();
    if (shown < total)
        notes.push_back(Filled(texts.stepsLeftOut, {FormatWholeNumber(shown), FormatWholeNumber(total)}));
    if (!drawn.withoutLine.empty())
        notes.push_back(Filled(texts.rowsWithoutLine, {Joined(drawn.withoutLine)}));
    if (!drawn.beyond.empty())
        notes.push_back(Filled(texts.rowsBeyond, {Joined(drawn.beyond)}));
    if (toScaleOnlyNear)
        notes.push_back(std::string(texts.toScaleOnlyNear));
    return notes;
}

} // namespace

PictureNames WindowPictureNames(Edition edition, int m)
{
    const EditionTexts& texts = TextsOf(edition);
    PictureNames names{std::string(texts.variableLetter) + "1", std::string(texts.variableLetter) + "2", {}};
    for (int i = 1; i <= m; ++i)
        names.rows.push_back(FormatWholeNumber(i));
    return names;
}

PictureGeometry PictureOf(const SolveRecords& records, Edition edition, const PictureNames& names, int digits,
                          double plotAspect, const PictureExtras& extras)
{
    // A drawing's arithmetic is no Solve's: its flags go as they came.
    const FlagsScope flags;
    const PictureTexts& texts = PictureTextsOf(edition);
    const Scene scene = SceneOf(records, extras);
    const BoxChoice choice = WindowOf(scene, records.NSol != 0);
    const std::optional<PlotBox> oneScale = WithOneScale(choice.box, plotAspect);
    // Both candidates live until the function returns, so the reference stays valid whichever is
    // taken.
    const PlotBox& box = oneScale ? *oneScale : choice.box;

    PictureGeometry picture;
    picture.caption = CaptionOf(records, TextsOf(edition), digits);
    if (oneScale)
        picture.aspect = plotAspect;
    const PlanePoint origin = box.ToSquare(PlanePoint{0, 0});
    // The x1 axis is the line x2 = 0. Its place is therefore the origin's height, and it is heavy
    // when the bound of x2, not of x1, belongs to the conflict.
    picture.x1Axis = AxisOf(names.x1, box.Low1(), box.High1(), double(origin.x2), digits,
                            InConflict(scene, PlaneConstraint::X2Bound));
    picture.x2Axis = AxisOf(names.x2, box.Low2(), box.High2(), double(origin.x1), digits,
                            InConflict(scene, PlaneConstraint::X1Bound));
    if (records.NSol != 0) {
        std::vector<PlaneConstraint> square;
        for (const PlaneConstraint& c : scene.constraints)
            square.push_back(box.ToSquare(c));
        for (const PlanePoint& p : RegionInSquare(square))
            picture.region.push_back(Shown(p));
    }
    const LinesDrawn drawn = LinesOf(box, scene, names);
    picture.lines = drawn.lines;
    picture.marks = MarksOf(box, scene.steps);
    picture.steps = StepArrows(box, scene.steps);
    if (!scene.optima.empty()) {
        picture.firstOptimum = InWindow(box, scene.optima.front());
        for (size_t k = 1; k < scene.optima.size(); ++k) {
            // Further optima that coincide with the first would cover its mark, so they are left
            // out.
            if (!(scene.optima[k] == scene.optima.front()))
                picture.furtherOptima.push_back(InWindow(box, scene.optima[k]));
        }
    }
    picture.optimalEdge = OptimalEdge(box, scene);
    for (const PlaneRay& ray : scene.optimalRays) {
        if (const std::optional<PictureRay> shown = RayInWindow(box, ray))
            picture.optimalRays.push_back(*shown);
    }
    if (scene.unbounded)
        picture.unboundedRay = RayInWindow(box, *scene.unbounded);
    AddObjective(picture, box, scene);
    // Has to follow every assignment above, AddObjective included, because an entry appears only
    // if its item is already in the picture.
    picture.legend = LegendOf(picture, scene, texts, names);
    picture.notes = NotesOf(records, drawn, choice.toScaleOnlyNear, texts);
    return picture;
}

} // namespace pivora
