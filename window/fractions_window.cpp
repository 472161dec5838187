/*
 * Shows one run's figures in decimals or as exact fractions. showRun keeps the run it is given,
 * and showAgain hands it to content_.show together with the state of the box, so a new run and a
 * toggled box take the same path. Copy and printing both read content_.text, so what they give
 * follows the last showing.
 */
#include "window/fractions_window.h"

#include "window/report_printing.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace pivora {

FractionsWindow::FractionsWindow(const ViewTexts& texts, const QString& fractionsBox, Content content, QWidget* parent)
    : ReportView(texts.title, texts.earlierMark, parent), content_(std::move(content)),
      fractions_(new QCheckBox(fractionsBox, this))
{
    content_.widget->setParent(this);
    fractions_->setObjectName(QStringLiteral("fractions"));
    connect(fractions_, &QCheckBox::toggled, this, &FractionsWindow::showAgain);
    QHBoxLayout* buttons = CopyAndCloseRow(*this, texts, [this] { return text(); });
    buttons->insertWidget(0, fractions_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(content_.widget);
    layout->addLayout(buttons);
    resize(900, 500);
}

bool FractionsWindow::showRun(const ShownRun& run)
{
    run_ = run;
    showAgain();
    return true;
}

void FractionsWindow::printOn(QPagedPaintDevice& device)
{
    PrintPlainText(text(), QFontDatabase::systemFont(QFontDatabase::FixedFont), device);
}

// Exact fractions of a large problem take a moment.
void FractionsWindow::showAgain()
{
    // The box can be toggled before showRun has supplied a run; nothing is shown then.
    if (!run_.records)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    content_.show(run_, fractions_->isChecked());
    QApplication::restoreOverrideCursor();
}

FractionsWindow::Content TextContent(std::function<QStringList(const ShownRun& run, bool fractions)> lines)
{
    QPlainTextEdit* text = ViewText(nullptr);
    // The lambdas keep the bare pointer. The window that takes this content becomes the widget's
    // parent, so they must not be called once that window is gone.
    return {text,
            [text, lines = std::move(lines)](const ShownRun& run, bool fractions) {
                text->setPlainText(lines(run, fractions).join('\n'));
            },
            [text] { return text->toPlainText(); }};
}

} // namespace pivora
