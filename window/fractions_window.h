// A view whose figures can be shown as exact fractions of the numbers as
// typed: its content, then the check box "Fractions", Copy and Close. The
// box keeps its state from Solve to Solve while the view is open.
#pragma once

#include "window/text_window.h"

#include <functional>

class QCheckBox;

namespace pivora {

class FractionsWindow : public ReportView {
    Q_OBJECT
public:
    // What the window shows: a widget (the window takes it), how it shows a
    // run in decimals or fractions, and its plain text for Copy.
    struct Content {
        QWidget* widget = nullptr;
        std::function<void(const ShownRun& run, bool fractions)> show;
        std::function<QString()> text;
    };

    FractionsWindow(const ViewTexts& texts, const QString& fractionsBox, Content content, QWidget* parent);

    bool showRun(const ShownRun& run) override;
    QString text() const { return content_.text(); }
    // All of the plain text, page after page, in a fixed-width face.
    void printOn(QPagedPaintDevice& device) override;

private:
    void showAgain();

    Content content_;
    QCheckBox* fractions_;
    ShownRun run_;
};

// Content of lines of text, in a fixed-width font; `lines` gives them for a
// run, in fractions or not.
FractionsWindow::Content TextContent(std::function<QStringList(const ShownRun& run, bool fractions)> lines);

} // namespace pivora
