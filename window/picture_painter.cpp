/*
 * Turns a picture's geometry into painter calls. PaintPicture asks LayoutOf for the rectangles of
 * caption, plot, legend and notes, then runs the layer painters in a fixed order; each maps points
 * of the unit square to the device with PictureLayout::At. Nearly all distances are multiples of
 * the font's height, so the drawing grows with its text. The helpers that measure legend and notes
 * for the layout must agree with those that paint them. The layers share the painter and may leave
 * its pen and brush changed, so each sets what it needs.
 */
#include "window/picture_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace pivora {
namespace {

const QColor RegionFill(186, 212, 245, 170);
const QColor RegionLine(60, 110, 190);
const QColor ConflictColour(214, 39, 40);
const QColor ObjectiveColour(30, 130, 60);
const QColor PathColour(20, 20, 20);
const QColor AxisColour(110, 110, 110);
const QColor InfeasibleColour(214, 39, 40);
const QColor OptimumColour(235, 140, 0);
const QColor RayColour(140, 60, 170);
const QColor GridColour(0, 0, 0, 22);
const QColor NoteColour(80, 80, 80);
// The constraints' lines, by their order; none of the colours above.
const QColor LineColours[] = {{31, 119, 180}, {140, 86, 75}, {23, 150, 165}, {188, 80, 150},
                              {128, 128, 0},  {90, 90, 160}, {180, 110, 40}, {60, 140, 110}};

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// The em here is the font's full line height, not the width of a letter. Margins, arrow heads,
// marks and legend rows are all scaled from it.
double Em(const QFont& font)
{
    return QFontMetricsF(font).height();
}

QColor ColourOf(const PictureLine& line, size_t index)
{
    return line.conflicting ? ConflictColour : LineColours[index % std::size(LineColours)];
}

// Only the width limits the wrapping; the height of 1e6 is there so that no text is cut short
// while it is measured.
double TextHeight(const QFont& font, double width, const std::string& text)
{
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, Text(text)).height();
}

// The legend's symbols take this many em, its entries are this far apart.
constexpr double SymbolWidth = 2.6;
constexpr double EntryGap = 0.35;

// Adds up the rows exactly as PaintLegend steps through them: a row is at least one em high, for
// the symbol, and is followed by the gap. With an em of 20, a one-line entry takes 20 + 7 = 27. A
// change to the text's indent or the gap has to be made in both places.
double LegendHeight(const PictureGeometry& picture, const QFont& font, double width)
{
    const double em = Em(font);
    const double textWidth = width - (SymbolWidth + 0.6) * em;
    double height = 0;
    for (const LegendEntry& entry : picture.legend)
        height += std::max(em, TextHeight(font, textWidth, entry.text)) + EntryGap * em;
    return height;
}

// PaintTexts advances by the same heights, so the notes fill the rectangle reserved for them; with
// no notes the height is zero.
double NotesHeight(const PictureGeometry& picture, const QFont& font, double width)
{
    double height = 0;
    for (const std::string& note : picture.notes)
        height += TextHeight(font, width, note);
    return height;
}

double WidestTick(const PictureAxis& axis, const QFont& font)
{
    double widest = 0;
    for (const PictureTick& tick : axis.ticks)
        widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(Text(tick.text)));
    return widest;
}

// Gives a zero vector for a zero length instead of dividing by it, which lets callers pass
// coinciding points.
QPointF Unit(QPointF d)
{
    const double length = std::hypot(d.x(), d.y());
    return length > 0 ? d / length : QPointF(0, 0);
}

// The head is a filled triangle whose tip lies on the end point, 0.9 times as wide as it is long.
// From (0, 0) to (10, 0) with a head of 4, its back corners are (6, 1.8) and (6, -1.8). Coinciding
// ends have no direction and get no head. The pen and brush are restored, so a caller can draw
// several arrows with one pen.
void DrawArrow(QPainter& painter, QPointF from, QPointF to, double head)
{
    painter.drawLine(from, to);
    const QPointF u = Unit(to - from);
    if (u.isNull())
        return;
    const QPointF n(-u.y(), u.x());
    const QPolygonF tip{to, to - u * head + n * head * 0.45, to - u * head - n * head * 0.45};
    painter.save();
    painter.setBrush(painter.pen().color());
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(tip);
    painter.restore();
}

QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, width, style, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

// Text on a pale ground, so that it reads over lines and shading.
void DrawLabel(QPainter& painter, QPointF at, const QString& text, const QColor& colour, Qt::Alignment align)
{
    const QFontMetricsF metrics(painter.font());
    QRectF box(0, 0, metrics.horizontalAdvance(text) + 6, metrics.height());
    // The box is centred on the point first; the left and bottom flags then each move one edge
    // onto it, so they can be combined. Other flags leave it centred.
    box.moveCenter(at);
    if (align & Qt::AlignLeft)
        box.moveLeft(at.x());
    if (align & Qt::AlignBottom)
        box.moveBottom(at.y());
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 215));
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

void PaintGrid(QPainter& painter, const PictureGeometry& picture, const PictureLayout& layout)
{
    painter.setPen(Pen(GridColour, 1));
    for (const PictureTick& tick : picture.x1Axis.ticks)
        painter.drawLine(layout.At({tick.at, 0}), layout.At({tick.at, 1}));
    for (const PictureTick& tick : picture.x2Axis.ticks)
        painter.drawLine(layout.At({0, tick.at}), layout.At({1, tick.at}));
}

// A band along each line on the side it allows.
void PaintBands(QPainter& painter, const PictureGeometry& picture, const PictureLayout& layout)
{
    // The band's width is a device distance, so it looks equally wide on steep and level lines
    // however the plot is stretched.
    const double width = 0.6 * Em(painter.font());
    painter.setPen(Qt::NoPen);
    for (size_t k = 0; k < picture.lines.size(); ++k) {
        const PictureLine& line = picture.lines[k];
        if (!line.allowed)
            continue;
        const QPointF a = layout.At(line.segment.from);
        const QPointF b = layout.At(line.segment.to);
        QPointF n = Unit({-(b - a).y(), (b - a).x()});
        // The normal in the square's terms, v upward, against the side allowed.
        const double towards =
            n.x() / layout.plot.width() * line.allowed->u - n.y() / layout.plot.height() * line.allowed->v;
        if (towards < 0)
            n = -n;
        QColor colour = ColourOf(line, k);
        colour.setAlpha(55);
        painter.setBrush(colour);
        painter.drawPolygon(QPolygonF{a, b, b + n * width, a + n * width});
    }
}

// The region may have shrunk to an edge or a single corner, which a filled polygon would hardly
// show. Two points are therefore drawn as a thick stroke and one as a dot; an empty region draws
// nothing.
void PaintRegion(QPainter& painter, const PictureGeometry& picture, const PictureLayout& layout)
{
    QPolygonF region;
    for (const PicturePoint& p : picture.region)
        region << layout.At(p);
    if (region.size() >= 3) {
        painter.setPen(Pen(RegionLine, 1));
        painter.setBrush(RegionFill);
        painter.drawPolygon(region);
    } else if (region.size() == 2) {
        painter.setPen(Pen(RegionLine, 0.5 * Em(painter.font())));
        painter.drawLine(region[0], region[1]);
    } else if (region.size() == 1) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(RegionLine);
        painter.drawEllipse(region[0], 0.35 * Em(painter.font()), 0.35 * Em(painter.font()));
    }
}

void PaintLines(QPainter& painter, const PictureGeometry& picture, const PictureLayout& layout)
{
    for (size_t k = 0; k < picture.lines.size(); ++k) {
        const PictureLine& line = picture.lines[k];
        // The legend's symbols for conflict, constraint and equality repeat these widths, so they
        // have to change together.
        const double width = line.conflicting ? 3.5 : line.allowed ? 1.6 : 2.4;
        painter.setPen(Pen(ColourOf(line, k), width));
        painter.drawLine(layout.At(line.segment.from), layout.At(line.segment.to));
    }
}

// Each axis's `at` is its place along the other direction: x1 runs level at height x1.at, x2 runs
// upright at x2.at. A conflicting axis takes the colour and width of a conflicting line.
void PaintAxes(QPainter& painter, const PictureGeometry& picture, const PictureLayout& layout)
{
    const PictureAxis& x1 = picture.x1Axis;
    const PictureAxis& x2 = picture.x2Axis;
    painter.setPen(Pen(x1.conflicting ? ConflictColour : AxisColour, x1.conflicting ? 3.5 : 1.2));
    DrawArrow(painter, layout.At({0, x1.at}), layout.At({1, x1.at}), 0.55 * Em(painter.font()));
    painter.setPen(Pen(x2.conflicting ? ConflictColour : AxisColour, x2.conflicting ? 3.5 : 1.2));
    DrawArrow(painter, layout.At({x2.at, 0}), layout.At({x2.at, 1}), 0.55 * Em(painter.font()));
    const double em = Em(painter.font());
    // The names are set back from the arrow tips into the square, because this layer is clipped to
    // the plot.
    DrawLabel(painter, layout.At({1, x1.at}) + QPointF(-1.6 * em, -0.7 * em), Text(x1.name), Qt::black,
              Qt::AlignCenter);
    DrawLabel(painter, layout.At({x2.at, 1}) + QPointF(0.4 * em, 0.8 * em), Text(x2.name), Qt::black, Qt::AlignLeft);
}

void PaintLevelLine(QPainter& painter, const PictureGeometry& picture, const PictureLayout& layout)
{
    if (!picture.levelLine)
        return;
    painter.setPen(Pen(ObjectiveColour, 1.5, Qt::DashLine));
    painter.drawLine(layout.At(picture.levelLine->from), layout.At(picture.levelLine->to));
}

void PaintObjectiveDirection(QPainter& painter, const PictureGeometry& picture, const PictureLayout& layout)
{
    if (!picture.objectiveDirection)
        return;
    const QPointF from = layout.At(picture.objectiveDirection->from);
    // Only the direction is taken from the geometry; the arrow is 3.2 em long whatever the
    // segment's length. Both ends are mapped before the direction is taken, since a plot stretched
    // in one direction changes angles.
    const QPointF d = Unit(layout.At(picture.objectiveDirection->to) - from);
    const double em = Em(painter.font());
    painter.setPen(Pen(ObjectiveColour, 2.2));
    DrawArrow(painter, from, from + d * 3.2 * em, 0.6 * em);
}

// The edge and the rays of optimal points are wide and partly transparent, so the constraint lines
// already painted under them still show through. The unbounded ray has its own colour and a
// thinner pen.
void PaintOptimalSet(QPainter& painter, const PictureGeometry& picture, const PictureLayout& layout)
{
    const double em = Em(painter.font());
    QColor heavy = OptimumColour;
    heavy.setAlpha(190);
    painter.setPen(Pen(heavy, 0.45 * em));
    if (picture.optimalEdge)
        painter.drawLine(layout.At(picture.optimalEdge->from), layout.At(picture.optimalEdge->to));
    for (const PictureRay& ray : picture.optimalRays)
        DrawArrow(painter, layout.At(ray.segment.from), layout.At(ray.segment.to), 1.1 * em);
    if (picture.unboundedRay) {
        painter.setPen(Pen(RayColour, 3.5));
        DrawArrow(painter, layout.At(picture.unboundedRay->segment.from), layout.At(picture.unboundedRay->segment.to),
                  0.9 * em);
    }
}

double MarkRadius(const QFont& font)
{
    return 0.28 * Em(font);
}

void PaintSteps(QPainter& painter, const PictureGeometry& picture, const PictureLayout& layout)
{
    const double r = MarkRadius(painter.font());
    painter.setPen(Pen(PathColour, 2.4));
    for (const PictureSegment& step : picture.steps) {
        const QPointF a = layout.At(step.from);
        const QPointF b = layout.At(step.to);
        const QPointF u = Unit(b - a);
        // The arrow stops short of the marks at both ends, by r at the start and r + 1 at the tip.
        // With r = 5, a step 40 long is drawn from 5 to 34. A step of 15 or less is left out, as
        // the two marks would leave almost no room between them.
        if (std::hypot((b - a).x(), (b - a).y()) > 3 * r)
            DrawArrow(painter, a + u * r, b - u * (r + 1), 2.8 * r);
    }
}

// Shape and filling say different things: a diamond is a point beyond, a circle any other; dark
// with a white rim is feasible, white with a red rim is not. The diamond's corners reach 1.4 r, so
// it does not look smaller than the circle.
void PaintMark(QPainter& painter, QPointF at, const PictureMark& mark, double r)
{
    painter.setPen(Pen(mark.feasible ? Qt::white : InfeasibleColour, mark.feasible ? 1 : 1.8));
    painter.setBrush(mark.feasible ? PathColour : Qt::white);
    if (mark.beyond)
        painter.drawPolygon(QPolygonF{at + QPointF(0, -1.4 * r), at + QPointF(1.4 * r, 0), at + QPointF(0, 1.4 * r),
                                      at + QPointF(-1.4 * r, 0)});
    else
        painter.drawEllipse(at, r, r);
}

void PaintMarks(QPainter& painter, const PictureGeometry& picture, const PictureLayout& layout)
{
    const double r = MarkRadius(painter.font());
    // An earlier layer can leave its brush set, which would fill the rings.
    painter.setBrush(Qt::NoBrush);
    if (picture.firstOptimum) {
        painter.setPen(Pen(OptimumColour, 2.6));
        painter.drawEllipse(layout.At(*picture.firstOptimum), 2.3 * r, 2.3 * r);
    }
    painter.setPen(Pen(OptimumColour, 1.6));
    for (const PicturePoint& p : picture.furtherOptima)
        painter.drawEllipse(layout.At(p), 1.7 * r, 1.7 * r);
    for (const PictureMark& mark : picture.marks)
        PaintMark(painter, layout.At(mark.at), mark, r);
    // A second pass, so that no mark is painted over the label of one before it.
    for (const PictureMark& mark : picture.marks) {
        const QPointF at = layout.At(mark.at) + QPointF(2.2 * r, -1.9 * r);
        DrawLabel(painter, at, Text(mark.label), mark.feasible ? PathColour : InfeasibleColour,
                  Qt::AlignLeft | Qt::AlignBottom);
    }
}

// Each line's number near its upper end (its right end when level).
void PaintLineLabels(QPainter& painter, const PictureGeometry& picture, const PictureLayout& layout)
{
    const double em = Em(painter.font());
    for (size_t k = 0; k < picture.lines.size(); ++k) {
        const PictureLine& line = picture.lines[k];
        QPointF end = layout.At(line.segment.from);
        QPointF other = layout.At(line.segment.to);
        // Device y grows downward, so the smaller y is the upper end. From (10, 80) to (90, 20)
        // the ends are swapped and the label goes near (90, 20). Ends within half a pixel in
        // height count as level, and the right one is taken.
        if (other.y() < end.y() - 0.5 || (std::fabs(other.y() - end.y()) <= 0.5 && other.x() > end.x()))
            std::swap(end, other);
        // Kept inside the plot, however long the row's name.
        const QPointF at = end + Unit(other - end) * 1.3 * em;
        const double half = QFontMetricsF(painter.font()).horizontalAdvance(Text(line.label)) / 2 + 4;
        const QRectF& plot = layout.plot;
        // The inner maximum keeps the upper bound from falling below the lower, which std::clamp
        // does not allow. In a plot 30 wide with a half label of 20, the bounds would be 20 and 10
        // from the left; the upper one is raised to 20.
        const QPointF inside(
            std::clamp(at.x(), plot.left() + half, std::max(plot.left() + half, plot.right() - half)),
            std::clamp(at.y(), plot.top() + em / 2, std::max(plot.top() + em / 2, plot.bottom() - em / 2)));
        DrawLabel(painter, inside, Text(line.label), ColourOf(line, k), Qt::AlignCenter);
    }
}

// Ticks and their numbers along the plot's lower and left edges, a number
// left out where it would run into the one before.
void PaintTicks(QPainter& painter, const PictureGeometry& picture, const PictureLayout& layout)
{
    const QFontMetricsF metrics(painter.font());
    const double em = Em(painter.font());
    const QRectF& plot = layout.plot;
    painter.setPen(Pen(QColor(120, 120, 120), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    painter.setPen(Pen(Qt::black, 1));
    // Starts far to the left so that the first number is not held back. With an em of 20 and a
    // number ending at 100, the next must begin at 110 or later; one 40 wide centred on 125 begins
    // at 105 and is dropped, though its tick stays. This relies on the ticks coming in ascending
    // order.
    double shownUpTo = -1e9;
    for (const PictureTick& tick : picture.x1Axis.ticks) {
        const double x = layout.At({tick.at, 0}).x();
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 0.3 * em));
        const double width = metrics.horizontalAdvance(Text(tick.text));
        if (x - width / 2 < shownUpTo + 0.5 * em)
            continue;
        painter.drawText(QRectF(x - width / 2 - 2, plot.bottom() + 0.35 * em, width + 4, em), Qt::AlignCenter,
                         Text(tick.text));
        shownUpTo = x + width / 2;
    }
    // Upward means a falling y, so the bound now starts far below and each number's top edge
    // becomes the next limit.
    shownUpTo = 1e9;
    for (const PictureTick& tick : picture.x2Axis.ticks) {
        const double y = layout.At({0, tick.at}).y();
        painter.drawLine(QPointF(plot.left() - 0.3 * em, y), QPointF(plot.left(), y));
        if (y + em / 2 > shownUpTo - 0.2 * em)
            continue;
        // The numbers are right-aligned in a box 200 wide, so they end at one distance from the
        // plot whatever their length.
        painter.drawText(QRectF(layout.plot.left() - 0.45 * em - 200, y - em / 2, 200, em),
                         Qt::AlignRight | Qt::AlignVCenter, Text(tick.text));
        shownUpTo = y - em / 2;
    }
}

// Draws a small sample of what the plot shows, in the same colours, inside a box one em high. It
// leaves the painter's pen and brush changed; PaintLegend saves and restores around it.
void PaintSymbol(QPainter& painter, LegendSymbol symbol, const QRectF& box)
{
    const double em = box.height();
    const QPointF left(box.left(), box.center().y());
    const QPointF right(box.right(), box.center().y());
    const double r = 0.28 * em;
    const PictureMark feasible{{}, "", true, false};
    switch (symbol) {
    case LegendSymbol::Region:
        painter.setPen(Pen(RegionLine, 1));
        painter.setBrush(RegionFill);
        painter.drawRect(box.adjusted(0, 0.15 * em, 0, -0.15 * em));
        break;
    case LegendSymbol::Constraint:
        painter.setPen(Qt::NoPen);
        // The first line colour at the transparency PaintBands uses, so it must follow both.
        painter.setBrush(QColor(31, 119, 180, 55));
        painter.drawRect(QRectF(box.left(), box.center().y(), box.width(), 0.4 * em));
        painter.setPen(Pen(LineColours[0], 1.6));
        painter.drawLine(left, right);
        break;
    case LegendSymbol::Equality:
        painter.setPen(Pen(LineColours[1], 2.4));
        painter.drawLine(left, right);
        break;
    case LegendSymbol::Conflict:
        painter.setPen(Pen(ConflictColour, 3.5));
        painter.drawLine(left, right);
        break;
    case LegendSymbol::Objective:
        painter.setPen(Pen(ObjectiveColour, 1.5, Qt::DashLine));
        painter.drawLine(left, QPointF(box.center().x(), left.y()));
        painter.setPen(Pen(ObjectiveColour, 2.2));
        DrawArrow(painter, QPointF(box.center().x(), left.y()), right, 0.5 * em);
        break;
    case LegendSymbol::Path:
        painter.setPen(Pen(PathColour, 1.6));
        DrawArrow(painter, left + QPointF(r, 0), right - QPointF(r + 1, 0), 2.2 * r);
        PaintMark(painter, left + QPointF(r, 0), feasible, r);
        PaintMark(painter, right - QPointF(r, 0), feasible, r);
        break;
    case LegendSymbol::InfeasiblePoint:
        PaintMark(painter, box.center(), {{}, "", false, false}, r);
        break;
    case LegendSymbol::FirstOptimum:
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Pen(OptimumColour, 2.6));
        painter.drawEllipse(box.center(), 1.6 * r, 1.6 * r);
        PaintMark(painter, box.center(), feasible, r);
        break;
    case LegendSymbol::FurtherOptimum:
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Pen(OptimumColour, 1.6));
        painter.drawEllipse(box.center(), 1.5 * r, 1.5 * r);
        break;
    case LegendSymbol::OptimalEdge: {
        QColor heavy = OptimumColour;
        heavy.setAlpha(190);
        painter.setPen(Pen(heavy, 0.45 * em));
        painter.drawLine(left, right);
        break;
    }
    case LegendSymbol::UnboundedRay:
        painter.setPen(Pen(RayColour, 3.5));
        DrawArrow(painter, left, right, 0.7 * em);
        break;
    }
}

// Rows advance as LegendHeight counted them, each as high as its wrapped text or its symbol,
// whichever is higher.
void PaintLegend(QPainter& painter, const PictureGeometry& picture, const PictureLayout& layout)
{
    const double em = Em(painter.font());
    const QRectF& area = layout.legend;
    const double textLeft = area.left() + (SymbolWidth + 0.6) * em;
    double y = area.top();
    for (const LegendEntry& entry : picture.legend) {
        const double height = std::max(em, TextHeight(painter.font(), area.right() - textLeft, entry.text));
        painter.save();
        PaintSymbol(painter, entry.symbol, QRectF(area.left(), y, SymbolWidth * em, em));
        painter.restore();
        painter.setPen(Qt::black);
        painter.drawText(QRectF(textLeft, y, area.right() - textLeft, height), Qt::TextWordWrap, Text(entry.text));
        y += height + EntryGap * em;
    }
}

void PaintTexts(QPainter& painter, const PictureGeometry& picture, const PictureLayout& layout)
{
    QFont bold = painter.font();
    bold.setBold(true);
    painter.save();
    painter.setFont(bold);
    painter.setPen(Qt::black);
    // The caption has one line only, so it is shortened with the bold font's metrics, the font it
    // is drawn in.
    painter.drawText(layout.caption, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(bold).elidedText(Text(picture.caption), Qt::ElideRight, layout.caption.width()));
    painter.restore();
    painter.setPen(NoteColour);
    double y = layout.notes.top();
    for (const std::string& note : picture.notes) {
        const double height = TextHeight(painter.font(), layout.notes.width(), note);
        painter.drawText(QRectF(layout.notes.left(), y, layout.notes.width(), height), Qt::TextWordWrap, Text(note));
        y += height;
    }
}

} // namespace

// Space is dealt out from the outside in: caption at the top, notes at the bottom, legend beside
// or below, and the plot gets what is left after its tick numbers.
PictureLayout LayoutOf(const PictureGeometry& picture, const QRectF& area, const QFont& font)
{
    const double em = Em(font);
    const QRectF inner = area.adjusted(0.6 * em, 0.4 * em, -0.6 * em, -0.4 * em);
    PictureLayout layout;
    layout.caption = QRectF(inner.left(), inner.top(), inner.width(), 1.5 * em);
    const double notesHeight = NotesHeight(picture, font, inner.width());
    layout.notes = QRectF(inner.left(), inner.bottom() - notesHeight, inner.width(), notesHeight);
    QRectF body(inner.left(), layout.caption.bottom() + 0.3 * em, inner.width(),
                layout.notes.top() - layout.caption.bottom() - 0.6 * em);
    const bool beside = inner.width() >= 40 * em;
    // With an em of 16, a width of 960 is over the limit of 640, so the legend goes beside the
    // plot and takes 0.3 of it, 288, which lies between the bounds of 240 and 384.
    const double legendWidth = beside ? std::clamp(0.3 * inner.width(), 15 * em, 24 * em) : inner.width();
    const double legendHeight = LegendHeight(picture, font, legendWidth);
    if (beside)
        body.setRight(body.right() - legendWidth - 1.2 * em);
    else
        body.setBottom(body.bottom() - legendHeight - 0.6 * em);
    // Room for the ticks' numbers to the left and below.
    QRectF plot = body.adjusted(WidestTick(picture.x2Axis, font) + 0.8 * em, 0.3 * em, -0.3 * em, -1.6 * em);
    // A tiny area could leave a negative size. One em is the least, because PaintBands and
    // PictureCanvas::roomAspect divide by these sides.
    plot.setSize(QSizeF(std::max(plot.width(), em), std::max(plot.height(), em)));
    // Kept before the aspect is applied, so a caller can measure the space on offer without the
    // current picture's shape affecting it.
    layout.room = plot;
    // One scale for both axes: the plot as wide and high as the window.
    if (picture.aspect > 0) {
        // The aspect is height over width, and the side that would overflow is cut. In a room of
        // 600 by 400, an aspect of 0.5 gives 600 by 300, and an aspect of 1 gives 400 by 400. The
        // top left corner stays in place.
        if (plot.width() * picture.aspect > plot.height())
            plot.setWidth(plot.height() / picture.aspect);
        else
            plot.setHeight(plot.width() * picture.aspect);
    }
    layout.plot = plot;
    // Placed from the fitted plot rather than the room, so the legend stays next to a plot that
    // was narrowed or lowered. Below the plot, 2.2 em leaves room for the tick numbers.
    layout.legend = beside ? QRectF(plot.right() + 1.5 * em, body.top(), legendWidth, legendHeight)
                           : QRectF(inner.left(), plot.bottom() + 2.2 * em, legendWidth, legendHeight);
    return layout;
}

// The order is the stacking: grid and shading lie underneath, then lines and axes, then the
// optimum and the path, with marks and labels on top. The painter's state is given back as it
// came.
void PaintPicture(QPainter& painter, const PictureGeometry& picture, const QRectF& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    const PictureLayout layout = LayoutOf(picture, area, painter.font());
    painter.save();
    // Cuts off strokes, bands and arrow heads that reach past the square. The clip is lifted
    // before the ticks, whose numbers lie outside the plot.
    painter.setClipRect(layout.plot);
    PaintGrid(painter, picture, layout);
    PaintBands(painter, picture, layout);
    PaintRegion(painter, picture, layout);
    PaintLevelLine(painter, picture, layout);
    PaintLines(painter, picture, layout);
    PaintAxes(painter, picture, layout);
    PaintObjectiveDirection(painter, picture, layout);
    PaintOptimalSet(painter, picture, layout);
    PaintSteps(painter, picture, layout);
    PaintMarks(painter, picture, layout);
    PaintLineLabels(painter, picture, layout);
    painter.restore();
    PaintTicks(painter, picture, layout);
    PaintLegend(painter, picture, layout);
    PaintTexts(painter, picture, layout);
    painter.restore();
}

} // namespace pivora
