// Printing and PDF export of the report and of each open view, through Qt's
// own printing: the printer dialog, or a PDF file in A4.
#pragma once

#include <QString>

#include <functional>

class QFont;
class QPagedPaintDevice;
class QWidget;

namespace pivora {

// Draws what is printed on the device's pages.
using PrintPages = std::function<void(QPagedPaintDevice& device)>;

// The printer dialog over `parent`; false when it is cancelled.
bool PrintWithDialog(QWidget& parent, const PrintPages& pages);
// False when the file cannot be written.
bool ExportPdf(const QString& path, const PrintPages& pages);

// Plain text page after page, in the face of `font` at a size for paper:
// the window's fonts are sized in pixels, which a printer's are not.
void PrintPlainText(const QString& text, const QFont& font, QPagedPaintDevice& device);

// A widget as it shows on the screen, scaled to fit the first page.
void PrintWidget(QWidget& widget, QPagedPaintDevice& device);

// Keeps a window of its own within the available area of its screen,
// smaller where it would not fit.
void KeepOnScreen(QWidget& window);

} // namespace pivora
