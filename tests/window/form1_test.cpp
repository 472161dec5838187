// The window as users meet it, in both editions: its start, its layout, the
// count boxes, the grid handlers, the Digits box and the Solve command.
#include "window/form1.h"

#include "form_driver.h"
#include "message_box_closer.h"
#include "qstring_printer.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pivora {

// Gtest finds this printer by argument-dependent lookup, which does not look into an unnamed
// namespace, so it stands in pivora itself, ahead of the unnamed one below.
void PrintTo(Edition edition, std::ostream* os)
{
    *os << (edition == Edition::German ? "German" : "English");
}

namespace {

// Decodes UTF-8 literals, so that expected texts with umlauts or the ± sign compare as the
// characters the window shows.
QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Every cell of a grid in its fixed store, rows 0..50 and columns 0..52.
std::vector<QString> AllCells(const CellGrid* grid)
{
    // The cells go in row by row, so cell (col, row) ends up at index row * 53 + col: column 1 of
    // row 2 is element 2 * 53 + 1 = 107. The tests that compare whole grids compute their indexes
    // with the same formula, so the two loops must not be swapped.
    std::vector<QString> cells;
    for (int row = 0; row <= 50; ++row)
        for (int col = 0; col <= 52; ++col)
            cells.push_back(grid->cell(col, row));
    return cells;
}

// Types texts[k] into column k + 1, because column 0 holds the row's header. An empty text is
// skipped, not typed, so that cell keeps what it had. The last cell typed stays open in its
// editor, which several tests rely on when they step a count or press Solve next.
void FillRow(const FormDriver& f, CellGrid* grid, int row, const std::vector<const char*>& texts)
{
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (*texts[k])
            f.type(grid, int(k) + 1, row, U(texts[k]));
}

// Reads from column 1, leaving out the header. The cells come from the store, so a columns value
// beyond the shown ones also reads hidden cells, which is how the tests see where a removed
// coefficient waits.
std::vector<QString> ReadRow(const CellGrid* grid, int row, int columns)
{
    std::vector<QString> texts;
    for (int col = 1; col <= columns; ++col)
        texts.push_back(grid->cell(col, row));
    return texts;
}

// Builds the expected side in the type ReadRow returns, so a whole row is compared at once and a
// failure prints both rows.
std::vector<QString> Row(const std::vector<const char*>& texts)
{
    std::vector<QString> row;
    for (const char* text : texts)
        row.push_back(U(text));
    return row;
}

// Runs its tests once per edition. Each test gets a new fixture and with it a new window, so
// nothing typed in one test reaches the next.
class Form1Test : public ::testing::TestWithParam<Edition> {
protected:
    // Keyboard focus exists only in an active window, so a test without one would fail in
    // confusing places. A fatal failure here makes gtest skip the test body; the check cannot sit
    // in a constructor, because ASSERT_TRUE returns from the function it is in.
    void SetUp() override { ASSERT_TRUE(f.active); }
    bool german() const { return GetParam() == Edition::German; }

    FormDriver f{GetParam()};
};

// Test names end in German or English instead of an index, so a failing edition can be read from
// the listing and picked with a filter.
INSTANTIATE_TEST_SUITE_P(Editions, Form1Test, ::testing::Values(Edition::German, Edition::English),
                         [](const auto& info) { return info.param == Edition::German ? "German" : "English"; });

TEST_P(Form1Test, StartsWithTheHeadersWrittenAndEverythingElseEmpty)
{
    // The points are (column, row). With n variables the coefficients take columns 1 to n, the
    // relation n + 1 and the right-hand side n + 2; at the starting n = 2 these are columns 1 to
    // 2, 3 and 4.
    const std::vector<std::pair<QString, QPoint>> nbHeaders = {{"        A", {0, 0}},
                                                               {"       x1", {1, 0}},
                                                               {"       x2", {2, 0}},
                                                               {" <=   >=    =", {3, 0}},
                                                               {"        b", {4, 0}},
                                                               {german() ? "     NB 1" : "  Constr. 1", {0, 1}},
                                                               {german() ? "     NB 2" : "  Constr. 2", {0, 2}}};
    const std::vector<std::pair<QString, QPoint>> zfHeaders = {{"        c", {0, 0}},
                                                               {"       x1", {1, 0}},
                                                               {"       x2", {2, 0}},
                                                               {german() ? "       ZF" : "  Objective", {0, 1}}};

    for (auto [grid, headers] : {std::pair{f.NB(), nbHeaders}, std::pair{f.ZF(), zfHeaders}}) {
        // Starts from 51 * 53 = 2703 empty texts and puts in just the headers, so stray text in a
        // hidden cell fails the comparison too. The header of constraint 2, at (0, 2), lands at
        // index 106.
        std::vector<QString> expected(51 * 53);
        for (const auto& [text, at] : headers)
            expected[at.y() * 53 + at.x()] = text;
        EXPECT_EQ(AllCells(grid), expected) << grid->objectName().toStdString();
        EXPECT_EQ(grid->currentColumn(), 1);
        EXPECT_EQ(grid->currentRow(), 1);
    }
    // The constraint grid shows n + 3 columns (header, coefficients, relation, right-hand side)
    // and m + 1 rows. The objective has neither relation nor right-hand side, so it shows n + 1
    // columns.
    EXPECT_EQ(f.NB()->shownColumns(), 5);
    EXPECT_EQ(f.NB()->shownRows(), 3);
    EXPECT_EQ(f.ZF()->shownColumns(), 3);
    EXPECT_EQ(f.ZF()->shownRows(), 2);

    EXPECT_EQ(f.NVars()->value(), 2);
    EXPECT_EQ(f.NCons()->value(), 2);
    EXPECT_EQ(f.Digits()->value(), 10);
    EXPECT_TRUE(f.Maximum()->isChecked());
    EXPECT_FALSE(f.Minimum()->isChecked());
    EXPECT_TRUE(f.Details()->isChecked());
    EXPECT_EQ(f.Sol()->toPlainText(), "");
    EXPECT_EQ(f.control<QLabel>("footer")->text(),
              german() ? U("Doppelklick auf eine Tabelle leert alle Eingaben, Doppelklick auf das Ergebnis leert es.")
                       : U("Double-click a grid to clear all entries, double-click the result to clear it."));

    // Tab order is part of the start: variables, constraints, then into the grid. The last check
    // asks for a child of the grid, since isAncestorOf is false for the grid itself.
    EXPECT_EQ(QApplication::focusWidget(), f.NVars());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.NCons());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(f.NB()->isAncestorOf(QApplication::focusWidget()));
}

TEST_P(Form1Test, WindowControlsAndFontsAreWhereTheyBelong)
{
    EXPECT_EQ(f.form->windowTitle(), "Pivora v6.0");
    // Equal minimum and maximum sizes make the window fixed, which the absolute positions checked
    // below depend on.
    EXPECT_EQ(f.form->minimumSize(), QSize(970, 580));
    EXPECT_EQ(f.form->maximumSize(), QSize(970, 580));
    EXPECT_EQ(f.form->pos(), QPoint(10, 10));

    struct Place {
        const char* name;
        QRect rect;
    };
    const Place places[] = {{"NVars", {25, 67, 37, 25}},    {"NCons", {25, 129, 37, 25}}, {"NB", {88, 40, 848, 234}},
                            {"ZF", {88, 280, 718, 63}},     {"Opt", {815, 280, 121, 59}}, {"Maximum", {8, 24, 45, 17}},
                            {"Minimum", {70, 24, 45, 17}},  {"Solve", {12, 351, 65, 25}}, {"Sol", {88, 350, 848, 155}},
                            {"Details", {12, 395, 65, 25}}, {"Digits", {25, 460, 37, 22}}};
    for (const Place& place : places)
        EXPECT_EQ(f.control<QWidget>(place.name)->geometry(), place.rect) << place.name;

    // Labels keep their left edge and are as wide as their text.
    const Place labels[] = {{"lbl1", {285, 8, 0, 24}},
                            {"lbl2", {17, 46, 0, 13}},
                            {"lbl3", {german() ? 7 : 13, 108, 0, 13}},
                            {"lbl4", {german() ? 24 : 27, 440, 0, 13}},
                            {"footer", {405, 520, 0, 13}}};
    // The width of 0 in the table is never compared; the width is checked against the label's own
    // size hint, because it depends on the text and so on the edition.
    for (const Place& place : labels) {
        const QLabel* label = f.control<QLabel>(place.name);
        EXPECT_EQ(label->pos(), place.rect.topLeft()) << place.name;
        EXPECT_EQ(label->height(), place.rect.height()) << place.name;
        EXPECT_EQ(label->width(), label->sizeHint().width()) << place.name;
        // A label grows to the right from its fixed left edge, so a longer text could run out of
        // the window. The footer starts at 405 and may be at most 566 pixels wide, as 405 + 566 -
        // 1 = 970.
        EXPECT_LE(label->geometry().right(), 970) << place.name;
    }

    struct Font {
        const char* name;
        int pixels;
        bool bold;
        bool italic;
    };
    // The window's default of 8 pixels in "MS Sans Serif" shows at that
    // face's smallest size, 11 pixels.
    const Font fonts[] = {{"lbl1", 21, true, true},    {"lbl2", 11, true, false},    {"lbl3", 11, true, false},
                          {"lbl4", 11, true, false},   {"footer", 11, false, false}, {"NVars", 11, false, false},
                          {"NCons", 11, false, false}, {"NB", 11, false, false},     {"ZF", 11, false, false},
                          {"Opt", 11, true, false},    {"Maximum", 11, true, false}, {"Minimum", 11, true, false},
                          {"Solve", 13, true, false},  {"Sol", 12, false, false},    {"Details", 11, true, false},
                          {"Digits", 11, false, false}};
    for (const Font& font : fonts) {
        const QFont shown = f.control<QWidget>(font.name)->font();
        // Qt returns -1 for pixelSize when a font was set in points, so this also holds the fonts
        // to sizes given in pixels.
        EXPECT_EQ(shown.pixelSize(), font.pixels) << font.name;
        EXPECT_EQ(shown.bold(), font.bold) << font.name;
        EXPECT_EQ(shown.italic(), font.italic) << font.name;
    }

    const struct {
        const char* name;
        const char* german;
        const char* english;
    } texts[] = {{"lbl1", "Lineare Optimierung (Simplex-Methode)", "Linear Optimization (Simplex-Method)"},
                 {"lbl2", "Variablen", "Variables"},
                 {"lbl3", "Bedingungen", "Constraints"},
                 {"lbl4", "Stellen", "Digits"}};
    for (const auto& text : texts)
        EXPECT_EQ(f.control<QLabel>(text.name)->text(), U(german() ? text.german : text.english));
    EXPECT_EQ(f.control<QGroupBox>("Opt")->title(), "Optimum");
    EXPECT_EQ(f.Maximum()->text(), "Max");
    EXPECT_EQ(f.Minimum()->text(), "Min");
    EXPECT_EQ(f.Solve()->text(), U(german() ? "Lösung" : "Solve"));
    EXPECT_EQ(f.Details()->text(), "Details");
}

// Coming back to the window later writes no header and leaves the current cells.
TEST_P(Form1Test, OnlyTheFirstActivationLabelsTheGrids)
{
    // Moves both grids off (1, 1) and overwrites a header first. A second labelling would put the
    // header back, and a reset would move the current cells, so either one shows.
    f.clickCell(f.NB(), 2, 2);
    f.clickCell(f.ZF(), 2, 1);
    f.NB()->setCell(0, 0, "mine");
    f.form->hide();
    f.form->show();
    // Activation arrives through the event loop. Without this wait the checks could run before the
    // window is active again and pass without having tested anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.form.get()));
    EXPECT_EQ(f.NB()->cell(0, 0), "mine");
    EXPECT_EQ(f.NB()->currentColumn(), 2);
    EXPECT_EQ(f.NB()->currentRow(), 2);
    EXPECT_EQ(f.ZF()->currentColumn(), 2);
}

// Typing, Backspace, Enter, pasting, cutting and undoing leave a count box as
// it is: no value, no text and no handler changes.
TEST_P(Form1Test, CountBoxesRefuseTypedText)
{
    // 7 is a valid count, so if pasting worked the range would not stop it and the value would
    // change from 2.
    QApplication::clipboard()->setText("7");
    for (QSpinBox* box : {f.NVars(), f.NCons()}) {
        f.clickCell(f.NB(), 2, 2); // a handler would make (1, 1) current
        box->setFocus();
        // The keys include ones a spin box normally acts on: digits and Backspace edit its text,
        // and Page Up steps by ten, which would turn 2 into 12.
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } keys[] = {{Qt::Key_5, {}},
                    {Qt::Key_A, {}},
                    {Qt::Key_Backspace, {}},
                    {Qt::Key_Delete, {}},
                    {Qt::Key_Return, {}},
                    {Qt::Key_Enter, Qt::KeypadModifier},
                    {Qt::Key_V, Qt::ControlModifier},
                    {Qt::Key_X, Qt::ControlModifier},
                    {Qt::Key_Z, Qt::ControlModifier},
                    {Qt::Key_PageUp, {}}};
        for (const auto& key : keys) {
            QTest::keyClick(box, key.key, key.modifiers);
            EXPECT_EQ(box->value(), 2) << box->objectName().toStdString() << " key " << key.key;
            // The text is checked beside the value because a spin box can show edited text, such
            // as an empty field, while its value is still the old one.
            EXPECT_EQ(box->text(), "2") << box->objectName().toStdString() << " key " << key.key;
        }
        EXPECT_EQ(f.NB()->currentColumn(), 2);
        EXPECT_EQ(f.NB()->currentRow(), 2);
    }
}

// A step changes the value by one and runs the handler once; a step beyond
// 1 or 50 changes nothing and runs no handler.
TEST_P(Form1Test, CountBoxesStepWithinOneToFifty)
{
    // One variable leaves 1 + 3 = 4 columns in the constraint grid and 1 + 1 = 2 in the objective.
    f.step(f.NVars(), -1);
    EXPECT_EQ(f.NVars()->value(), 1);
    EXPECT_EQ(f.NB()->shownColumns(), 4);
    EXPECT_EQ(f.ZF()->shownColumns(), 2);
    // A run of the handler makes column 1 current, so choosing column 2 first lets the check below
    // tell a refused step from a handler that ran without changing the value.
    f.clickCell(f.NB(), 2, 1);
    f.step(f.NVars(), -1);
    EXPECT_EQ(f.NVars()->value(), 1);
    EXPECT_EQ(f.NB()->currentColumn(), 2) << "a step at 1 ran the handler";

    // From 2 constraints, 48 steps reach the upper bound of 50, which shows 51 rows with the
    // header row.
    f.step(f.NCons(), 48);
    EXPECT_EQ(f.NCons()->value(), 50);
    EXPECT_EQ(f.NB()->shownRows(), 51);
    EXPECT_EQ(f.NB()->cell(0, 50), german() ? "     NB 50" : "  Constr. 50");
    f.clickCell(f.NB(), 2, 1);
    f.step(f.NCons(), 1);
    EXPECT_EQ(f.NCons()->value(), 50);
    EXPECT_EQ(f.NB()->currentColumn(), 2) << "a step at 50 ran the handler";

    // At 50 variables the grid shows 50 + 3 = 53 columns, so the right-hand side sits in column
    // 52, the last one of the store. A higher bound would have no room for it.
    f.step(f.NVars(), 49);
    EXPECT_EQ(f.NB()->shownColumns(), 53);
    EXPECT_EQ(f.ZF()->shownColumns(), 51);
    EXPECT_EQ(f.NB()->cell(52, 0), "        b");
}

// A jump of several steps at once (as Ctrl with the wheel asks for, or a
// value set by the program) is taken one step at a time, so the relation and
// right-hand side still follow the last coefficient.
TEST_P(Form1Test, AJumpOfSeveralStepsIsTakenStepByStep)
{
    FillRow(f, f.NB(), 1, {"1", "2", ">=", "4"});
    // Three steps put three empty coefficients in columns 3 to 5 and carry the relation and
    // right-hand side from columns 3 and 4 to 6 and 7.
    f.NVars()->stepBy(3);
    EXPECT_EQ(f.NVars()->value(), 5);
    EXPECT_EQ(ReadRow(f.NB(), 1, 7), Row({"1", "2", "", "", "", ">=", "4"}));
    // Going down from 5 to 1 passes through 4, 3 and 2, and the last step sets the coefficient 2
    // of x2 aside in a hidden cell. That is why the return to two variables below finds it again.
    f.NVars()->setValue(1);
    EXPECT_EQ(ReadRow(f.NB(), 1, 3), Row({"1", ">=", "4"}));
    f.NVars()->setValue(2);
    EXPECT_EQ(ReadRow(f.NB(), 1, 4), Row({"1", "2", ">=", "4"}));
}

// n from 2 to 1 and back: the coefficients of x2 wait in hidden cells; the
// text being typed in the current cell moves with the rest.
TEST_P(Form1Test, OneVariableFewerAndBack)
{
    // The order matters: the cell typed last keeps its editor open, so row 1 comes after the
    // others and its column 2 is left out here and typed on its own below. The step must then take
    // in text that was never confirmed.
    FillRow(f, f.NB(), 2, {"4", "5", ">=", "6"});
    FillRow(f, f.ZF(), 1, {"7", "8"});
    FillRow(f, f.NB(), 1, {"1", "", "<=", "3"});
    f.type(f.NB(), 2, 1, "2"); // still being typed

    f.step(f.NVars(), -1);
    EXPECT_EQ(f.NB()->shownColumns(), 4);
    EXPECT_EQ(f.ZF()->shownColumns(), 2);
    // Relation and right-hand side each move one column left, and the removed coefficient 2 goes
    // to column 4, just behind the last shown column 3. The row changes from 1, 2, <=, 3 to 1, <=,
    // 3, 2, so nothing typed is lost.
    EXPECT_EQ(ReadRow(f.NB(), 1, 4), Row({"1", "<=", "3", "2"}));
    EXPECT_EQ(ReadRow(f.NB(), 2, 4), Row({"4", ">=", "6", "5"}));
    // The objective has no columns behind its coefficients, so nothing moves there: column 2 is
    // simply hidden and keeps its 8.
    EXPECT_EQ(f.ZF()->cell(2, 1), "8");
    EXPECT_EQ(f.NB()->cell(2, 0), " <=   >=    =");
    EXPECT_EQ(f.NB()->cell(3, 0), "        b");
    EXPECT_EQ(f.NB()->currentColumn(), 1);
    EXPECT_EQ(f.NB()->currentRow(), 1);

    // The step back is the exact reverse: the coefficient waiting in column 4 returns to column 2
    // and pushes relation and right-hand side right again.
    f.step(f.NVars(), 1);
    EXPECT_EQ(ReadRow(f.NB(), 1, 4), Row({"1", "2", "<=", "3"}));
    EXPECT_EQ(ReadRow(f.NB(), 2, 4), Row({"4", "5", ">=", "6"}));
    EXPECT_EQ(f.NB()->cell(2, 0), "       x2");
    EXPECT_EQ(f.ZF()->cell(2, 1), "8");
}

// With no coefficient set aside earlier, the new column x3 comes up empty, and relation and
// right-hand side move from columns 3 and 4 to 4 and 5.
TEST_P(Form1Test, OneVariableMoreWithNothingKept)
{
    FillRow(f, f.NB(), 1, {"1", "2", "<=", "3"});
    FillRow(f, f.NB(), 2, {"4", "5", ">=", "6"});
    f.step(f.NVars(), 1);
    EXPECT_EQ(ReadRow(f.NB(), 1, 5), Row({"1", "2", "", "<=", "3"}));
    EXPECT_EQ(ReadRow(f.NB(), 2, 5), Row({"4", "5", "", ">=", "6"}));
    EXPECT_EQ(f.ZF()->cell(3, 1), "");
    EXPECT_EQ(f.NB()->cell(3, 0), "       x3");
}

// Hidden constraint rows take part in the column moves, and a removed
// constraint shows again as it was.
TEST_P(Form1Test, HiddenRowsMoveWithTheColumns)
{
    f.step(f.NCons(), 1);
    FillRow(f, f.NB(), 1, {"1", "2", "<=", "3"});
    FillRow(f, f.NB(), 2, {"4", "5", ">=", "6"});
    FillRow(f, f.NB(), 3, {"7", "8", "=", "9"});

    f.step(f.NCons(), -1);
    EXPECT_EQ(f.NB()->shownRows(), 3);
    f.step(f.NCons(), 1);
    EXPECT_EQ(ReadRow(f.NB(), 3, 4), Row({"7", "8", "=", "9"}));
    EXPECT_EQ(f.NB()->cell(0, 3), german() ? "     NB 3" : "  Constr. 3");

    // Hides constraints 2 and 3 before adding a variable, then shows them again. Had the move
    // covered just the shown rows, row 2 would still read 4, 5, >=, 6 and its relation would stand
    // under x3.
    f.step(f.NCons(), -2);
    f.step(f.NVars(), 1);
    f.step(f.NCons(), 2);
    EXPECT_EQ(ReadRow(f.NB(), 2, 5), Row({"4", "5", "", ">=", "6"}));
    EXPECT_EQ(ReadRow(f.NB(), 3, 5), Row({"7", "8", "", "=", "9"}));
}

// A double-click on either grid, wherever it lands, empties every input cell,
// shown or hidden, and the report; nothing else changes.
TEST_P(Form1Test, DoubleClickOnAGridClearsAllInput)
{
    const auto onHeader = [](const FormDriver& d) {
        QTest::mouseDClick(d.NB(), Qt::LeftButton, {}, FormDriver::centreOf(d.NB(), 2, 0));
    };
    const auto onDataCell = [](const FormDriver& d) {
        QTest::mouseDClick(d.ZF(), Qt::LeftButton, {}, FormDriver::centreOf(d.ZF(), 2, 1));
    };
    const auto beyondTheCells = [](const FormDriver& d) {
        QTest::mouseDClick(d.NB(), Qt::LeftButton, {}, QPoint(800, 200));
    };
    // The click opens the cell's editor, and the double-click then goes to that editor instead of
    // the grid, so this covers a different way in from the other three places.
    const auto onTheEditor = [](const FormDriver& d) {
        d.clickCell(d.NB(), 1, 2);
        QTest::mouseDClick(QApplication::focusWidget(), Qt::LeftButton);
    };
    // The unary plus turns each lambda into a plain function pointer. Lambdas have distinct types,
    // and the braced list needs a single one.
    for (const auto& doubleClick : {+onHeader, +onDataCell, +beyondTheCells, +onTheEditor}) {
        FormDriver d(GetParam());
        ASSERT_TRUE(d.active);
        d.step(d.NVars(), 2);
        d.step(d.NCons(), 1);
        FillRow(d, d.NB(), 3, {"1", "2", "3", "4", "<=", "6"});
        FillRow(d, d.ZF(), 1, {"7", "8", "9", "10"});
        d.step(d.NVars(), -2); // x3 and x4 now wait in hidden cells
        d.step(d.NCons(), -1); // and so does constraint 3
        // This is the last cell of the store, so clearing only as far as the counts have ever
        // reached would leave its text behind.
        d.NB()->setCell(52, 50, "far away");
        d.Sol()->setPlainText("report");
        // The optimum, Details and Digits are moved off their starting values, so a clear that
        // reset them to their defaults would be noticed.
        d.Minimum()->setChecked(true);
        d.Details()->setChecked(false);
        d.Digits()->setValue(5);
        const std::vector<QString> nbBefore = AllCells(d.NB());
        const std::vector<QString> zfBefore = AllCells(d.ZF());

        doubleClick(d);

        const std::vector<QString> nb = AllCells(d.NB());
        const std::vector<QString> zf = AllCells(d.ZF());
        for (int row = 0; row <= 50; ++row)
            for (int col = 0; col <= 52; ++col) {
                const int k = row * 53 + col;
                const bool header = row == 0 || col == 0;
                EXPECT_EQ(nb[k], header ? nbBefore[k] : "") << "NB " << col << "," << row;
                // The objective's input is row 1 from column 1 on. Its header row, header column
                // and the unused rows below must equal the copy taken before the double-click.
                EXPECT_EQ(zf[k], row == 1 && col > 0 ? "" : zfBefore[k]) << "ZF " << col << "," << row;
            }
        EXPECT_EQ(d.Sol()->toPlainText(), "");
        EXPECT_EQ(d.NVars()->value(), 2);
        EXPECT_EQ(d.NCons()->value(), 2);
        EXPECT_TRUE(d.Minimum()->isChecked());
        EXPECT_FALSE(d.Details()->isChecked());
        EXPECT_EQ(d.Digits()->value(), 5);
        EXPECT_EQ(d.NB()->currentColumn(), 1);
        EXPECT_EQ(d.NB()->currentRow(), 1);

        // Constraint 3 and x3 come back empty.
        d.step(d.NVars(), 1);
        // Stepping both counts up brings cells out of hiding, which shows that they were emptied
        // and do not bring back the 1, 2 and 3 typed earlier.
        d.step(d.NCons(), 1);
        EXPECT_EQ(ReadRow(d.NB(), 3, 5), Row({"", "", "", "", ""}));
    }
}

TEST_P(Form1Test, DoubleClickOnTheReportClearsOnlyTheReport)
{
    FillRow(f, f.NB(), 1, {"1", "2", "<=", "3"});
    const std::vector<QString> nbBefore = AllCells(f.NB());
    // A scroll area receives mouse events on its viewport, and on itself at its frame, so the
    // double-click has to work through both.
    for (QWidget* place : {static_cast<QWidget*>(f.Sol()->viewport()), static_cast<QWidget*>(f.Sol())}) {
        f.Sol()->setPlainText("line 1\nline 2");
        QTest::mouseDClick(place, Qt::LeftButton, {}, QPoint(1, 1));
        EXPECT_EQ(f.Sol()->toPlainText(), "");
    }
    EXPECT_EQ(AllCells(f.NB()), nbBefore);
}

// Any text may be typed into Digits; when the focus leaves, a text that is
// not a whole number reads as 3 and a value outside 3..15 becomes the nearer bound.
TEST_P(Form1Test, DigitsTakesTypedTextAndKeepsItInRange)
{
    const struct {
        const char* typed;
        int value;
    } cases[] = {{"7", 7}, {"12", 12}, {"abc", 3}, {"", 3}, {"1", 3}, {"99", 15}, {"-4", 3}};
    for (const auto& c : cases) {
        // Several cases in a row expect 3. Starting each from 10 keeps one from passing on the
        // value the case before it left.
        f.Digits()->setValue(10);
        f.Digits()->setFocus();
        QTest::keyClick(f.Digits(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f.Digits(), Qt::Key_Delete);
        QTest::keyClicks(f.Digits(), c.typed);
        // While the box has the focus the text stays as typed, even abc or 99; the correction
        // comes when the focus moves on the next line.
        EXPECT_EQ(f.Digits()->text(), c.typed);
        f.NVars()->setFocus();
        EXPECT_EQ(f.Digits()->value(), c.value) << '"' << c.typed << '"';
    }
}

// ------------------------------------------------------------ the Solve command

struct Example {
    const char* name;
    int n;
    int m;
    // One row per constraint as typed: n coefficients, the relation, the right-hand side. An empty
    // text leaves the cell untouched for Solve to fill with its default.
    std::vector<std::vector<const char*>> constraints;
    std::vector<const char*> objective;
    bool maximum;
    bool details;
    const char* german;
    const char* english;
};

// The first two entries are one problem written two ways: the first leaves coefficients and a
// relation empty, the second types 0 and <. Both reach Z = 12 at (3, 1.5, 0) and (1, 4.5, 0), as 3
// * 3 + 2 * 1.5 = 12 and 3 * 1 + 2 * 4.5 = 12. In the minimum example, x1 = 1.6 and x2 = 1.2 meet
// both constraints exactly, giving 2 * 1.6 + 3 * 1.2 = 6.8.
const Example Examples[] = {
    {"TwoOptimalSolutions",
     3,
     3,
     {{"3", "2", "2", "<=", "12"}, {"1", "", "", "", "3"}, {"0", "1", "0", "<=", "4.5"}},
     {"3", "2", "1"},
     true,
     true,
     "2  LÖSUNGEN:\n\nOptimum: Zmax = 12\n\n"
     "1. Lösung:\nZF:   x1 = 3   x2 = 1.5   x3 = 0 [±1]\nNB:  y1 = 0 [±1]   y2 = 0   y3 = 3\n\n"
     "2. Lösung:\nZF:   x1 = 1   x2 = 4.5   x3 = 0 [±1]\nNB:  y1 = 0 [±1]   y2 = 2   y3 = 0",
     "2  SOLUTIONS:\n\nOptimum: Zmax = 12\n\n"
     "1. Solution:\nObject.:  x1 = 3   x2 = 1.5   x3 = 0 [±1]\nConstr.:  y1 = 0 [±1]   y2 = 0   y3 = 3\n\n"
     "2. Solution:\nObject.:  x1 = 1   x2 = 4.5   x3 = 0 [±1]\nConstr.:  y1 = 0 [±1]   y2 = 2   y3 = 0"},
    {"TwoOptimalSolutionsWithoutDetails",
     3,
     3,
     {{"3", "2", "2", "<=", "12"}, {"1", "0", "0", "<", "3"}, {"0", "1", "0", "<=", "4.5"}},
     {"3", "2", "1"},
     true,
     false,
     "2  LÖSUNGEN:\n\nOptimum: Zmax = 12\n\n"
     "1. Lösung:\nZF:   x1 = 3   x2 = 1.5   x3 = 0\n\n2. Lösung:\nZF:   x1 = 1   x2 = 4.5   x3 = 0",
     "2  SOLUTIONS:\n\nOptimum: Zmax = 12\n\n"
     "1. Solution:\nObject.:  x1 = 3   x2 = 1.5   x3 = 0\n\n2. Solution:\nObject.:  x1 = 1   x2 = 4.5   x3 = 0"},
    {"OneSolutionMinimum",
     2,
     2,
     {{"1", "2", ">=", "4"}, {"3", "1", ">=", "6"}},
     {"2", "3"},
     false,
     true,
     "LÖSUNG:\n\nOptimum: Zmin = 6.8\n\nZF:   x1 = 1.6   x2 = 1.2\nNB:  y1 = 0 [±1.4]   y2 = 0 [±0.2]",
     "SOLUTION:\n\nOptimum: Zmin = 6.8\n\nObject.:  x1 = 1.6   x2 = 1.2\nConstr.:  y1 = 0 [±1.4]   y2 = 0 [±0.2]"},
};

// Test listings name the example instead of dumping its bytes.
void PrintTo(const Example& example, std::ostream* os)
{
    *os << example.name;
}

// Pairs an edition with an example, which the fixture above cannot take as its parameter, so the
// test body opens its own window. Two editions and three examples make six runs.
class SolveTest : public ::testing::TestWithParam<std::tuple<Edition, Example>> {};

INSTANTIATE_TEST_SUITE_P(Form1, SolveTest,
                         ::testing::Combine(::testing::Values(Edition::German, Edition::English),
                                            ::testing::ValuesIn(Examples)),
                         [](const auto& info) {
                             // Gtest needs unique names of letters, digits and underscores, so an
                             // example's name must have no spaces; a result is
                             // GermanOneSolutionMinimum.
                             return std::string(std::get<0>(info.param) == Edition::German ? "German" : "English") +
                                 std::get<1>(info.param).name;
                         });

// The problem typed into the grids as a user does, the last cell still open
// in its editor when Solve is pressed; empty cells read as their defaults.
TEST_P(SolveTest, ReportsTheWorkedExamples)
{
    const auto& [edition, example] = GetParam();
    FormDriver f(edition);
    ASSERT_TRUE(f.active);
    // A new window starts at two variables and two constraints, so the difference to 2 is what has
    // to be stepped: one step for n = 3, none for n = 2.
    f.step(f.NVars(), example.n - 2);
    f.step(f.NCons(), example.m - 2);
    for (std::size_t i = 0; i < example.constraints.size(); ++i)
        FillRow(f, f.NB(), int(i) + 1, example.constraints[i]);
    if (!example.maximum)
        QTest::mouseClick(f.Minimum(), Qt::LeftButton);
    if (!example.details)
        QTest::mouseClick(f.Details(), Qt::LeftButton);
    // The objective comes last, after the clicks on the options, so that its final cell is still
    // being edited when Solve is pressed and the command has to take that text in.
    FillRow(f, f.ZF(), 1, example.objective);

    f.clickSolve();

    EXPECT_EQ(f.Sol()->toPlainText(), U(edition == Edition::German ? example.german : example.english));
    // After a solve the report has the focus with its caret at the very start, so a long report is
    // read from its first line.
    EXPECT_EQ(QApplication::focusWidget(), f.Sol());
    EXPECT_EQ(f.Sol()->textCursor().position(), 0);
}

TEST_P(Form1Test, AnInputErrorIsMarkedInTheGrid)
{
    // The blank before <= is what makes this an error: the relation is not trimmed. The mark
    // replaces the typed text in that same cell, (3, 1).
    FillRow(f, f.NB(), 1, {"1", "2", " <=", "3"});
    f.clickSolve();
    EXPECT_EQ(f.NB()->cell(3, 1), german() ? "  FEHLER!" : "   ERROR!");
    EXPECT_EQ(f.Sol()->toPlainText(), german() ? "EINGABEFEHLER!" : "INPUT ERROR!");
}

// Reading the report area's text as the digits change: only value texts follow Digits.
TEST_P(Form1Test, DigitsSetTheSignificantDigitsOfTheReport)
{
    // Maximising x1 under 3 x1 + x2 <= 1 gives x1 = 1/3, which never ends in decimals and so needs
    // cutting to the digits asked for. The second constraint does not bind there.
    FillRow(f, f.NB(), 1, {"3", "1", "<=", "1"});
    FillRow(f, f.NB(), 2, {"1", "1", "<=", "1"});
    FillRow(f, f.ZF(), 1, {"1", "0"});
    f.Digits()->setValue(4);
    f.clickSolve();
    EXPECT_THAT(f.Sol()->toPlainText().toStdString(), ::testing::HasSubstr("x1 = 0.3333"));
}

// The solver's arithmetic fault ends the command where it occurs and is shown
// in a message box; the window then goes on as the command left it.
TEST_P(Form1Test, AnArithmeticFaultIsShownAndTheWindowGoesOn)
{
    f.step(f.NVars(), -1);
    f.step(f.NCons(), -1);
    // Both numbers fit the extended format, which reaches about 1E4932, so reading them succeeds
    // and the fault arises in the solver's division. In double precision 1E4000 would already be
    // out of range.
    FillRow(f, f.NB(), 1, {"1E-4000", "", "1E4000"}); // the ratio 1E8000 overflows
    FillRow(f, f.ZF(), 1, {"1"});
    f.Sol()->setPlainText("earlier report");
    {
        // The closer has to exist before Solve is pressed, because a modal message box would
        // otherwise hold the test inside clickSolve.
        MessageBoxCloser closer;
        f.clickSolve();
        // Fatal on purpose: without a box the fields checked next hold nothing to compare.
        ASSERT_TRUE(closer.seen);
        EXPECT_EQ(closer.text, "Floating point overflow.");
        EXPECT_EQ(closer.title, "Pivora");
        EXPECT_EQ(closer.icon, QMessageBox::Critical);
        EXPECT_EQ(closer.buttons, QMessageBox::Ok);
    }
    // The old report is gone although no new one was written, so a failed run cannot be mistaken
    // for the earlier result.
    EXPECT_EQ(f.Sol()->toPlainText(), "");
    EXPECT_EQ(ReadRow(f.NB(), 1, 3), Row({"1E-4000", "<=", "1E4000"})); // the default written before the fault
    EXPECT_NE(QApplication::focusWidget(), f.Sol());

    f.form->activateWindow(); // as the desktop does once the box is gone
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.form.get()));
    // Replaces just the two numbers; the relation stays the <= that the failed run filled in. The
    // problem is now to maximise x1 with x1 <= 5, hence the 5 expected below.
    f.type(f.NB(), 1, 1, "1");
    f.type(f.NB(), 3, 1, "5");
    f.clickSolve();
    EXPECT_THAT(f.Sol()->toPlainText().toStdString(), ::testing::HasSubstr("Zmax = 5"));
}

} // namespace
} // namespace pivora
