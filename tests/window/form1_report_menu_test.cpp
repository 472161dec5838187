// The report's menu: the exchange steps, the ranges, the detailed report,
// the dual problem and why there is no solution, of the run the report
// shows, each in a window of its own, in the edition's texts.
#include "window/form1.h"
#include "window/fractions_window.h"
#include "window/tableau_sheet.h"
#include "window/text_window.h"

#include "form_driver.h"
#include "menu_picker.h"
#include "qstring_printer.h"
#include "typed_examples.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pivora {
namespace {

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct MenuCase {
    Edition edition;
    const char* steps;
    const char* ranges;
    const char* startingTableau;
    const char* rangesNoteStart;
    const char* copy;
};

const MenuCase MenuCases[] = {
    {Edition::English, "Exchange steps", "Sensitivity ranges", "Starting tableau:", "Ranges of solution 1's basis",
     "Copy"},
    {Edition::German, "Austauschschritte", "Sensitivitätsbereiche",
     "Ausgangstableau:", "Bereiche der Basis der 1. Lösung", "Kopieren"},
};

template <class Window = FractionsWindow>
Window* OpenFromMenu(FormDriver& driver, const char* entry, const char* name)
{
    // A right-click reaches the report through its viewport.
    const MenuChoice choice = PickFromMenu(driver.Sol()->viewport(), {20, 20}, U(entry));
    EXPECT_TRUE(choice.picked) << entry << " offered: " << choice.offered.join(", ").toStdString();
    return driver.form->findChild<Window*>(QString::fromLatin1(name));
}

void TickFractions(QWidget* view, bool ticked)
{
    auto* box = view->findChild<QCheckBox*>("fractions");
    ASSERT_NE(box, nullptr);
    box->setChecked(ticked);
}

TEST(ReportMenu, OpensStepsAndRangesOfTheShownOptimumInBothEditions)
{
    for (const MenuCase& c : MenuCases) {
        FormDriver driver(c.edition);
        EnterWorkedExample(driver);
        driver.clickSolve();
        const QString report = driver.Sol()->toPlainText();

        FractionsWindow* steps = OpenFromMenu(driver, c.steps, "steps");
        ASSERT_NE(steps, nullptr);
        EXPECT_TRUE(steps->isVisible());
        EXPECT_FALSE(steps->isModal());
        EXPECT_EQ(steps->windowTitle(), U(c.steps));
        EXPECT_TRUE(steps->text().contains(U(c.startingTableau)));
        EXPECT_TRUE(steps->text().contains("Z              -1            -1.5   36"));
        auto* copy = steps->findChild<QPushButton*>("copy");
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->text(), U(c.copy));
        copy->click();
        EXPECT_EQ(QApplication::clipboard()->text(), steps->text());

        FractionsWindow* ranges = OpenFromMenu(driver, c.ranges, "ranges");
        ASSERT_NE(ranges, nullptr);
        EXPECT_TRUE(ranges->text().startsWith(U(c.rangesNoteStart)));
        // Escape closes a window, which then goes.
        ranges->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(ranges));
        QTest::keyClick(ranges, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return driver.form->findChild<FractionsWindow*>("ranges") == nullptr; }));
        EXPECT_EQ(driver.Sol()->toPlainText(), report) << "the report stays as it was";
    }
}

// Shift+F10 opens the same menu, and the arrow keys and Return pick from it.
TEST(ReportMenu, KeyboardReachesTheEntries)
{
    FormDriver driver(Edition::English);
    EnterWorkedExample(driver);
    driver.clickSolve();
    driver.Sol()->setFocus();
    QTimer::singleShot(50, [] {
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        // From the bottom, past the disabled "Why no solution": Graphical
        // solution, All optimal solutions, Dual problem, Detailed report,
        // Sensitivity ranges, then Exchange steps.
        for (int up = 0; up < 6; ++up)
            QTest::keyClick(menu, Qt::Key_Up);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(driver.Sol(), Qt::Key_F10, Qt::ShiftModifier);
    QTest::qWait(100);
    EXPECT_NE(driver.form->findChild<FractionsWindow*>("steps"), nullptr);
}

// Steps, the detailed report and the dual after every outcome; ranges only
// after an optimum; why there is no solution only without one; none once the
// report is cleared.
TEST(ReportMenu, OffersWhatTheShownOutcomeHas)
{
    FormDriver driver(Edition::English);
    const char* const names[] = {"stepsAction", "rangesAction", "reportAction", "dualAction", "conflictAction"};
    const auto offered = [&] {
        std::string shown;
        for (const char* name : names)
            shown += driver.form->findChild<QAction*>(name)->isEnabled() ? "1" : "0";
        return shown;
    };
    EXPECT_EQ(offered(), "00000");

    EnterUnboundedExample(driver);
    driver.clickSolve();
    ASSERT_TRUE(driver.Sol()->toPlainText().startsWith("SOLUTION INFINITE!"));
    EXPECT_EQ(offered(), "10110");

    driver.ZF()->setCell(1, 1, "-1");
    driver.clickSolve();
    EXPECT_EQ(offered(), "11110");

    driver.NB()->setCell(4, 2, "-1"); // x2 <= -1
    driver.clickSolve();
    ASSERT_TRUE(driver.Sol()->toPlainText().startsWith("NO SOLUTION!"));
    EXPECT_EQ(offered(), "10111");

    driver.form->SolDblClick();
    EXPECT_EQ(offered(), "00000");
}

// Maximise x1 + 2 x2 subject to 3 x1 + 3 x2 <= 1: the optimum 2/3 at x2 = 1/3,
// which no decimal writes exactly.
void EnterThirds(FormDriver& driver)
{
    driver.NCons()->setValue(1);
    driver.NB()->setCell(1, 1, "3");
    driver.NB()->setCell(2, 1, "3");
    driver.NB()->setCell(4, 1, "1");
    driver.ZF()->setCell(1, 1, "1");
    driver.ZF()->setCell(2, 1, "2");
}

struct FractionsCase {
    const char* entry;
    const char* name;
    const char* inDecimals;
    const char* inFractions;
};

// Each view with figures shows them as fractions of the numbers as typed
// once "Fractions" is ticked, and as the run's decimals again once it is not;
// Copy gives what is shown.
TEST(ReportMenu, ViewsShowExactFractionsOnRequest)
{
    const FractionsCase cases[] = {
        {"Exchange steps", "steps", "-0.6666666667", "-2/3"},
        {"Sensitivity ranges", "ranges", "0.6666666667", "2/3"},
        {"Detailed report", "report", "Optimum: Zmax = 0.6666666667", "Optimum: Zmax = 2/3"},
        {"Dual problem", "dual", "u1 = 0.6666666667", "u1 = 2/3"},
    };
    FormDriver driver(Edition::English);
    EnterThirds(driver);
    driver.clickSolve();
    for (const FractionsCase& c : cases) {
        FractionsWindow* view = OpenFromMenu(driver, c.entry, c.name);
        ASSERT_NE(view, nullptr) << c.name;
        EXPECT_TRUE(view->text().contains(c.inDecimals)) << view->text().toStdString();
        TickFractions(view, true);
        EXPECT_TRUE(view->text().contains(c.inFractions)) << view->text().toStdString();
        EXPECT_FALSE(view->text().contains(c.inDecimals)) << c.name;
        view->findChild<QPushButton*>("copy")->click();
        EXPECT_EQ(QApplication::clipboard()->text(), view->text());
        TickFractions(view, false);
        EXPECT_TRUE(view->text().contains(c.inDecimals)) << c.name;
    }
}

struct SheetCase {
    Edition edition;
    const char* fractions;
    const char* heading;
};

// The steps are set as tables: the pivot of each step on the highlight
// colour, its heading naming the variables that enter and leave; Copy still
// gives the plain text with the pivot in [ ].
TEST(ReportMenu, StepsAreTypesetWithThePivotHighlighted)
{
    const SheetCase cases[] = {
        {Edition::English, "Fractions", "Step 1 (phase 2): x2 enters the basis, y2 leaves it"},
        {Edition::German, "Brüche", "Schritt 1 (Phase 2): x2 kommt in die Basis, y2 verlässt sie"},
    };
    for (const SheetCase& c : cases) {
        FormDriver driver(c.edition);
        EnterWorkedExample(driver);
        driver.clickSolve();
        const char* entry = c.edition == Edition::English ? "Exchange steps" : "Austauschschritte";
        FractionsWindow* steps = OpenFromMenu(driver, entry, "steps");
        ASSERT_NE(steps, nullptr);
        EXPECT_EQ(steps->findChild<QCheckBox*>("fractions")->text(), U(c.fractions));
        TickFractions(steps, true);
        auto* sheet = steps->findChild<TableauSheet*>("sheet");
        ASSERT_NE(sheet, nullptr);
        ASSERT_EQ(sheet->sheet().blocks.size(), 3u);
        EXPECT_THAT(sheet->sheet().blocks[1].heading, ::testing::StartsWith(c.heading));
        // The starting tableau's pivot, -2 at x2 in y2's row, and a cell beside it.
        const QImage shown = sheet->viewport()->grab().toImage();
        const qreal scale = shown.devicePixelRatio();
        const auto colourAt = [&](int row, int column) {
            const QPoint centre = sheet->cellRect(0, row, column).center();
            return shown.pixelColor(int(centre.x() * scale), int((centre.y() - 2) * scale));
        };
        const QColor highlight = sheet->palette().color(QPalette::Highlight);
        EXPECT_EQ(colourAt(1, 1), highlight);
        EXPECT_NE(colourAt(1, 0), highlight);
        EXPECT_NE(colourAt(0, 1), highlight);
        steps->findChild<QPushButton*>("copy")->click();
        EXPECT_TRUE(QApplication::clipboard()->text().contains("y2   0  [-2]  12"))
            << QApplication::clipboard()->text().toStdString();
        EXPECT_TRUE(QApplication::clipboard()->text().contains("Z     -1   -3/2   36"))
            << QApplication::clipboard()->text().toStdString();
    }
}

struct ConflictCase {
    Edition edition;
    const char* entry;
    const char* firstRow;
};

// x1 + x2 <= 2, x1 - x2 <= 5, x1 >= 3, x2 >= 1: rows 1 and 3 with x2 >= 0
// cannot hold together. The view names them with their multipliers, and
// the grid marks their row headers until the next edit.
TEST(ReportMenu, WhyNoSolutionNamesTheConflictAndMarksItsRows)
{
    const ConflictCase cases[] = {
        {Edition::English, "Why no solution", "Constr. 1:  x1 + x2 <= 2"},
        {Edition::German, "Warum keine Lösung", "NB 1:  x1 + x2 <= 2"},
    };
    for (const ConflictCase& c : cases) {
        FormDriver driver(c.edition);
        driver.step(driver.NCons(), 2);
        const char* rows[4][4] = {
            {"1", "1", "<=", "2"}, {"1", "-1", "<=", "5"}, {"1", "0", ">=", "3"}, {"0", "1", ">=", "1"}};
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j)
                driver.NB()->setCell(j + 1, i + 1, QString::fromLatin1(rows[i][j]));
        }
        driver.clickSolve();
        EXPECT_TRUE(driver.NB()->markedRows().empty()) << "marked only once the view shows why";
        TextWindow* conflict = OpenFromMenu<TextWindow>(driver, c.entry, "conflict");
        ASSERT_NE(conflict, nullptr);
        EXPECT_EQ(conflict->windowTitle(), U(c.entry));
        const QStringList lines = conflict->text().split('\n');
        ASSERT_GE(lines.size(), 6);
        EXPECT_TRUE(lines[3].startsWith(U(c.firstRow))) << lines[3].toStdString();
        EXPECT_TRUE(lines[3].endsWith(" 1")) << lines[3].toStdString();
        EXPECT_TRUE(lines[4].endsWith(" -1")) << lines[4].toStdString();
        EXPECT_TRUE(lines[5].startsWith("x2 >= 0")) << lines[5].toStdString();
        EXPECT_EQ(driver.NB()->markedRows(), (std::vector<int>{1, 3}));

        driver.type(driver.NB(), 4, 2, "6");
        EXPECT_TRUE(driver.NB()->markedRows().empty());
    }
}

// An open view follows the report: a new Solve shows its run there, and once
// the report is gone (or shows no run) the view keeps what it showed and says
// in its title that this is an earlier Solve's. The menu raises the one open
// view of a kind rather than opening another.
TEST(ReportMenu, OpenViewsFollowTheReport)
{
    FormDriver driver(Edition::English);
    EnterWorkedExample(driver);
    driver.clickSolve();
    FractionsWindow* steps = OpenFromMenu(driver, "Exchange steps", "steps");
    ASSERT_NE(steps, nullptr);
    EXPECT_TRUE(steps->text().contains("36"));

    driver.ZF()->setCell(2, 1, "7"); // max 3 x1 + 7 x2: 48 at (2, 6)
    driver.clickSolve();
    EXPECT_TRUE(steps->text().contains("   48")) << steps->text().toStdString();
    EXPECT_EQ(steps->windowTitle(), "Exchange steps");
    EXPECT_EQ(OpenFromMenu(driver, "Exchange steps", "steps"), steps);
    EXPECT_EQ(driver.form->findChildren<FractionsWindow*>("steps").size(), 1);

    FractionsWindow* ranges = OpenFromMenu(driver, "Sensitivity ranges", "ranges");
    ASSERT_NE(ranges, nullptr);
    driver.NB()->setCell(4, 1, "-4"); // x1 <= -4: no solution, which has no ranges
    driver.clickSolve();
    ASSERT_TRUE(driver.Sol()->toPlainText().startsWith("NO SOLUTION!"));
    EXPECT_EQ(ranges->windowTitle(), QString::fromUtf8("Sensitivity ranges \u2013 earlier Solve"));
    EXPECT_EQ(steps->windowTitle(), "Exchange steps");

    const QString before = steps->text();
    driver.form->SolDblClick();
    EXPECT_EQ(steps->windowTitle(), QString::fromUtf8("Exchange steps \u2013 earlier Solve"));
    EXPECT_EQ(steps->text(), before);
}

} // namespace
} // namespace pivora
