// A window of its own that shows something of the run whose report Sol
// shows: its exchange steps, its ranges, and the views that come after them.
// Not modal, resizable, closed by Escape, gone when closed. After every Solve
// an open view is shown the new run; where it has nothing to show for it, or
// the report is gone, it keeps what it shows and its title says that this
// belongs to an earlier Solve.
#pragma once

#include "core/solve_records.h"

#include <QWidget>

#include <memory>

class QPagedPaintDevice;

namespace pivora {

// The run a view shows: the records of the Solve whose report Sol shows, and
// the significant digits that report was written with.
struct ShownRun {
    std::shared_ptr<const SolveRecords> records;
    int digits = 10;
};

class ReportView : public QWidget {
    Q_OBJECT
public:
    // `earlierMark` follows the title while the view shows an earlier Solve.
    ReportView(const QString& title, const QString& earlierMark, QWidget* parent);

    // Shows `run`, true; or false where the view has nothing to show for it,
    // and it then keeps what it showed.
    virtual bool showRun(const ShownRun& run) = 0;

    // Whether what the view shows is the run of an earlier Solve than the
    // report's.
    void markEarlier(bool earlier);
    bool markedEarlier() const { return earlier_; }

    // What Print and Export PDF put on the pages (also Ctrl+P in the view):
    // the window as it shows, scaled to the page; a view of long content
    // prints all of it instead.
    virtual void printOn(QPagedPaintDevice& device);

protected:
    // A view is kept within its screen's available area.
    void showEvent(QShowEvent* event) override;

private:
    QString title_;
    QString earlierMark_;
    bool earlier_ = false;
};

} // namespace pivora
