/*
 * Shows a run's lines in a read-only text area, above a row with Copy and Close. showRun calls the
 * stored function and puts its joined lines in the area; copying and printing then read the text
 * back from there, so they give what the window shows. ViewText and CopyAndCloseRow are free
 * functions, so that other views can be built from the same parts.
 */
#include "window/text_window.h"

#include "window/report_printing.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pivora {

QPlainTextEdit* ViewText(QWidget* parent)
{
    auto* text = new QPlainTextEdit(parent);
    text->setObjectName(QStringLiteral("text"));
    text->setReadOnly(true);
    // This comes after setReadOnly, which sets interaction flags of its own and would drop
    // selection by keyboard.
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return text;
}

QHBoxLayout* CopyAndCloseRow(QWidget& view, const ViewTexts& texts, std::function<QString()> copied)
{
    auto* copy = new QPushButton(texts.copy, &view);
    copy->setObjectName(QStringLiteral("copy"));
    // The text is fetched at the click, not when the button is made, so a later run's text is the
    // one copied. With the view as context, the connection ends when the view is destroyed.
    QObject::connect(copy, &QPushButton::clicked, &view,
                     [copied = std::move(copied)] { QApplication::clipboard()->setText(copied()); });
    auto* close = new QPushButton(texts.close, &view);
    close->setObjectName(QStringLiteral("close"));
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, &view, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(close);
    return buttons;
}

TextWindow::TextWindow(const ViewTexts& texts, RunLines lines, QWidget* parent)
    : ReportView(texts.title, texts.earlierMark, parent), lines_(std::move(lines)), text_(ViewText(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(CopyAndCloseRow(*this, texts, [this] { return text(); }));
    resize(900, 500);
}

bool TextWindow::showRun(const ShownRun& run)
{
    text_->setPlainText(lines_(run).join('\n'));
    // A text can be set for each run passed in, so the view never reports that it failed to
    // follow.
    return true;
}

void TextWindow::printOn(QPagedPaintDevice& device)
{
    PrintPlainText(text(), text_->font(), device);
}

QString TextWindow::text() const
{
    return text_->toPlainText();
}

} // namespace pivora
