// The plot module's entry (see plot_module.h), on Qt's offscreen platform:
// no display is needed to draw a file.
#include "cli/plot_module.h"

#include "window/picture_file.h"
#include "window/picture_painter.h"

#include <QFont>
#include <QGuiApplication>

#include <cstdio>

namespace {

// The file's picture: as the window draws one of its default size.
constexpr QSize PlotSize(960, 680);
constexpr double PngPixelRatio = 2;
constexpr int FontPixels = 13;

// Qt's notes on its own set-up (a runtime folder unset, a font chosen in
// place of another) are no concern of a command that only writes a file; its
// errors still go to standard error.
void OnlyErrors(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

extern "C" __attribute__((visibility("default"))) bool PivoraWritePlot(const pivora::PictureForAspect& pictureFor,
                                                                       const char* path, std::string& error)
{
    static int argc = 3;
    static char name[] = "pivora-solve";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    qInstallMessageHandler(OnlyErrors);
    const QGuiApplication application(argc, argv);
    QFont font;
    font.setPixelSize(FontPixels);
    // Laid out once to learn the plot's shape, then drawn for it.
    const QRectF area(QPointF(0, 0), PlotSize);
    const QRectF room = pivora::LayoutOf(pictureFor(1), area, font).room;
    const pivora::PictureGeometry picture = pictureFor(room.height() / room.width());
    const QString written =
        pivora::WritePictureFile(picture, QString::fromLocal8Bit(path), PlotSize, PngPixelRatio, font);
    error = written.toStdString();
    return written.isEmpty();
}
