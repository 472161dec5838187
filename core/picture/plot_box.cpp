#include "core/picture/plot_box.h"

#include "core/number_text.h"

#include <algorithm>
#include <cmath>

namespace pivora {
namespace {

// Beyond this a coordinate leaves no room for the differences and margins
// of a window.
constexpr Extended Farthest = 1e4000L;
// The others may spread this much farther than the run's points and still
// share a window with them.
constexpr Extended SpreadShown = 1e6L;
// Spans of x1 and x2 that differ at most this much share one scale.
constexpr Extended OneScaleSpread = 4;
// Points closer than this across a window are one at any size of picture.
constexpr Extended Resolution = 1e-9L;

struct Bounds {
    Extended low1 = 0;
    Extended high1 = 0;
    Extended low2 = 0;
    Extended high2 = 0;
    bool any = false;

    void Add(PlanePoint p)
    {
        if (!(std::fabs(p.x1) <= Farthest && std::fabs(p.x2) <= Farthest))
            return;
        if (!any) {
            *this = {p.x1, p.x1, p.x2, p.x2, true};
            return;
        }
        low1 = std::min(low1, p.x1);
        high1 = std::max(high1, p.x1);
        low2 = std::min(low2, p.x2);
        high2 = std::max(high2, p.x2);
    }

    Extended Span() const { return std::max(high1 - low1, high2 - low2); }
};

Bounds BoundsOf(const std::vector<PlanePoint>& points, Bounds bounds = {})
{
    for (const PlanePoint& p : points)
        bounds.Add(p);
    return bounds;
}

// A span of 0 takes the other's, or the size of the place itself.
Extended Widened(Extended span, Extended other, Extended at)
{
    if (span > 0)
        return span;
    if (other > 0)
        return other;
    return std::fabs(at) > 0 ? std::fabs(at) : 1;
}

PlotBox WithMargins(const Bounds& b)
{
    const Extended w = Widened(b.high1 - b.low1, b.high2 - b.low2, b.low1);
    const Extended h = Widened(b.high2 - b.low2, b.high1 - b.low1, b.low2);
    // More room above and to the right, for the labels of lines and axes.
    return PlotBox(b.low1 - 0.06L * w, b.low1 + 1.1L * w, b.low2 - 0.06L * h, b.low2 + 1.1L * h);
}

// Equal but for rounding: drawn as one, rightly.
bool Close(Extended a, Extended b)
{
    return std::fabs(a - b) <= 1e-12L * (std::fabs(a) + std::fabs(b));
}

// Two different points that the window shows as one.
bool SomeMerge(const PlotBox& box, const std::vector<PlanePoint>& points)
{
    std::vector<PlanePoint> inside;
    for (const PlanePoint& p : points) {
        if (box.Contains(p))
            inside.push_back(p);
    }
    for (size_t i = 0; i < inside.size(); ++i) {
        const PlanePoint a = box.ToSquare(inside[i]);
        for (size_t j = i + 1; j < inside.size(); ++j) {
            const PlanePoint b = box.ToSquare(inside[j]);
            const bool same = Close(inside[i].x1, inside[j].x1) && Close(inside[i].x2, inside[j].x2);
            if (!same && std::fabs(a.x1 - b.x1) < Resolution && std::fabs(a.x2 - b.x2) < Resolution)
                return true;
        }
    }
    return false;
}

} // namespace

PlotBox::PlotBox(Extended low1, Extended high1, Extended low2, Extended high2)
    : low1_(low1), high1_(high1), low2_(low2), high2_(high2)
{
}

PlanePoint PlotBox::ToSquare(PlanePoint p) const
{
    return {(p.x1 - low1_) / (high1_ - low1_), (p.x2 - low2_) / (high2_ - low2_)};
}

PlanePoint PlotBox::DirectionToSquare(PlanePoint d) const
{
    return {d.x1 / (high1_ - low1_), d.x2 / (high2_ - low2_)};
}

// x1 = low1 + u w and x2 = low2 + v h put into a1 x1 + a2 x2 = b.
PlaneConstraint PlotBox::ToSquare(const PlaneConstraint& c) const
{
    PlaneConstraint square = c;
    square.a1 = c.a1 * (high1_ - low1_);
    square.a2 = c.a2 * (high2_ - low2_);
    square.b = c.b - c.a1 * low1_ - c.a2 * low2_;
    const Extended largest = std::max(std::fabs(square.a1), std::fabs(square.a2));
    if (largest > 0 && std::isfinite(largest)) {
        const int shift = -std::ilogb(largest);
        square.a1 = std::ldexp(square.a1, shift);
        square.a2 = std::ldexp(square.a2, shift);
        square.b = std::ldexp(square.b, shift);
    }
    return square;
}

bool PlotBox::Contains(PlanePoint p) const
{
    return p.x1 >= low1_ && p.x1 <= high1_ && p.x2 >= low2_ && p.x2 <= high2_;
}

BoxChoice ChooseBox(const std::vector<PlanePoint>& run, const std::vector<PlanePoint>& others)
{
    const Bounds runBounds = BoundsOf(run);
    const Bounds all = BoundsOf(others, runBounds);
    const bool spread = runBounds.Span() > 0 && all.Span() > SpreadShown * runBounds.Span();
    const PlotBox box = WithMargins(spread ? runBounds : all);
    std::vector<PlanePoint> points = run;
    points.insert(points.end(), others.begin(), others.end());
    return {box, spread || SomeMerge(box, points)};
}

std::optional<PlotBox> WithOneScale(const PlotBox& box, Extended aspect)
{
    const Extended w = box.High1() - box.Low1();
    const Extended h = box.High2() - box.Low2();
    if (!(h <= OneScaleSpread * w && w <= OneScaleSpread * h) || !(aspect > 0))
        return std::nullopt;
    if (h < aspect * w)
        return PlotBox(box.Low1(), box.High1(), box.Low2(), box.Low2() + aspect * w);
    return PlotBox(box.Low1(), box.Low1() + h / aspect, box.Low2(), box.High2());
}

std::vector<Tick> TicksOf(Extended low, Extended high)
{
    const Extended span = high - low;
    if (!(span > 0) || !std::isfinite(span))
        return {};
    const Extended raw = span / 6;
    const int exponent = int(std::floor(std::log10(raw)));
    const Extended fraction = raw / ScaleByPowerOfTen(1, exponent);
    const int mantissa = fraction < 1.5L ? 1 : fraction < 3.5L ? 2 : fraction < 7.5L ? 5 : 10;
    const Extended step = ScaleByPowerOfTen(mantissa, exponent);
    // The window holds the origin, so the multiples are a few either side of 0.
    const Extended first = std::ceil(low / step);
    const Extended last = std::floor(high / step);
    std::vector<Tick> ticks;
    for (int k = 0; first + k <= last && k < 20; ++k) {
        const Extended value = first + k == 0 ? 0 : (first + k) * step;
        ticks.push_back({value, double((value - low) / span)});
    }
    return ticks;
}

} // namespace pivora
