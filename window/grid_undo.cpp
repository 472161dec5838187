/*
 * Records steps on the grids and takes them back, last one first. The callers report a change
 * after making it; each kind of record ends in record(), which stores the step, renames the menu
 * action and emits stepTaken. undoLastStep works in the other direction: cells first, then the
 * counts, the Max/Min choice and the report where the step holds them, and last the current cell.
 */
#include "window/grid_undo.h"

#include "core/edition_texts.h"
#include "core/file_texts.h"
#include "window/cell_grid.h"
#include "window/count_box.h"
#include "window/report_area.h"
#include "window/report_views.h"

#include <QAction>
#include <QRadioButton>

namespace pivora {
namespace {

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

GridUndo::GridUndo(Edition edition, const UndoControls& controls, QObject* parent)
    : QObject(parent), edition_(edition), controls_(controls), action_(new QAction(this))
{
    action_->setObjectName(QStringLiteral("undoAction"));
    connect(action_, &QAction::triggered, this, &GridUndo::undoLastStep);
    showState();
}

Counts GridUndo::counts() const
{
    return {controls_.NVars.value(), controls_.NCons.value()};
}

void GridUndo::record(UndoStep step)
{
    history_.record(std::move(step));
    showState();
    emit stepTaken();
}

void GridUndo::recordTyping(Grid grid, int col, int row, const QString& before, const QString& after)
{
    // The same counts before and after mean that undoing a typing step leaves n and m as they are.
    const Counts now = counts();
    record({UndoKind::Typing, {{grid, col, row, before.toStdString(), after.toStdString()}}, now, now});
}

void GridUndo::recordStep(UndoKind kind, const CellTable& constraintsBefore, const CellTable& objectiveBefore,
                          Counts countsBefore, std::optional<ClearedReport> report, std::optional<bool> maximumBefore)
{
    // The earlier tables are compared with what the grids hold now, so this must run after the
    // change. Constraint cells come first in the list, which also decides the cell undoLastStep
    // makes current.
    std::vector<CellChange> changes = ChangedCells(Grid::Constraints, constraintsBefore, controls_.NB.cells());
    for (CellChange& change : ChangedCells(Grid::Objective, objectiveBefore, controls_.ZF.cells()))
        changes.push_back(std::move(change));
    record({kind, std::move(changes), countsBefore, counts(), std::move(report), maximumBefore});
}

void GridUndo::recordMark(const CellChange& mark)
{
    const Counts now = counts();
    record({UndoKind::ErrorMark, {mark}, now, now});
}

std::optional<ClearedReport> GridUndo::shownReport() const
{
    const QString text = controls_.Sol.toPlainText();
    if (text.isEmpty())
        return std::nullopt;
    const ShownRun& run = controls_.views.shownRun();
    return ClearedReport{text.toStdString(), run.records, run.digits};
}

void GridUndo::showState()
{
    action_->setVisible(!history_.empty());
    // While the history is empty the action is hidden and keeps its last text, since lastKind
    // would have no step to name.
    if (history_.empty())
        return;
    const EditionTexts& texts = TextsOf(edition_);
    switch (history_.lastKind()) {
    case UndoKind::Typing:
        action_->setText(Text(texts.undoTyping));
        break;
    case UndoKind::Clearing:
        action_->setText(Text(texts.undoClearing));
        break;
    case UndoKind::Paste:
        action_->setText(Text(texts.undoPaste));
        break;
    case UndoKind::ErrorMark:
        action_->setText(Text(texts.undoErrorMark));
        break;
    case UndoKind::Open:
        action_->setText(Text(FileTextsOf(edition_).undoOpen));
        break;
    }
}

// The report as it was, and its views back on its run.
void GridUndo::giveBackReport(const ClearedReport& report)
{
    controls_.Sol.clearLines();
    // The text was stored as one string, so it is cut at the line breaks again: "A\nB" comes back
    // as two lines.
    controls_.Sol.appendLines(QString::fromStdString(report.text).split(QLatin1Char('\n')));
    controls_.views.showRun({report.run, report.digits});
}

// Every cell the step changed gets its text back, wherever the counts have
// moved it since. Counts that a step set and that nothing changed since go
// back, one step at a time as ever.
void GridUndo::undoLastStep()
{
    // Typing still open in a cell is ended before the history is read, because a step recorded by
    // that has to be there when takeLast picks one.
    controls_.NB.finishTyping();
    controls_.ZF.finishTyping();
    if (history_.empty())
        return;
    const UndoStep step = history_.takeLast();
    for (const Grid grid : {Grid::Constraints, Grid::Objective})
        (grid == Grid::Constraints ? controls_.NB : controls_.ZF).changeCells([&](CellTable& cells) {
            for (const CellChange& change : step.changes)
                if (change.grid == grid)
                    cells.setCell(change.col, change.row, change.before);
        });
    // If a step took n from 2 to 4 and n is still 4, with m also unchanged, it goes back to 2. If
    // n has since become 5, both counts stay, and only the cells are given back.
    if (counts() == step.countsAfter) {
        controls_.NCons.setValue(step.countsBefore.constraints);
        controls_.NVars.setValue(step.countsBefore.variables);
    }
    if (step.maximumBefore)
        (*step.maximumBefore ? controls_.Maximum : controls_.Minimum).setChecked(true);
    if (step.report)
        giveBackReport(*step.report);
    if (!step.changes.empty()) {
        const CellChange& first = step.changes.front();
        CellGrid& grid = first.grid == Grid::Constraints ? controls_.NB : controls_.ZF;
        // A cell outside the shown columns or rows has its text back by now, but it cannot be made
        // current.
        if (first.col < grid.shownColumns() && first.row < grid.shownRows())
            grid.setCurrentCell(first.col, first.row);
    }
    showState();
    emit stepTaken();
}

} // namespace pivora
