// A view whose content is a long text (the exchange steps, the ranges): the
// text in a fixed-width font, read-only, with Copy and Close.
#pragma once

#include "window/report_view.h"

#include <functional>

class QHBoxLayout;
class QPlainTextEdit;

namespace pivora {

// The view's lines for a run.
using RunLines = std::function<QStringList(const ShownRun& run)>;

// The views' text area: read-only yet reached by Tab and walked by the arrow
// keys, a fixed-width font, lines never wrapped.
QPlainTextEdit* ViewText(QWidget* parent);

// The texts a view's window is made with, the edition's.
struct ViewTexts;

// A view's row of buttons: Copy, which puts `copied()` on the clipboard, and
// Close, the default, at its right.
QHBoxLayout* CopyAndCloseRow(QWidget& view, const ViewTexts& texts, std::function<QString()> copied);

struct ViewTexts {
    QString title;
    QString earlierMark;
    QString copy;
    QString close;
};

class TextWindow : public ReportView {
    Q_OBJECT
public:
    TextWindow(const ViewTexts& texts, RunLines lines, QWidget* parent);

    bool showRun(const ShownRun& run) override;
    QString text() const;
    // All of the text, page after page.
    void printOn(QPagedPaintDevice& device) override;

private:
    RunLines lines_;
    QPlainTextEdit* text_;
};

} // namespace pivora
