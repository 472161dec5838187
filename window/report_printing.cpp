/*
 * Puts drawing on paper or into a PDF, and keeps windows on the screen. Both outlets pass the
 * caller's function a paged device, so the same drawing serves the printer and the file;
 * PrintPlainText and PrintWidget can do that drawing.
 */
#include "window/report_printing.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

namespace pivora {

bool PrintWithDialog(QWidget& parent, const PrintPages& pages)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, &parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The printer carries the dialog's choices and lives only during this call.
    pages(printer);
    return true;
}

bool ExportPdf(const QString& path, const PrintPages& pages)
{
    // The writer reports no failure of its own: the file is tried first.
    if (QFile file(path); QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    writer.setCreator(QStringLiteral("Pivora"));
    pages(writer);
    return true;
}

void PrintPlainText(const QString& text, const QFont& font, QPagedPaintDevice& device)
{
    QFont paper(font);
    paper.setPointSize(10);
    QTextDocument document;
    document.setDefaultFont(paper);
    document.setPlainText(text);
    document.print(&device);
}

void PrintWidget(QWidget& widget, QPagedPaintDevice& device)
{
    QPainter painter(&device);
    const QRect page = painter.viewport();
    const QSize size = widget.size();
    // The smaller ratio lets both sides fit: a page of 2400 by 3400 and a widget of 800 by 600
    // give min(3, 5.67) = 3.
    const double scale = std::min(double(page.width()) / size.width(), double(page.height()) / size.height());
    painter.scale(scale, scale);
    widget.render(&painter);
}

void KeepOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    // resize sets the size without the frame, so the frame's share is taken off the available
    // room.
    const QSize margins = frame.size() - window.size();
    const QSize fitting = window.size().boundedTo(available.size() - margins);
    if (fitting != window.size())
        window.resize(fitting);
    QPoint at = window.frameGeometry().topLeft();
    // QRect's right() is left + width - 1, hence the + 1. The inner max keeps the upper bound from
    // falling below the lower, which std::clamp requires.
    at.setX(std::clamp(at.x(), available.left(), std::max(available.left(), available.right() - frame.width() + 1)));
    at.setY(std::clamp(at.y(), available.top(), std::max(available.top(), available.bottom() - frame.height() + 1)));
    if (at != window.frameGeometry().topLeft())
        window.move(at);
}

} // namespace pivora
