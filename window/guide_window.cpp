/*
 * Shows the guide text in a read-only browser. The text is set once, in the constructor, for the
 * given edition. Escape and the button both call close, which only hides the window, so the same
 * object can be shown again.
 */
#include "window/guide_window.h"

#include "core/edition_texts.h"
#include "core/file_texts.h"
#include "core/help_texts.h"
#include "window/report_printing.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace pivora {
namespace {

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// Qt::Window makes this a window of its own although it has a parent; the parent still deletes it.
GuideWindow::GuideWindow(Edition edition, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("guideWindow"));
    setWindowTitle(Text(FileTextsOf(edition).guideTitle));
    auto* guide = new QTextBrowser(this);
    guide->setObjectName(QStringLiteral("guide"));
    guide->setOpenLinks(false); // nothing leaves the program
    guide->setHtml(Text(GuideHtml(edition)));
    auto* close = new QPushButton(Text(TextsOf(edition).closeWindow), this);
    close->setObjectName(QStringLiteral("close"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(guide);
    layout->addLayout(buttons);
    resize(680, 560);
}

void GuideWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Done at each show event rather than in the constructor, since the window's place can differ
    // from one showing to the next.
    KeepOnScreen(*this);
}

} // namespace pivora
