// The views of the run whose report Sol shows: one entry each in the report's
// right-click menu (also Shift+F10), enabled where the shown run has
// something for it, and at most one open window of each, which follows the
// report from Solve to Solve.
#pragma once

#include "window/report_view.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QAction;
class QWidget;

namespace pivora {

class ReportArea;

// One kind of view: its name (the window's objectName, and with "Action"
// appended its menu entry's), its menu text, which runs it is offered for,
// and how its window is made (not yet shown a run).
struct ReportViewKind {
    QString name;
    QString menuText;
    std::function<bool(const SolveRecords&)> offeredFor;
    std::function<ReportView*(QWidget* parent)> create;
};

class ReportViews : public QObject {
    Q_OBJECT
public:
    // The views' windows are owned by `owner`; their entries go into the
    // menu of `report`.
    ReportViews(ReportArea& report, QWidget& owner);

    // Adds the kind's entry to the report's menu, below those added before.
    void add(ReportViewKind kind);

    // The report now shows `run` (no records: no report, or one without a
    // run, such as an input error). The entries follow it, and so does every
    // open view, or it marks itself as of an earlier Solve.
    void showRun(ShownRun run);
    const ShownRun& shownRun() const { return shown_; }

private:
    struct Entry {
        ReportViewKind kind;
        QAction* action;
        QPointer<ReportView> open;
    };

    void openView(Entry& entry);
    void follow(Entry& entry);

    ReportArea& report_;
    QWidget& owner_;
    std::vector<Entry> entries_;
    ShownRun shown_;
};

} // namespace pivora
