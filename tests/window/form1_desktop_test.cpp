// The window as a desktop user works it, in both editions: the keyboard out
// of the grids and onto Solve, the clipboard, undo, the highlighted current
// cell, the icon and the window's buttons.
#include "window/edition_icon.h"
#include "window/form1.h"
#include "window/toolkit_texts.h"

#include "form_driver.h"
#include "menu_picker.h"
#include "message_box_closer.h"
#include "qstring_printer.h"

#include <QClipboard>
#include <QGroupBox>
#include <QScrollBar>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>

namespace pivora {
namespace {

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QLineEdit* EditorOf(const CellGrid* grid)
{
    return grid->findChild<QLineEdit*>();
}

// Both grids' input cells (rows and columns from 1 on) at one moment,
// shown or hidden. Header cells beyond the shown ones keep what they held
// when they were shown.
struct GridState {
    std::vector<QString> constraints;
    std::vector<QString> objective;
    bool operator==(const GridState&) const = default;
};

GridState StateOf(const FormDriver& f)
{
    const auto all = [](const CellGrid* grid) {
        std::vector<QString> cells;
        for (int row = 1; row <= 50; ++row)
            for (int col = 1; col <= 52; ++col)
                cells.push_back(grid->cell(col, row));
        return cells;
    };
    return {all(f.NB()), all(f.ZF())};
}

// Each edition with the toolkit's texts the program installs for it.
class DesktopTest : public ::testing::TestWithParam<Edition> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(f.active);
        if (LoadToolkitTexts(GetParam(), toolkitTexts_))
            QCoreApplication::installTranslator(&toolkitTexts_);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&toolkitTexts_); }
    bool german() const { return GetParam() == Edition::German; }
    QWidget* focus() const { return QApplication::focusWidget(); }

    // max x1 + x2 with x1 + x2 <= 4: the report's first line is its count.
    void typeProblem() const
    {
        f.type(f.NB(), 1, 1, "1");
        f.type(f.NB(), 2, 1, "1");
        f.type(f.NB(), 4, 1, "4");
        f.type(f.ZF(), 1, 1, "1");
        f.type(f.ZF(), 2, 1, "1");
    }
    QString solvedReportStart() const { return german() ? U("2  LÖSUNGEN:") : U("2  SOLUTIONS:"); }

    FormDriver f{GetParam()};

private:
    QTranslator toolkitTexts_;
};

INSTANTIATE_TEST_SUITE_P(Editions, DesktopTest, ::testing::Values(Edition::German, Edition::English),
                         [](const auto& info) { return info.param == Edition::German ? "German" : "English"; });

// Ctrl+Tab and Ctrl+Shift+Tab go on along the window's tab order from every
// control, out of the grids too, where Tab keeps to the cells; nothing else
// changes (no tab typed, no cell moved). The Max/Min group is one stop, at
// one of its buttons.
TEST_P(DesktopTest, CtrlTabMovesOnFromEveryControl)
{
    QWidget* const opt = f.control<QGroupBox>("Opt");
    QWidget* const forward[] = {f.NVars(), f.NCons(), f.NB(),      f.ZF(),     opt,
                                f.Solve(), f.Sol(),   f.Details(), f.Digits(), f.NVars()};
    QWidget* const backward[] = {f.Digits(), f.Details(), f.Sol(),   f.Solve(), opt,
                                 f.ZF(),     f.NB(),      f.NCons(), f.NVars(), f.Digits()};
    const struct {
        QWidget* const* chain;
        std::size_t length;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } ways[] = {
        {forward, std::size(forward), Qt::Key_Tab, Qt::ControlModifier},
        {backward, std::size(backward), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier},
        {backward, std::size(backward), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
    };
    f.clickCell(f.NB(), 2, 1);
    f.clickCell(f.ZF(), 2, 1);
    f.Sol()->setPlainText("report");
    const auto name = [](const QWidget* w) { return w ? w->objectName().toStdString() : std::string("nothing"); };
    for (const auto& way : ways)
        for (std::size_t k = 0; k + 1 < way.length; ++k) {
            QWidget* from = way.chain[k];
            QWidget* to = way.chain[k + 1];
            from->setFocus();
            QTest::keyClick(focus(), way.key, way.modifiers);
            EXPECT_TRUE(focus() == to || to->isAncestorOf(focus()))
                << name(from) << " to " << name(to) << ", not " << name(focus());
        }
    EXPECT_EQ(f.NB()->currentColumn(), 2);
    EXPECT_EQ(f.ZF()->currentColumn(), 2);
    EXPECT_EQ(f.NB()->cell(2, 1), "");
    EXPECT_EQ(f.Sol()->toPlainText(), "report");
    EXPECT_EQ(f.NVars()->value(), 2);
    EXPECT_EQ(f.Digits()->text(), "10");
}

// Resting the mouse on a cell, on the cell being edited or on the report
// shows what its keys do and how the report reads, in the edition's words.
TEST_P(DesktopTest, TooltipsNameTheKeysAndExplainTheReport)
{
    const QStringList gridWords = german()
        ? QStringList{"Tab", "Strg+Tab", "Strg+Umschalt+Tab", "Strg+Eingabe", "Strg+V", "Strg+Z", "Rechtsklick"}
        : QStringList{"Tab", "Ctrl+Tab", "Ctrl+Shift+Tab", "Ctrl+Return", "Ctrl+V", "Ctrl+Z", "Right-click"};
    const QStringList reportWords = german()
        ? QStringList{U("[±"), "y1", "Schlupf", "reduzierten Kosten", "Schattenpreis"}
        : QStringList{U("[±"), "y1", "slack", "reduced cost", "shadow price"};
    f.clickCell(f.ZF(), 1, 1);
    const struct {
        QWidget* under; // the widget the mouse rests on
        QPoint at;
        const QStringList& words;
    } places[] = {
        {f.NB()->viewport(), FormDriver::centreOf(f.NB(), 2, 2), gridWords},
        {EditorOf(f.ZF()), {5, 5}, gridWords},
        {f.Sol()->viewport(), {20, 20}, reportWords},
    };
    for (const auto& place : places) {
        QToolTip::hideText();
        QHelpEvent event(QEvent::ToolTip, place.at, place.under->mapToGlobal(place.at));
        QApplication::sendEvent(place.under, &event);
        ASSERT_TRUE(QToolTip::isVisible()) << place.under->objectName().toStdString();
        for (const QString& word : place.words)
            EXPECT_TRUE(QToolTip::text().contains(word))
                << word.toStdString() << " in " << QToolTip::text().toStdString();
    }
    QToolTip::hideText();
}

// Ctrl+Return and Ctrl+Enter solve wherever the focus is; Return and Enter
// press Solve only when it has the focus.
TEST_P(DesktopTest, ReturnKeysSolve)
{
    typeProblem();
    const struct {
        const char* name;
        QWidget* place;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool solves;
    } cases[] = {
        {"CtrlReturnInACell", f.ZF(), Qt::Key_Return, Qt::ControlModifier, true},
        {"CtrlEnterInACell", f.NB(), Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, true},
        {"CtrlReturnOnNVars", f.NVars(), Qt::Key_Return, Qt::ControlModifier, true},
        {"CtrlReturnInTheReport", f.Sol(), Qt::Key_Return, Qt::ControlModifier, true},
        {"CtrlReturnOnDigits", f.Digits(), Qt::Key_Return, Qt::ControlModifier, true},
        {"ReturnOnSolve", f.Solve(), Qt::Key_Return, {}, true},
        {"EnterOnSolve", f.Solve(), Qt::Key_Enter, Qt::KeypadModifier, true},
        {"ReturnInACell", f.NB(), Qt::Key_Return, {}, false},
        {"ReturnOnMaximum", f.Maximum(), Qt::Key_Return, {}, false},
    };
    for (const auto& c : cases) {
        f.Sol()->setPlainText("before");
        c.place->setFocus();
        QTest::keyClick(focus(), c.key, c.modifiers);
        f.waitForSolve();
        if (c.solves)
            EXPECT_TRUE(f.Sol()->toPlainText().startsWith(solvedReportStart())) << c.name;
        else
            EXPECT_TRUE(f.Sol()->toPlainText().startsWith("before")) << c.name;
    }
    EXPECT_EQ(f.NVars()->value(), 2);
    EXPECT_EQ(f.Digits()->value(), 10);
}

// A block from a spreadsheet fills the cells from the current one: by Ctrl+V,
// Shift+Insert or the editor's menu alike.
TEST_P(DesktopTest, APastedBlockFillsTheCellsFromTheCurrentOne)
{
    const QString pasteEntry = german() ? U("Einfügen") : U("Paste");
    const std::function<void(CellGrid*)> pastes[] = {
        [](CellGrid* grid) { QTest::keyClick(EditorOf(grid), Qt::Key_V, Qt::ControlModifier); },
        [](CellGrid* grid) { QTest::keyClick(EditorOf(grid), Qt::Key_Insert, Qt::ShiftModifier); },
        [&](CellGrid* grid) {
            EXPECT_TRUE(PickFromMenu(EditorOf(grid), {5, 5}, pasteEntry).picked);
        },
    };
    for (const auto& paste : pastes) {
        FormDriver d(GetParam());
        ASSERT_TRUE(d.active);
        d.NB()->setCell(1, 3, "kept");                                     // constraint 3, not shown
        QApplication::clipboard()->setText("2\t3\t<=\r\n-1\t4.5\t>=\r\n"); // 2 rows of 3, from Windows
        d.clickCell(d.NB(), 1, 1);
        paste(d.NB());
        const std::vector<std::tuple<int, int, const char*>> nb = {{1, 1, "2"},  {2, 1, "3"},   {3, 1, "<="},
                                                                   {4, 1, ""},   {1, 2, "-1"},  {2, 2, "4.5"},
                                                                   {3, 2, ">="}, {1, 3, "kept"}};
        for (const auto& [col, row, text] : nb)
            EXPECT_EQ(d.NB()->cell(col, row), U(text)) << col << "," << row;
        EXPECT_EQ(d.NB()->currentColumn(), 1);
        EXPECT_EQ(d.NB()->currentRow(), 1);
        EXPECT_EQ(EditorOf(d.NB())->text(), "2") << "the editor shows the cell";

        QApplication::clipboard()->setText("5\t7\n"); // the objective row, 1 row of 2
        d.clickCell(d.ZF(), 1, 1);
        paste(d.ZF());
        EXPECT_EQ(d.ZF()->cell(1, 1), "5");
        EXPECT_EQ(d.ZF()->cell(2, 1), "7");
    }
}

// A block that reaches beyond the shown cells raises the counts to show it,
// one step at a time, so the relations and right-hand sides of the other
// rows move along; what lies beyond 50 variables or constraints, or below
// the objective's one row, is left out, and a message says how much. Ctrl+Z
// takes the paste back, counts included.
TEST_P(DesktopTest, APastedBlockRaisesTheCountsToFit)
{
    const struct {
        const char* name;
        bool objective; // pasted into ZF, else NB
        int col;
        int row;
        int rows; // of the block
        int columns;
        int n; // the counts afterwards
        int m;
        int leftOut;
    } cases[] = {
        {"FitsAsItIs", false, 2, 1, 2, 3, 2, 2, 0},
        {"ThreeByFive", false, 1, 1, 3, 5, 3, 3, 0},
        {"WiderFromTheRelation", false, 3, 2, 1, 4, 4, 2, 0},
        {"BeyondFifty", false, 1, 1, 52, 55, 50, 50, 2 * 55 + 50 * 3},
        {"ObjectiveWider", true, 1, 1, 1, 4, 4, 2, 0},
        {"ObjectiveTwoRows", true, 2, 1, 2, 2, 3, 2, 2},
    };
    const auto tag = [](int i, int j) { return QStringLiteral("r%1c%2").arg(i).arg(j); };
    for (const auto& c : cases) {
        FormDriver d(GetParam());
        ASSERT_TRUE(d.active);
        d.NB()->setCell(3, 50, "<=");
        d.NB()->setCell(4, 50, "9");
        const GridState before = StateOf(d);
        QStringList lines;
        for (int i = 0; i < c.rows; ++i) {
            QStringList fields;
            for (int j = 0; j < c.columns; ++j)
                fields << tag(i, j);
            lines << fields.join('\t');
        }
        QApplication::clipboard()->setText(lines.join('\n') + '\n');
        CellGrid* grid = c.objective ? d.ZF() : d.NB();
        d.clickCell(grid, c.col, c.row);
        MessageBoxCloser closer;
        QTest::keyClick(EditorOf(grid), Qt::Key_V, Qt::ControlModifier);

        EXPECT_EQ(d.NVars()->value(), c.n) << c.name;
        EXPECT_EQ(d.NCons()->value(), c.m) << c.name;
        for (int i = 0; i < c.rows; ++i)
            for (int j = 0; j < c.columns; ++j) {
                const int col = c.col + j;
                const int row = c.row + i;
                if (col < grid->shownColumns() && row < grid->shownRows()) {
                    EXPECT_EQ(grid->cell(col, row), tag(i, j)) << c.name << " " << col << "," << row;
                }
            }
        if (c.objective || c.row + c.rows - 1 < 50) {
            EXPECT_EQ(d.NB()->cell(c.n + 1, 50), "<=") << c.name;
            EXPECT_EQ(d.NB()->cell(c.n + 2, 50), "9") << c.name;
        }
        EXPECT_EQ(grid->currentColumn(), c.col) << c.name;
        EXPECT_EQ(grid->currentRow(), c.row) << c.name;
        EXPECT_EQ(closer.seen, c.leftOut > 0) << c.name;
        if (c.leftOut > 0) {
            EXPECT_EQ(closer.text,
                      (german() ? U("Der Block passt nicht ganz: eine Tabelle fasst höchstens 50 Variablen und 50 "
                                    "Bedingungen, die Zielfunktion eine Zeile. Nicht eingefügt: %1 seiner %2 Zellen.")
                                : U("The block does not fit in full: a grid holds at most 50 variables and 50 "
                                    "constraints, the objective a single row. Not pasted: %1 of its %2 cells."))
                          .arg(c.leftOut)
                          .arg(c.rows * c.columns))
                << c.name;
        }

        QTest::keyClick(EditorOf(grid), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(d.NVars()->value(), 2) << c.name;
        EXPECT_EQ(d.NCons()->value(), 2) << c.name;
        EXPECT_TRUE(StateOf(d) == before) << c.name << ": the undo did not give back the cells";
    }
}

// The German edition reads a block's decimal commas as points when it has
// no other use for commas; the English edition takes a block as it comes.
TEST_P(DesktopTest, APastedBlockFromAGermanSpreadsheet)
{
    const struct {
        const char* block;
        const char* german;
        const char* english;
    } cases[] = {
        {"1,5\t-0,25\n", "1.5", "1,5"},
        {"1,5\t1,2,3\n", "1,5", "1,5"}, // a field of comma-separated values: no comma is decimal
    };
    for (const auto& c : cases) {
        QApplication::clipboard()->setText(U(c.block));
        f.clickCell(f.NB(), 1, 1);
        QTest::keyClick(EditorOf(f.NB()), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(f.NB()->cell(1, 1), U(german() ? c.german : c.english)) << c.block;
    }
    EXPECT_EQ(f.NB()->cell(2, 1), german() ? "1,2,3" : "1,2,3");
    QApplication::clipboard()->setText("1,5\t-0,25\n");
    QTest::keyClick(EditorOf(f.NB()), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.NB()->cell(2, 1), german() ? "-0.25" : "-0,25");
}

// The German edition speaks German in the toolkit's menus too; the English
// edition loads nothing.
TEST_P(DesktopTest, TheToolkitsTextsFollowTheEdition)
{
    f.clickCell(f.NB(), 1, 1);
    const QStringList offered = PickFromMenu(EditorOf(f.NB()), {5, 5}, {}).offered;
    const QStringList inGerman = {
        U("Rückgängig"), U("Wiederherstellen"), U("Ausschneiden"),    U("Kopieren"),
        U("Einfügen"),   U("Löschen"),          U("Alles auswählen"), U("Alle Zellen kopieren")};
    const QStringList inEnglish = {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All", "Copy all cells"};
    for (const QString& entry : german() ? inGerman : inEnglish)
        EXPECT_TRUE(offered.contains(entry)) << entry.toStdString() << " in " << offered.join(", ").toStdString();
    QTranslator translator;
    EXPECT_EQ(LoadToolkitTexts(GetParam(), translator), german());
}

// A single value goes where the caret stands, as in any text field.
TEST_P(DesktopTest, ASingleValuePastesIntoTheCell)
{
    f.type(f.NB(), 2, 2, "12");
    QLineEdit* editor = EditorOf(f.NB());
    editor->setCursorPosition(1);
    QApplication::clipboard()->setText("5");
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.NB()->cell(2, 2), "152");
    EXPECT_EQ(f.NB()->cell(3, 2), "");
}

// The shown cells go to the clipboard from either grid's menu, beside the
// editor or on it, and come back by pasting.
TEST_P(DesktopTest, CopiedCellsPasteBackIntoTheSameCells)
{
    const QString copyEntry = german() ? U("Alle Zellen kopieren") : U("Copy all cells");
    f.type(f.NB(), 1, 1, "3");
    f.type(f.NB(), 3, 2, ">=");
    f.type(f.NB(), 4, 2, "-2");
    f.NB()->setCell(5, 1, "hidden");
    QApplication::clipboard()->clear();
    EXPECT_TRUE(PickFromMenu(f.NB()->viewport(), {600, 150}, copyEntry).picked);
    EXPECT_EQ(QApplication::clipboard()->text(), "3\t\t\t\n\t\t>=\t-2\n");

    f.ZF()->setCell(2, 1, "9");
    f.clickCell(f.ZF(), 1, 1);
    EXPECT_TRUE(PickFromMenu(EditorOf(f.ZF()), {5, 5}, copyEntry).picked);
    EXPECT_EQ(QApplication::clipboard()->text(), "\t9\n");

    f.form->TabDblClick();
    f.clickCell(f.NB(), 1, 1);
    QApplication::clipboard()->setText("3\t\t\t\n\t\t>=\t-2\n");
    QTest::keyClick(EditorOf(f.NB()), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.NB()->cell(1, 1), "3");
    EXPECT_EQ(f.NB()->cell(3, 2), ">=");
    EXPECT_EQ(f.NB()->cell(4, 2), "-2");
}

// The marked cell becomes the current cell of its grid, in view; the focus
// stays where it was and the other grid's current cell stays. Once the user
// moves into the grid, the mark is selected, so that typing replaces it. The
// cell of constraint 30, column 40, lies far outside the view.
TEST_P(DesktopTest, AnInputErrorBecomesTheCurrentCell)
{
    const struct {
        bool objective;
        int col;
        int row;
    } cases[] = {{false, 40, 30}, {true, 45, 1}};
    for (const auto& c : cases) {
        FormDriver d(GetParam());
        ASSERT_TRUE(d.active);
        d.step(d.NVars(), 48);
        d.step(d.NCons(), 48);
        CellGrid* grid = c.objective ? d.ZF() : d.NB();
        CellGrid* other = c.objective ? d.NB() : d.ZF();
        grid->setCell(c.col, c.row, "x");
        QCoreApplication::processEvents();
        ASSERT_EQ(grid->horizontalScrollBar()->value(), 0);
        ASSERT_EQ(grid->verticalScrollBar()->value(), 0);
        d.clickCell(other, 2, 1);
        d.Solve()->setFocus();
        QTest::keyClick(d.Solve(), Qt::Key_Space);
        d.waitForSolve();

        EXPECT_EQ(grid->cell(c.col, c.row), german() ? "  FEHLER!" : "   ERROR!");
        EXPECT_EQ(grid->currentColumn(), c.col);
        EXPECT_EQ(grid->currentRow(), c.row);
        EXPECT_EQ(focus(), d.Solve());
        const QScrollBar* across = grid->horizontalScrollBar();
        EXPECT_LE(across->value() + 1, c.col);
        EXPECT_GE(across->value() + across->pageStep(), c.col);
        if (!c.objective) {
            const QScrollBar* down = grid->verticalScrollBar();
            EXPECT_LE(down->value() + 1, c.row);
            EXPECT_GE(down->value() + down->pageStep(), c.row);
        }
        EXPECT_EQ(other->currentColumn(), 2);

        grid->setFocus();
        EXPECT_EQ(EditorOf(grid)->selectedText(), grid->cell(c.col, c.row));
        QTest::keyClicks(focus(), "7");
        EXPECT_EQ(grid->cell(c.col, c.row), "7");
    }
}

// Ctrl+Z takes back the user's own edits in the report, never what the program wrote.
TEST_P(DesktopTest, UndoInTheReportKeepsWhatSolveWrote)
{
    typeProblem();
    f.clickSolve();
    const QString report = f.Sol()->toPlainText();
    ASSERT_TRUE(report.startsWith(solvedReportStart()));
    ASSERT_EQ(focus(), f.Sol());
    QTest::keyClick(f.Sol(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.Sol()->toPlainText(), report);

    QTest::keyClicks(f.Sol(), "note ");
    QTest::keyClick(f.Sol(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(f.Sol(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.Sol()->toPlainText(), report);

    f.clickSolve(); // a second report replaces the first, again for good
    QTest::keyClick(f.Sol(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.Sol()->toPlainText(), report);
}

// Typing, a double-click clearing, a block paste, typing and the error mark
// it earns, each undone in turn, last first, by Ctrl+Z in a cell or by the
// grids' menu, whose entry names the step: every step gives back exactly the
// tables as they were before it.
TEST_P(DesktopTest, UndoTakesBackOneStepAtATime)
{
    const QString entryFor[] = {german() ? U("Eingabe rückgängig machen") : U("Undo typing"),
                                german() ? U("Leeren rückgängig machen") : U("Undo clearing"),
                                german() ? U("Einfügen des Blocks rückgängig machen") : U("Undo block paste"),
                                german() ? U("Fehlermarke rückgängig machen") : U("Undo error mark")};
    enum Kind { Typing, Clearing, Paste, ErrorMark };
    const std::function<void(FormDriver&, Kind)> undos[] = {
        [](FormDriver& d, Kind) {
            d.clickCell(d.NB(), 4, 2);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        },
        [&](FormDriver& d, Kind kind) {
            const MenuChoice choice = PickFromMenu(d.NB()->viewport(), {600, 150}, entryFor[kind]);
            EXPECT_TRUE(choice.picked) << entryFor[kind].toStdString() << " not in "
                                       << choice.offered.join(", ").toStdString();
        },
    };
    for (const auto& undo : undos) {
        FormDriver d(GetParam());
        ASSERT_TRUE(d.active);
        d.NB()->setCell(10, 40, "hidden");
        std::vector<std::pair<Kind, GridState>> before; // each step with the tables before it
        const auto step = [&](Kind kind, const std::function<void()>& action) {
            before.push_back({kind, StateOf(d)});
            action();
            ASSERT_NE(StateOf(d), before.back().second) << entryFor[kind].toStdString();
        };
        step(Typing, [&] { d.type(d.NB(), 1, 2, "7"); });
        step(Typing, [&] { d.type(d.ZF(), 2, 1, "8"); });
        step(Clearing, [&] { QTest::mouseDClick(d.NB(), Qt::LeftButton, {}, FormDriver::centreOf(d.NB(), 2, 1)); });
        step(Paste, [&] {
            QApplication::clipboard()->setText("5\t6\n");
            d.clickCell(d.NB(), 1, 1);
            QTest::keyClick(EditorOf(d.NB()), Qt::Key_V, Qt::ControlModifier);
        });
        step(Typing, [&] { d.type(d.NB(), 3, 1, "x"); });
        step(ErrorMark, [&] { d.clickSolve(); });
        ASSERT_EQ(d.NB()->cell(3, 1), german() ? "  FEHLER!" : "   ERROR!");

        while (!before.empty()) {
            const auto [kind, state] = before.back();
            before.pop_back();
            undo(d, kind);
            EXPECT_EQ(StateOf(d), state) << "undoing " << entryFor[kind].toStdString();
        }
        EXPECT_EQ(PickFromMenu(d.NB()->viewport(), {600, 150}, {}).offered,
                  QStringList{german() ? U("Alle Zellen kopieren") : U("Copy all cells")})
            << "an undo is left";
        EXPECT_EQ(d.NB()->cell(10, 40), "hidden");
    }
}

// Ctrl+Z first takes back the typing in the cell itself, keystroke by
// keystroke as a text field does, the cell table following; then the step
// before it. Typing that ended when the focus left is one step: back in
// the cell, one Ctrl+Z takes all of it back.
TEST_P(DesktopTest, UndoTakesBackTheTypingInTheCellFirst)
{
    f.type(f.NB(), 1, 1, "4");
    f.form->TabDblClick();
    f.type(f.NB(), 2, 2, "12");
    QLineEdit* editor = EditorOf(f.NB());
    for (int press = 0; press < 3 && f.NB()->cell(2, 2) != ""; ++press) {
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(f.NB()->cell(2, 2), editor->text());
    }
    ASSERT_EQ(f.NB()->cell(2, 2), "");
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.NB()->cell(1, 1), "4") << "the clearing was not undone";

    f.type(f.NB(), 2, 2, "56");
    f.NVars()->setFocus();
    f.clickCell(f.NB(), 2, 2);
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.NB()->cell(2, 2), "");
    EXPECT_EQ(editor->text(), "");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.NB()->cell(1, 1), "") << "the typing of 4 was not the next step back";

    f.type(f.NB(), 2, 2, "7"); // typing that ends as the window goes
    f.form.reset();
}

// Counts changing after a step keep it: the constraint grid's texts have
// moved with the counts, and the undo gives each cell back where its text
// stands now, hidden or shown.
TEST_P(DesktopTest, UndoFollowsTheCellsAcrossCountChanges)
{
    f.NB()->setCell(1, 1, "1");
    f.NB()->setCell(2, 1, "2");
    f.NB()->setCell(3, 1, ">=");
    f.NB()->setCell(4, 1, "3");
    f.NB()->setCell(4, 2, "9");
    f.ZF()->setCell(2, 1, "5"); // the objective grid never moves
    f.form->TabDblClick();
    f.step(f.NVars(), 1); // the relation and right-hand side move one column right
    f.step(f.NCons(), -1);
    f.clickCell(f.NB(), 1, 1);
    QTest::keyClick(EditorOf(f.NB()), Qt::Key_Z, Qt::ControlModifier);
    const std::vector<std::tuple<int, int, const char*>> cells = {{1, 1, "1"},  {2, 1, "2"}, {3, 1, ""},
                                                                  {4, 1, ">="}, {5, 1, "3"}, {5, 2, "9"}};
    for (const auto& [col, row, text] : cells)
        EXPECT_EQ(f.NB()->cell(col, row), U(text)) << col << "," << row;
    EXPECT_EQ(f.ZF()->cell(2, 1), "5");
    EXPECT_EQ(f.NVars()->value(), 3);
    EXPECT_EQ(f.NCons()->value(), 1);
}

// An empty current cell stands out from the empty cells around it, with the
// focus and without; only the focused control shows a caret.
TEST_P(DesktopTest, TheCurrentCellIsHighlightedEvenWhenEmpty)
{
    const auto pixel = [](CellGrid* grid, int col, int row) {
        const QImage image = grid->grab().toImage();
        return image.pixel((FormDriver::centreOf(grid, col, row) + QPoint(20, 0)) * image.devicePixelRatio());
    };
    f.clickCell(f.NB(), 2, 2);
    EXPECT_NE(pixel(f.NB(), 2, 2), pixel(f.NB(), 3, 2)) << "with the focus";
    EXPECT_NE(pixel(f.ZF(), 1, 1), pixel(f.ZF(), 2, 1)) << "without the focus";

    // Without the focus the empty cell is one plain colour: no caret.
    QLineEdit* editor = EditorOf(f.ZF());
    const QImage cell = editor->grab().toImage();
    const QColor first = cell.pixelColor(0, 0);
    int others = 0;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            others += cell.pixelColor(x, y) != first;
    EXPECT_EQ(others, 0);
}

TEST_P(DesktopTest, TheWindowShowsItsIconAndNoMaximiseButton)
{
    const QIcon icon = f.form->windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 24, 32, 48})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    const Qt::WindowFlags flags = f.form->windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "the desktop's default buttons";
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(f.form->size(), QSize(970, 580));
}

// In a title bar or a task bar, at 16 and 24 pixels, the two editions'
// icons differ (each carries its edition's letter); so they do larger.
TEST(EditionIcons, TellTheEditionsApartAtEverySize)
{
    for (const int size : {16, 24, 32, 48}) {
        const QImage german = EditionIcon(Edition::German).pixmap(QSize(size, size), 1.0).toImage();
        const QImage english = EditionIcon(Edition::English).pixmap(QSize(size, size), 1.0).toImage();
        ASSERT_EQ(german.size(), QSize(size, size));
        EXPECT_NE(german, english) << size;
    }
}

// The error box offers neither minimise nor maximise, and the wait cursor of
// the failed command is gone before it shows.
TEST_P(DesktopTest, TheErrorBoxHasOnlyItsCloseButtonAndNoWaitCursor)
{
    f.step(f.NVars(), -1);
    f.step(f.NCons(), -1);
    f.NB()->setCell(1, 1, "1E-4000");
    f.NB()->setCell(3, 1, "1E4000");
    f.ZF()->setCell(1, 1, "1");
    MessageBoxCloser closer;
    f.clickSolve();
    ASSERT_TRUE(closer.seen);
    EXPECT_TRUE(closer.flags & Qt::CustomizeWindowHint) << "the desktop's default buttons";
    EXPECT_FALSE(closer.flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(closer.flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(closer.flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(closer.waitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Every grid line is a whole number of device pixels wide, as many as the
// (whole) scale factor, and every cell as wide and high as the others: run
// as it is, with QT_SCALE_FACTOR=2, and with the factors 1.5 (rounded to 2).
// The lines right of the header row's cells and below the header column's.
TEST_P(DesktopTest, GridLinesFallOnWholeDevicePixels)
{
    const QImage image = f.NB()->grab().toImage();
    const int scale = qRound(image.devicePixelRatio());
    ASSERT_EQ(image.devicePixelRatio(), scale);
    EXPECT_EQ(image.width(), f.NB()->width() * scale);
    const QRgb line = f.NB()->palette().color(QPalette::Mid).rgb();
    const QRgb header = f.NB()->palette().color(QPalette::Button).rgb();
    const int frame = f.NB()->frameWidth();
    const int columns = f.NB()->shownColumns();
    const int rows = f.NB()->shownRows();
    for (int k = 0; k < columns; ++k) {
        const int x = (frame + 64 + 65 * k) * scale;
        const int y = (frame + 10) * scale;
        EXPECT_EQ(image.pixel(x - 1, y), header) << "column " << k;
        for (int d = 0; d < scale; ++d)
            EXPECT_EQ(image.pixel(x + d, y), line) << "column " << k << " + " << d;
        if (k + 1 < columns) {
            EXPECT_EQ(image.pixel(x + scale, y), header) << "column " << k;
        }
    }
    for (int k = 0; k < rows; ++k) {
        const int x = (frame + 32) * scale;
        const int y = (frame + 20 + 21 * k) * scale;
        EXPECT_EQ(image.pixel(x, y - 1), header) << "row " << k;
        for (int d = 0; d < scale; ++d)
            EXPECT_EQ(image.pixel(x, y + d), line) << "row " << k << " + " << d;
        if (k + 1 < rows) {
            EXPECT_EQ(image.pixel(x, y + scale), header) << "row " << k;
        }
    }
}

} // namespace
} // namespace pivora
