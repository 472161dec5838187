// The report's menu: the exchange steps and the ranges of the run the report
// shows, each in a window of its own, in the edition's texts.
#include "window/form1.h"
#include "window/text_window.h"

#include "form_driver.h"
#include "menu_picker.h"
#include "qstring_printer.h"
#include "typed_examples.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTimer>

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

TextWindow* OpenFromMenu(FormDriver& driver, const char* entry, const char* name)
{
    // A right-click reaches the report through its viewport.
    const MenuChoice choice = PickFromMenu(driver.Sol()->viewport(), {20, 20}, U(entry));
    EXPECT_TRUE(choice.picked) << entry << " offered: " << choice.offered.join(", ").toStdString();
    return driver.form->findChild<TextWindow*>(QString::fromLatin1(name));
}

TEST(ReportMenu, OpensStepsAndRangesOfTheShownOptimumInBothEditions)
{
    for (const MenuCase& c : MenuCases) {
        FormDriver driver(c.edition);
        EnterWorkedExample(driver);
        driver.clickSolve();
        const QString report = driver.Sol()->toPlainText();

        TextWindow* steps = OpenFromMenu(driver, c.steps, "steps");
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

        TextWindow* ranges = OpenFromMenu(driver, c.ranges, "ranges");
        ASSERT_NE(ranges, nullptr);
        EXPECT_TRUE(ranges->text().startsWith(U(c.rangesNoteStart)));
        // Escape closes a window, which then goes.
        ranges->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(ranges));
        QTest::keyClick(ranges, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return driver.form->findChild<TextWindow*>("ranges") == nullptr; }));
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
        // From the bottom: Graphical solution, All optimal solutions,
        // Sensitivity ranges, then Exchange steps.
        for (int up = 0; up < 4; ++up)
            QTest::keyClick(menu, Qt::Key_Up);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(driver.Sol(), Qt::Key_F10, Qt::ShiftModifier);
    QTest::qWait(100);
    EXPECT_NE(driver.form->findChild<TextWindow*>("steps"), nullptr);
}

// Steps after every outcome; ranges only after an optimum; neither once the
// report is cleared.
TEST(ReportMenu, OffersWhatTheShownOutcomeHas)
{
    FormDriver driver(Edition::English);
    const auto enabled = [&](const char* name) { return driver.form->findChild<QAction*>(name)->isEnabled(); };
    EXPECT_FALSE(enabled("stepsAction"));
    EXPECT_FALSE(enabled("rangesAction"));

    EnterUnboundedExample(driver);
    driver.clickSolve();
    ASSERT_TRUE(driver.Sol()->toPlainText().startsWith("SOLUTION INFINITE!"));
    EXPECT_TRUE(enabled("stepsAction"));
    EXPECT_FALSE(enabled("rangesAction"));

    driver.ZF()->setCell(1, 1, "-1");
    driver.clickSolve();
    EXPECT_TRUE(enabled("stepsAction"));
    EXPECT_TRUE(enabled("rangesAction"));

    driver.form->SolDblClick();
    EXPECT_FALSE(enabled("stepsAction"));
    EXPECT_FALSE(enabled("rangesAction"));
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
    TextWindow* steps = OpenFromMenu(driver, "Exchange steps", "steps");
    ASSERT_NE(steps, nullptr);
    EXPECT_TRUE(steps->text().contains("36"));

    driver.ZF()->setCell(2, 1, "7"); // max 3 x1 + 7 x2: 48 at (2, 6)
    driver.clickSolve();
    EXPECT_TRUE(steps->text().contains("   48")) << steps->text().toStdString();
    EXPECT_EQ(steps->windowTitle(), "Exchange steps");
    EXPECT_EQ(OpenFromMenu(driver, "Exchange steps", "steps"), steps);
    EXPECT_EQ(driver.form->findChildren<TextWindow*>("steps").size(), 1);

    TextWindow* ranges = OpenFromMenu(driver, "Sensitivity ranges", "ranges");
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
