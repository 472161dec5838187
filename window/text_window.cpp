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
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return text;
}

TextWindow::TextWindow(const ViewTexts& texts, RunLines lines, QWidget* parent)
    : ReportView(texts.title, texts.earlierMark, parent), lines_(std::move(lines)), text_(ViewText(this))
{
    auto* copy = new QPushButton(texts.copy, this);
    copy->setObjectName(QStringLiteral("copy"));
    connect(copy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(text()); });
    auto* close = new QPushButton(texts.close, this);
    close->setObjectName(QStringLiteral("close"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    resize(900, 500);
}

bool TextWindow::showRun(const ShownRun& run)
{
    text_->setPlainText(lines_(run).join('\n'));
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
