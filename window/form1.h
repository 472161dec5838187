// The program's one window: the count boxes, the constraint grid NB, the
// objective grid ZF, the Max/Min choice, the Solve button, the report area Sol
// and the Digits box, with the six event handlers. The Solve command itself
// works on plain cells (solve_command.h); the window only lends it its controls.
#pragma once

#include "core/edition.h"

#include <QWidget>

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
class ReportArea;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Builds the window with every control set for n = 2, m = 2; it is not shown yet.
    explicit TForm1(Edition edition, QWidget* parent = nullptr);
    ~TForm1() override;

    // The handlers take the control that raised the event and ignore it.
    // FormActivate is also the labelling routine the other handlers end with.
    void FormActivate(QObject* Sender = nullptr);
    void NVarsChange(QObject* Sender = nullptr);
    void NConsChange(QObject* Sender = nullptr);
    void TabDblClick(QObject* Sender = nullptr);
    void SolDblClick(QObject* Sender = nullptr);
    void SolveClick(QObject* Sender = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    class Controls;
    struct ClearedInput;

    void showWorkspaceBackground();
    void createControls();
    void setTexts();
    void setFonts();
    void placeControls();
    void orderTabs();
    void connectHandlers();
    void addShortcuts();
    void addGridMenus();
    void UndoClearing();
    void forgetClearing();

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
    // What the last double-click on a grid cleared, until it is undone or
    // the grids' layout changes.
    std::unique_ptr<ClearedInput> cleared_;
    QAction* undoClearing_ = nullptr;
};

} // namespace pivora
