#include "window/edition_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace pivora {
namespace {

// Each size drawn from its own drawing, so no size is a blurred copy of another.
QPixmap Render(const QString& drawing, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(drawing);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

} // namespace

QIcon EditionIcon(Edition edition)
{
    const QString name = DesktopFileName(edition);
    QIcon icon;
    for (const int size : {16, 24})
        icon.addPixmap(Render(QStringLiteral(":/icons/%1-%2.svg").arg(name).arg(size), size));
    for (const int size : {32, 48, 64, 128, 256})
        icon.addPixmap(Render(QStringLiteral(":/icons/%1.svg").arg(name), size));
    return icon;
}

QString DesktopFileName(Edition edition)
{
    return edition == Edition::German ? QStringLiteral("pivora-de") : QStringLiteral("pivora-en");
}

} // namespace pivora
