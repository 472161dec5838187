/*
 * Builds a separate window around one read-only text and reads that text back on request. The
 * constructor joins the lines into the editor and wires the controls: Copy sends the text to the
 * clipboard, while Close and Escape both close the window. Closing also destroys it.
 */
#include "window/text_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace pivora {

TextWindow::TextWindow(const QString& title, const QStringList& lines, const QString& copyText,
                       const QString& closeText, QWidget* parent)
    : QWidget(parent, Qt::Window), text_(new QPlainTextEdit(this))
{
    // Closing deletes the object, so a pointer kept by a caller dangles from then on.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    text_->setObjectName(QStringLiteral("text"));
    // This call resets the interaction flags, so it must come before they are set below; the other
    // way round, keyboard selection could be lost.
    text_->setReadOnly(true);
    // Read-only text is still reached by Tab and walked by the arrow keys.
    text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setPlainText(lines.join('\n'));

    auto* copy = new QPushButton(copyText, this);
    copy->setObjectName(QStringLiteral("copy"));
    // Copies the whole text, whatever part of it is selected.
    connect(copy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(text()); });
    auto* close = new QPushButton(closeText, this);
    close->setObjectName(QStringLiteral("close"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    resize(900, 500);
}

QString TextWindow::text() const
{
    return text_->toPlainText();
}

} // namespace pivora
