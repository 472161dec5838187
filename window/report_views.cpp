/*
 * Each kind's menu action and window hang on one Entry. A triggered action runs openView, which
 * makes the window on first use; follow then hands it the stored run. showRun replaces that run
 * first, then updates the actions and windows from it.
 */
#include "window/report_views.h"

#include "window/report_area.h"

#include <QAction>

namespace pivora {

ReportViews::ReportViews(ReportArea& report, QWidget& owner) : QObject(&owner), report_(report), owner_(owner)
{
}

void ReportViews::add(ReportViewKind kind)
{
    auto* action = new QAction(kind.menuText, &owner_);
    action->setObjectName(kind.name + QStringLiteral("Action"));
    action->setEnabled(shown_.records && kind.offeredFor(*shown_.records));
    report_.addMenuEntries({action});
    entries_.push_back({std::move(kind), action, nullptr});
    const std::size_t index = entries_.size() - 1;
    // The lambda keeps an index because a later add may reallocate entries_ and leave a reference
    // dangling.
    connect(action, &QAction::triggered, this, [this, index] { openView(entries_[index]); });
}

void ReportViews::showRun(ShownRun run)
{
    shown_ = std::move(run);
    for (Entry& entry : entries_) {
        entry.action->setEnabled(shown_.records && entry.kind.offeredFor(*shown_.records));
        follow(entry);
    }
}

// A view already open comes to the front rather than opening twice.
void ReportViews::openView(Entry& entry)
{
    if (!shown_.records || !entry.kind.offeredFor(*shown_.records))
        return;
    if (!entry.open) {
        entry.open = entry.kind.create(&owner_);
        entry.open->setObjectName(entry.kind.name);
    }
    follow(entry);
    entry.open->show();
    entry.open->raise();
    entry.open->activateWindow();
}

void ReportViews::follow(Entry& entry)
{
    if (!entry.open)
        return;
    // The order matters: a view gets the run only once its records are known to exist and its kind
    // is offered.
    const bool shows = shown_.records && entry.kind.offeredFor(*shown_.records) && entry.open->showRun(shown_);
    entry.open->markEarlier(!shows);
}

} // namespace pivora
