// The program's one window: the count boxes, the constraint grid NB, the
// objective grid ZF, the Max/Min choice, the Solve button, the report area Sol
// and the Digits box, with the six event handlers. The Solve command itself
// works on plain cells (solve_command.h); the window only lends it its controls.
#pragma once

#include "core/cell_block.h"
#include "core/edition.h"
#include "core/solve_command.h"
#include "core/undo_history.h"

#include <QWidget>

#include <cstdint>
#include <map>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace pivora {

class CellGrid;
class CountBox;
class DigitsBox;
class GridUndo;
class InputErrorNote;
class MainMenu;
class ReportArea;
class ReportViews;
class SolveWorker;
class WorkingPanel;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Builds the window with every control set for n = 2, m = 2; it is not shown yet.
    explicit TForm1(Edition edition, QWidget* parent = nullptr);
    // The same, its Solve commands solving with `solve` (tests stand in for the solver).
    TForm1(Edition edition, SolveStage solve, QWidget* parent = nullptr);
    // Asks a running Solve to stop and waits for its thread.
    ~TForm1() override;

    // The handlers take the control that raised the event and ignore it.
    // FormActivate is also the labelling routine the other handlers end with.
    void FormActivate(QObject* Sender = nullptr);
    void NVarsChange(QObject* Sender = nullptr);
    void NConsChange(QObject* Sender = nullptr);
    void TabDblClick(QObject* Sender = nullptr);
    void SolDblClick(QObject* Sender = nullptr);
    void SolveClick(QObject* Sender = nullptr);

    // A Solve command's solver runs on a thread of its own; meanwhile the
    // window takes no input but Cancel and Escape.
    bool solving() const { return worker_ != nullptr; }
    // Runs cancelled whose solver has not stopped yet (their outcome will be dropped).
    int cancelledRuns() const { return int(stopping_.size()); }
    // Leaves the window as it was before Solve was pressed.
    void CancelSolve();

signals:
    // A Solve command has ended: reported, failed or cancelled.
    void solveEnded();

protected:
    bool event(QEvent* event) override;

private:
    class Controls;

    void showWorkspaceBackground();
    void createControls();
    void setTexts();
    void setFonts();
    void placeControls();
    void orderTabs();
    void connectHandlers();
    void addShortcuts();
    void addGridMenus();
    void addReportMenu();

    // The run whose report Sol shows, for the views of its menu; none once
    // the report is gone.
    void showRun(std::shared_ptr<const SolveRecords> records);

    void PasteBlock(CellGrid& grid, const QString& text);
    void showBlockEnd(Grid grid, BlockEnd end);
    void showBlockLeftOut(int leftOut, int fields);

    CellGrid& gridOf(Grid grid) const;
    Counts counts() const;

    void solverEnded(std::uint64_t run);
    void EndSolve();

    QLabel* lbl1;
    QLabel* lbl2;
    QLabel* lbl3;
    QLabel* lbl4;
    CountBox* NVars;
    CountBox* NCons;
    CellGrid* ZF;
    CellGrid* NB;
    QGroupBox* Opt;
    QRadioButton* Maximum;
    QRadioButton* Minimum;
    QPushButton* Solve;
    ReportArea* Sol;
    QCheckBox* Details;
    DigitsBox* Digits;
    QLabel* footer;

    Edition edition_;
    bool activated_ = false;
    GridUndo* undo_ = nullptr;             // the grids' undo, in both grids' menus
    ReportViews* views_ = nullptr;         // the report's menu and the views it opens
    InputErrorNote* inputError_ = nullptr; // why the marked cell does not read
    MainMenu* menu_ = nullptr;             // File and Help: the problem's files, the examples, the guide

    // The Solve command whose solver runs, its writes held back, and the runs
    // cancelled but not yet over (their outcome is dropped when they end).
    SolveStage solve_;
    WorkingPanel* working_ = nullptr;
    std::unique_ptr<Controls> command_;
    std::unique_ptr<SolveWorker> worker_;
    std::uint64_t run_ = 0; // the number of worker_'s run
    std::map<std::uint64_t, std::unique_ptr<SolveWorker>> stopping_;
};

} // namespace pivora
