/*
 * Renders a picture to pixels or to SVG text and saves either to disk. Both routes set up a
 * painter over a target of the requested size and hand it to PaintPicture with the caller's font,
 * so either format is laid out in the same logical area.
 */
#include "window/picture_file.h"

#include "window/picture_painter.h"

#include <QBuffer>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace pivora {
namespace {

QByteArray SvgOf(const PictureGeometry& picture, QSize size, const QFont& font)
{
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // Sized in CSS pixels, as a browser measures them.
    svg.setResolution(96);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QString::fromStdString(picture.caption));
    QPainter painter(&svg);
    painter.setFont(font);
    PaintPicture(painter, picture, QRectF(QPointF(0, 0), size));
    // The generator completes the document only when painting ends, so this has to come before the
    // buffer is read.
    painter.end();
    return buffer.data();
}

} // namespace

QImage PictureImage(const PictureGeometry& picture, QSize size, double pixelRatio, const QFont& font)
{
    // At 400 by 300 with a ratio of 2 this holds 800 by 600 pixels, while the painter still works
    // in 400 by 300 units.
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    PaintPicture(painter, picture, QRectF(QPointF(0, 0), size));
    return image;
}

QString WritePictureFile(const PictureGeometry& picture, const QString& path, QSize size, double pixelRatio,
                         const QFont& font)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const bool png = path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    const bool written = png ? PictureImage(picture, size, pixelRatio, font).save(&file, "PNG")
                             : file.write(SvgOf(picture, size, font)) >= 0;
    if (!written || !file.commit())
        return file.errorString();
    return {};
}

} // namespace pivora
