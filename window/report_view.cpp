#include "window/report_view.h"

#include <QShortcut>

namespace pivora {

ReportView::ReportView(const QString& title, const QString& earlierMark, QWidget* parent)
    : QWidget(parent, Qt::Window), title_(title), earlierMark_(earlierMark)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title_);
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
}

void ReportView::markEarlier(bool earlier)
{
    earlier_ = earlier;
    setWindowTitle(earlier ? title_ + earlierMark_ : title_);
}

} // namespace pivora
