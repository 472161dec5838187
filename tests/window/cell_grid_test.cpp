// The grid widget as a user works it: clicks, keys, typing and double-clicks.
#include "window/cell_grid.h"

#include "qstring_printer.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace pivora {
namespace {

// A window with a grid of 5 columns and 4 rows (data cells 1..4 x 1..3) and,
// below it, a line edit that Tab must never reach.
class CellGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(600, 300);
        grid = new CellGrid(window.get());
        grid->setGeometry(0, 0, 500, 200);
        other = new QLineEdit(window.get());
        other->setGeometry(0, 220, 100, 20);
        grid->setShownColumns(5);
        grid->setShownRows(4);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        grid->setFocus();
        editor = grid->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
    }

    // The centre of a cell as seen from the grid's top-left corner.
    QPoint centreOf(int col, int row) const
    {
        const int frame = grid->frameWidth();
        return {frame + col * 65 + 32, frame + row * 21 + 10};
    }

    void click(int col, int row) { QTest::mouseClick(grid, Qt::LeftButton, {}, centreOf(col, row)); }

    std::pair<int, int> current() const { return {grid->currentColumn(), grid->currentRow()}; }

    std::unique_ptr<QWidget> window;
    CellGrid* grid = nullptr;
    QLineEdit* other = nullptr;
    QLineEdit* editor = nullptr;
};

TEST_F(CellGridTest, CellsOutsideTheShownCountsKeepTheirText)
{
    grid->setCell(4, 3, "shown");
    grid->setCell(52, 50, "never shown");
    grid->setShownColumns(2);
    grid->setShownRows(2);
    EXPECT_EQ(grid->cell(4, 3), "shown");
    EXPECT_EQ(grid->cell(52, 50), "never shown");
    EXPECT_EQ(grid->cell(7, 7), "");
    grid->setShownColumns(53);
    grid->setShownRows(51);
    EXPECT_EQ(grid->cell(4, 3), "shown");
    EXPECT_EQ(grid->shownColumns(), 53);
    EXPECT_EQ(grid->shownRows(), 51);
}

TEST_F(CellGridTest, AClickOnADataCellMakesItCurrentAndHeadersNever)
{
    EXPECT_EQ(current(), std::make_pair(1, 1));
    click(3, 2);
    EXPECT_EQ(current(), std::make_pair(3, 2));
    click(4, 3);
    EXPECT_EQ(current(), std::make_pair(4, 3));
    for (auto [col, row] : {std::pair{0, 0}, {2, 0}, {0, 2}, {6, 1}, {1, 6}}) {
        click(col, row);
        EXPECT_EQ(current(), std::make_pair(4, 3)) << "click on " << col << "," << row;
    }
    grid->setCurrentCell(0, 0);
    EXPECT_EQ(current(), std::make_pair(1, 1));
}

// Fewer shown columns or rows pull the current cell back among the data cells.
TEST_F(CellGridTest, TheCurrentCellStaysShown)
{
    grid->setCurrentCell(4, 3);
    grid->setShownColumns(3);
    grid->setShownRows(2);
    EXPECT_EQ(current(), std::make_pair(2, 1));
}

TEST_F(CellGridTest, EveryKeystrokeIsStoredAtOnce)
{
    click(2, 1);
    QTest::keyClick(editor, Qt::Key_4);
    EXPECT_EQ(grid->cell(2, 1), "4");
    QTest::keyClicks(editor, ".5");
    EXPECT_EQ(grid->cell(2, 1), "4.5");
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(grid->cell(2, 1), "4.");
    // Keys sent to the grid itself reach the editor as well.
    QTest::keyClicks(grid, "25");
    EXPECT_EQ(grid->cell(2, 1), "4.25");
}

TEST_F(CellGridTest, ANewCurrentCellOpensWithItsTextSelected)
{
    grid->setCell(2, 2, "abc");
    click(2, 2);
    EXPECT_EQ(editor->text(), "abc");
    EXPECT_EQ(editor->selectedText(), "abc");
    QTest::keyClick(editor, Qt::Key_X);
    EXPECT_EQ(grid->cell(2, 2), "x");
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_EQ(editor->text(), "");
}

TEST_F(CellGridTest, TheProgramWritingTheCurrentCellShowsInTheEditor)
{
    click(3, 3);
    QTest::keyClicks(editor, "12");
    grid->setCell(3, 3, "0");
    EXPECT_EQ(editor->text(), "0");
    QTest::keyClick(editor, Qt::Key_7);
    EXPECT_EQ(grid->cell(3, 3), "7");
    grid->changeCells([](CellTable& cells) { cells.setCell(3, 3, "changed"); });
    EXPECT_EQ(editor->text(), "changed");
}

struct KeyCase {
    const char* name;
    std::pair<int, int> from;
    const char* text; // the text of the starting cell
    int caret;        // where the caret stands in it
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::pair<int, int> to;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class CellGridKeys : public CellGridTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CellGridKeys, MoveTheCurrentCell)
{
    const KeyCase& c = GetParam();
    grid->setCell(c.from.first, c.from.second, c.text);
    grid->setCurrentCell(c.from.first, c.from.second);
    editor->setCursorPosition(c.caret);
    QTest::keyClick(editor, c.key, c.modifiers);
    EXPECT_EQ(current(), c.to);
    EXPECT_EQ(QApplication::focusWidget(), editor) << "the focus left the grid";
    EXPECT_EQ(grid->cell(c.from.first, c.from.second), c.text) << "a moving key changed the text";
}

INSTANTIATE_TEST_SUITE_P(
    CellGrid, CellGridKeys,
    ::testing::Values(KeyCase{"Down", {2, 1}, "", 0, Qt::Key_Down, {}, {2, 2}},
                      KeyCase{"DownAtLastRow", {2, 3}, "", 0, Qt::Key_Down, {}, {2, 3}},
                      KeyCase{"Up", {2, 3}, "", 0, Qt::Key_Up, {}, {2, 2}},
                      KeyCase{"UpNeverToTheHeader", {2, 1}, "", 0, Qt::Key_Up, {}, {2, 1}},
                      KeyCase{"PageDown", {1, 1}, "", 0, Qt::Key_PageDown, {}, {1, 3}},
                      KeyCase{"PageUp", {4, 3}, "", 0, Qt::Key_PageUp, {}, {4, 1}},
                      KeyCase{"LeftAtTheStart", {3, 2}, "12", 0, Qt::Key_Left, {}, {2, 2}},
                      KeyCase{"LeftWithinTheText", {3, 2}, "12", 1, Qt::Key_Left, {}, {3, 2}},
                      KeyCase{"CtrlLeftWithinTheText", {3, 2}, "12", 1, Qt::Key_Left, Qt::ControlModifier, {2, 2}},
                      KeyCase{"LeftNeverToTheHeader", {1, 2}, "", 0, Qt::Key_Left, {}, {1, 2}},
                      KeyCase{"RightAtTheEnd", {3, 2}, "12", 2, Qt::Key_Right, {}, {4, 2}},
                      KeyCase{"RightWithinTheText", {3, 2}, "12", 1, Qt::Key_Right, {}, {3, 2}},
                      KeyCase{"CtrlRightWithinTheText", {3, 2}, "12", 0, Qt::Key_Right, Qt::ControlModifier, {4, 2}},
                      KeyCase{"Tab", {2, 2}, "", 0, Qt::Key_Tab, {}, {3, 2}},
                      KeyCase{"TabToTheNextRow", {4, 1}, "", 0, Qt::Key_Tab, {}, {1, 2}},
                      KeyCase{"TabFromTheLastCell", {4, 3}, "", 0, Qt::Key_Tab, {}, {1, 1}},
                      KeyCase{"ShiftTab", {3, 2}, "", 0, Qt::Key_Backtab, Qt::ShiftModifier, {2, 2}},
                      KeyCase{"ShiftTabToThePreviousRow", {1, 2}, "", 0, Qt::Key_Backtab, Qt::ShiftModifier, {4, 1}},
                      KeyCase{"ShiftTabFromTheFirstCell", {1, 1}, "", 0, Qt::Key_Backtab, Qt::ShiftModifier, {4, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// A double-click anywhere in the grid is the grid's double-click: on a header,
// on a data cell, on the cell being edited, or on the empty space beyond the
// last column and row.
TEST_F(CellGridTest, ADoubleClickAnywhereIsReported)
{
    QSignalSpy doubleClicks(grid, &CellGrid::doubleClicked);
    const QPoint places[] = {centreOf(0, 0), centreOf(2, 0), centreOf(0, 3),  centreOf(3, 2),
                             centreOf(6, 1), centreOf(1, 6), QPoint(490, 190)};
    for (const QPoint& place : places)
        QTest::mouseDClick(grid, Qt::LeftButton, {}, place);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, QPoint(480, 150));
    QTest::mouseDClick(editor, Qt::LeftButton);
    EXPECT_EQ(doubleClicks.count(), int(std::size(places)) + 2);
}

// Scrolled far to the right and down, the header row and column still stand
// at the grid's top and left, and a click lands on the cell drawn there.
TEST_F(CellGridTest, HeadersStayInViewWhileScrolling)
{
    grid->setShownColumns(53);
    grid->setShownRows(51);
    grid->setCurrentCell(52, 50);      // scrolls the last cell into view
    QCoreApplication::processEvents(); // the scroll bars come and the viewport shrinks
    EXPECT_TRUE(grid->viewport()->rect().contains(editor->geometry())) << "the current cell is not fully shown";
    const QImage image = grid->grab().toImage();
    const QColor header = grid->palette().color(QPalette::Button);
    const QColor data = grid->palette().color(QPalette::Base);
    EXPECT_EQ(image.pixelColor(centreOf(0, 4)), header);
    EXPECT_EQ(image.pixelColor(centreOf(4, 0)), header);
    EXPECT_EQ(image.pixelColor(centreOf(4, 4)), data);

    // The last cell is current and shown; the one left of it is drawn left of it.
    const int frame = grid->frameWidth();
    const QPoint last = editor->geometry().center() + QPoint(frame, frame);
    QTest::mouseClick(grid, Qt::LeftButton, {}, last - QPoint(65, 21));
    EXPECT_EQ(current(), std::make_pair(51, 49));
}

} // namespace
} // namespace pivora
