/*
 * Gives the report views their common window behaviour: deletion on closing, shortcuts, printing,
 * placement and the title's mark.
 */
#include "window/report_view.h"

#include "window/report_printing.h"

#include <QShortcut>

namespace pivora {

ReportView::ReportView(const QString& title, const QString& earlierMark, QWidget* parent)
    : QWidget(parent, Qt::Window), title_(title), earlierMark_(earlierMark)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title_);
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
    // Goes through the virtual printOn, so a view that overrides it prints its own pages.
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
            [this] { PrintWithDialog(*this, [this](QPagedPaintDevice& device) { printOn(device); }); });
}

void ReportView::printOn(QPagedPaintDevice& device)
{
    PrintWidget(*this, device);
}

void ReportView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    KeepOnScreen(*this);
}

void ReportView::markEarlier(bool earlier)
{
    earlier_ = earlier;
    // Built from title_ each time, so repeated marking never adds the mark twice.
    setWindowTitle(earlier ? title_ + earlierMark_ : title_);
}

} // namespace pivora
