// Drives a TForm1 the way a user does: through its controls, found by their
// names, with QTest mouse clicks and key presses.
#pragma once

#include "window/cell_grid.h"
#include "window/form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace pivora {

class FormDriver {
public:
    // A new window, shown and activated for the first time.
    explicit FormDriver(Edition edition) : FormDriver(std::make_unique<TForm1>(edition)) {}
    // Its Solve commands solving with `solve`.
    FormDriver(Edition edition, SolveStage solve) : FormDriver(std::make_unique<TForm1>(edition, std::move(solve))) {}
    explicit FormDriver(std::unique_ptr<TForm1> window) : form(std::move(window))
    {
        form->show();
        active = QTest::qWaitForWindowActive(form.get());
    }

    template <class Control>
    Control* control(const char* name) const
    {
        auto* found = form->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    CellGrid* NB() const { return control<CellGrid>("NB"); }
    CellGrid* ZF() const { return control<CellGrid>("ZF"); }
    QSpinBox* NVars() const { return control<QSpinBox>("NVars"); }
    QSpinBox* NCons() const { return control<QSpinBox>("NCons"); }
    QSpinBox* Digits() const { return control<QSpinBox>("Digits"); }
    QPlainTextEdit* Sol() const { return control<QPlainTextEdit>("Sol"); }
    QPushButton* Solve() const { return control<QPushButton>("Solve"); }
    QRadioButton* Maximum() const { return control<QRadioButton>("Maximum"); }
    QRadioButton* Minimum() const { return control<QRadioButton>("Minimum"); }
    QCheckBox* Details() const { return control<QCheckBox>("Details"); }

    // The centre of a cell, counted from the grid's top-left corner.
    static QPoint centreOf(const CellGrid* grid, int col, int row)
    {
        const int frame = grid->frameWidth();
        return {frame + col * 65 + 32, frame + row * 21 + 10};
    }

    void clickCell(CellGrid* grid, int col, int row) const
    {
        QTest::mouseClick(grid, Qt::LeftButton, {}, centreOf(grid, col, row));
    }

    // Clicks a cell and types into it; the text stays in the open editor.
    void type(CellGrid* grid, int col, int row, const QString& text) const
    {
        clickCell(grid, col, row);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    // Steps a count box with its arrow key, once per step.
    void step(QSpinBox* box, int steps) const
    {
        for (; steps > 0; --steps)
            QTest::keyClick(box, Qt::Key_Up);
        for (; steps < 0; ++steps)
            QTest::keyClick(box, Qt::Key_Down);
    }

    // Clicks Solve and waits until the command has ended.
    void clickSolve() const
    {
        QTest::mouseClick(Solve(), Qt::LeftButton);
        waitForSolve();
    }

    // The solver runs on a thread of its own: its outcome shows once the
    // window's event loop takes it in.
    void waitForSolve() const
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !form->solving(); }, 20000));
    }

    std::unique_ptr<TForm1> form;
    bool active = false;
};

} // namespace pivora
