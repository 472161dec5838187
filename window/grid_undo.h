// The grids' undo: Ctrl+Z in a cell beyond its own typing, or the grids'
// menu entry named after the step it takes back. Each step gives back the
// cells it changed, wherever the counts have moved them since, and what
// else it took: the report a double-click clearing removed (with its
// views' run), the counts and the Max/Min choice a file replaced.
#pragma once

#include "core/undo_history.h"

#include <QObject>
#include <QString>

class QAction;
class QRadioButton;

namespace pivora {

class CellGrid;
class CountBox;
class ReportArea;
class ReportViews;

// The controls a step reads and gives back.
struct UndoControls {
    CellGrid& NB;
    CellGrid& ZF;
    CountBox& NVars;
    CountBox& NCons;
    QRadioButton& Maximum;
    QRadioButton& Minimum;
    ReportArea& Sol;
    ReportViews& views;
};

class GridUndo : public QObject {
    Q_OBJECT
public:
    GridUndo(Edition edition, const UndoControls& controls, QObject* parent);

    // In both grids' menus; shown only while there is a step to take back.
    QAction* action() const { return action_; }
    // The history itself, for the counts' column turns.
    UndoHistory& history() { return history_; }

    Counts counts() const;
    void recordTyping(Grid grid, int col, int row, const QString& before, const QString& after);
    // A step that changed the grids from these tables to what they hold now.
    void recordStep(UndoKind kind, const CellTable& constraintsBefore, const CellTable& objectiveBefore,
                    Counts countsBefore, std::optional<ClearedReport> report = {},
                    std::optional<bool> maximumBefore = {});
    // The error mark's write, whose undo gives back the text it replaced.
    void recordMark(const CellChange& mark);
    // The report Sol shows now, with its views' run; none when it is empty.
    std::optional<ClearedReport> shownReport() const;

    // Takes the last step back. The first cell given back becomes current
    // where it is shown.
    void undoLastStep();

signals:
    // A step was recorded or taken back.
    void stepTaken();

private:
    void record(UndoStep step);
    void showState();
    void giveBackReport(const ClearedReport& report);

    Edition edition_;
    UndoControls controls_;
    UndoHistory history_;
    QAction* action_;
};

} // namespace pivora
