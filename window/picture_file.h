// The graphical solution as an image or a file: a PNG by Qt's image writer,
// an SVG drawing by Qt SVG's generator, both painted as the view paints.
#pragma once

#include "core/picture/picture.h"

#include <QImage>
#include <QSize>
#include <QString>

class QFont;

namespace pivora {

// `size` in the picture's own pixels, drawn `pixelRatio` times as fine.
QImage PictureImage(const PictureGeometry& picture, QSize size, double pixelRatio, const QFont& font);

// By the file's ending: ".png" (in any case) a PNG, anything else an SVG.
// Written whole or not at all; the error's text when it fails, else empty.
QString WritePictureFile(const PictureGeometry& picture, const QString& path, QSize size, double pixelRatio,
                         const QFont& font);

} // namespace pivora
