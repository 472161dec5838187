// The report's view of every optimal corner: offered after an optimum only,
// in the edition's texts, and following the report from Solve to Solve.
#include "window/form1.h"
#include "window/text_window.h"

#include "form_driver.h"
#include "menu_picker.h"
#include "qstring_printer.h"

#include <QAction>

#include <gtest/gtest.h>

namespace pivora {
namespace {

// Drives the whole form through two tests: a problem is typed into the grids, Solve is clicked,
// and the window of optimal corners is opened from the report's context menu and its text
// compared. Both tests start from the same cube problem, whose number of optimal corners can be
// counted by hand.
QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Maximise x4 subject to xj <= 1, j = 1..4.
void EnterCube(FormDriver& driver)
{
    // The form starts with 2 variables and 2 constraints, so two steps each give 4. Column 5, the
    // relation, stays empty and counts as <=; column 6 is the right-hand side.
    driver.step(driver.NVars(), 2);
    driver.step(driver.NCons(), 2);
    for (int j = 1; j <= 4; ++j) {
        for (int i = 1; i <= 4; ++i)
            driver.NB()->setCell(j, i, i == j ? "1" : "0");
        driver.NB()->setCell(6, j, "1");
        driver.ZF()->setCell(j, 1, j == 4 ? "1" : "0");
    }
}

// A missing entry only records a failure, and the result is null if no such window exists, so
// callers assert on it before use.
TextWindow* OpenAllOptima(FormDriver& driver, const char* entry)
{
    const MenuChoice choice = PickFromMenu(driver.Sol()->viewport(), {20, 20}, U(entry));
    EXPECT_TRUE(choice.picked) << entry << " offered: " << choice.offered.join(", ").toStdString();
    return driver.form->findChild<TextWindow*>("allOptima");
}

struct EditionCase {
    Edition edition;
    // Serves as both the menu entry and the window's title.
    const char* entry;
    const char* count;
    const char* firstCorner;
};

const EditionCase EditionCases[] = {
    {Edition::English, "All optimal solutions", "8 optimal corners; the report lists 4",
     "1. Corner (solution 1 of the report):"},
    {Edition::German, "Alle optimalen Lösungen", "8 optimale Ecken; der Bericht nennt 4",
     "1. Ecke (Lösung 1 des Berichts):"},
};

TEST(AllOptimaView, ListsEveryCornerOfTheShownOptimumInBothEditions)
{
    for (const EditionCase& c : EditionCases) {
        FormDriver driver(c.edition);
        EnterCube(driver);
        driver.clickSolve();
        TextWindow* view = OpenAllOptima(driver, c.entry);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->windowTitle(), U(c.entry));
        const QStringList lines = view->text().split('\n');
        // The optimum fixes x4 = 1 and leaves x1 to x3 at 0 or 1 each: 2 * 2 * 2 = 8 corners.
        EXPECT_EQ(lines.value(0), U(c.count));
        EXPECT_EQ(lines.value(4), U(c.firstCorner));
        // The leading ". " keeps the count line, which also contains "Ecken", out of the German
        // tally.
        EXPECT_EQ(lines.filter(c.edition == Edition::English ? ". Corner" : ". Ecke").size(), 8);
    }
}

TEST(AllOptimaView, FollowsTheReportAndIsOfferedAfterAnOptimumOnly)
{
    FormDriver driver(Edition::English);
    const auto offered = [&] { return driver.form->findChild<QAction*>("allOptimaAction")->isEnabled(); };
    EXPECT_FALSE(offered());
    EnterCube(driver);
    driver.clickSolve();
    EXPECT_TRUE(offered());
    TextWindow* view = OpenAllOptima(driver, "All optimal solutions");
    ASSERT_NE(view, nullptr);

    driver.ZF()->setCell(3, 1, "1"); // max x3 + x4: the 2-face with x3 = x4 = 1
    driver.clickSolve();
    // The window is not reopened: the same one must have taken on the new result, with only x1 and
    // x2 free.
    EXPECT_TRUE(view->text().startsWith("4 optimal corners; the report lists ")) << view->text().toStdString();

    driver.NB()->setCell(6, 1, "-1"); // x1 <= -1: no solution
    driver.clickSolve();
    EXPECT_FALSE(offered());
    // The open window stays after the failed Solve, and its title marks the content as outdated.
    EXPECT_EQ(view->windowTitle(), U("All optimal solutions \u2013 earlier Solve"));
}

} // namespace
} // namespace pivora
