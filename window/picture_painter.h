// Draws the graphical solution's geometry with Qt's painter, onto whatever it
// paints: the view's window, an image, an SVG drawing. The geometry decides
// every place and text; this only lays out caption, plot, legend and notes in
// the area given and maps the picture's square onto the plot.
#pragma once

#include "core/picture/picture.h"

#include <QPointF>
#include <QRectF>

class QFont;
class QPainter;

namespace pivora {

struct PictureLayout {
    QRectF caption;
    QRectF room; // what the plot may fill
    QRectF plot; // the picture's square, its ticks' numbers outside it
    QRectF legend;
    QRectF notes;

    QPointF At(PicturePoint p) const { return {plot.left() + p.u * plot.width(), plot.bottom() - p.v * plot.height()}; }
};

// Where the parts go in `area` with the painter's font: the legend beside the
// plot when the area is wide enough, else below it.
PictureLayout LayoutOf(const PictureGeometry& picture, const QRectF& area, const QFont& font);

// Paints the picture into `area`, on a white ground, with the painter's font.
void PaintPicture(QPainter& painter, const PictureGeometry& picture, const QRectF& area);

} // namespace pivora
