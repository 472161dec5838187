// The report's graphical solution: offered after a Solve with two variables
// whatever its outcome, drawn from the shown run, following the report from
// Solve to Solve (as the steps and ranges do), saved as PNG and SVG and
// copied as an image.
#include "window/form1.h"
#include "window/picture_painter.h"
#include "window/picture_view.h"
#include "window/report_view.h"

#include "form_driver.h"
#include "menu_picker.h"
#include "qstring_printer.h"
#include "typed_examples.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace pivora {
namespace {

// The expected titles hold "ö" and "–", so they are decoded as UTF-8 before they are compared with
// the window's texts or with menu entries.
QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Picks `entry` from the report's context menu, then looks up the view by object name among the
// form's children. A failed pick is only recorded and the lookup still runs, so the result may be
// null, or a view opened before; callers check the pointer before using it.
template <class View>
View* Open(FormDriver& driver, const QString& entry, const char* name)
{
    // The event goes to the viewport because a scrolling text widget takes its mouse and
    // context-menu events there, not on its outer frame.
    const MenuChoice choice = PickFromMenu(driver.Sol()->viewport(), {20, 20}, entry);
    EXPECT_TRUE(choice.picked) << entry.toStdString() << " offered: " << choice.offered.join(", ").toStdString();
    return driver.form->findChild<View*>(QString::fromLatin1(name));
}

// The default entry is the English text; a German window needs its own entry passed in, or nothing
// in the menu matches.
PictureWindow* OpenPicture(FormDriver& driver, const char* entry = "Graphical solution")
{
    return Open<PictureWindow>(driver, U(entry), "picture");
}

// The worked example solved, and its picture opened.
PictureWindow* OpenWorkedExample(FormDriver& driver)
{
    EnterWorkedExample(driver);
    // Waits for the solver's thread to end, so the run is already shown when the menu opens.
    driver.clickSolve();
    return OpenPicture(driver);
}

// One edition's expected texts: the menu entry, which is also the window's title, the caption of
// the solved example, and the title once a later Solve has no picture.
struct EditionCase {
    Edition edition;
    const char* entry;
    const char* caption;
    const char* earlier;
};

TEST(PictureView, OpensThePictureOfTheShownRunInBothEditions)
{
    const EditionCase cases[] = {
        {Edition::English, "Graphical solution", "SOLUTION:   Optimum: Zmax = 36",
         "Graphical solution – earlier Solve"},
        {Edition::German, "Grafische Lösung", "LÖSUNG:   Optimum: Zmax = 36", "Grafische Lösung – frühere Rechnung"},
    };
    for (const EditionCase& c : cases) {
        FormDriver driver(c.edition);
        EnterWorkedExample(driver);
        driver.clickSolve();
        PictureWindow* picture = OpenPicture(driver, c.entry);
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->isVisible());
        // Being modeless, the picture leaves the main window usable, which the count step and
        // second Solve below depend on.
        EXPECT_FALSE(picture->isModal());
        EXPECT_EQ(picture->windowTitle(), U(c.entry));
        EXPECT_EQ(picture->picture().caption, c.caption);
        // Stops the test here on a wrong count, since the next line reads index 2.
        ASSERT_EQ(picture->picture().marks.size(), 3u);
        EXPECT_EQ(picture->picture().marks[2].label, "2");

        // Going from two variables to three gives a run without a picture: the open window changes
        // its title but keeps the old drawing.
        driver.step(driver.NVars(), 1);
        driver.clickSolve();
        EXPECT_EQ(picture->windowTitle(), U(c.earlier));
        EXPECT_EQ(picture->picture().caption, c.caption) << "keeps what it showed";
    }
}

// Every outcome of a run with n = 2 has a picture; other n and no run none.
TEST(PictureView, OfferedAfterEverySolveWithTwoVariables)
{
    FormDriver driver(Edition::English);
    // The action is looked up directly, so its enabled state can be read without opening the menu.
    QAction* entry = driver.form->findChild<QAction*>("pictureAction");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isEnabled());

    // Unbounded, then no solution with x2 <= -1.
    EnterUnboundedExample(driver);
    driver.clickSolve();
    ASSERT_TRUE(driver.Sol()->toPlainText().startsWith("SOLUTION INFINITE!"));
    EXPECT_TRUE(entry->isEnabled());
    PictureWindow* picture = OpenPicture(driver);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->picture().unboundedRay.has_value());

    // With two variables, column 4 holds the right-hand side, so this changes the limit of row 2.
    // That row is lines[1] below, as the lines count from 0.
    driver.NB()->setCell(4, 2, "-1");
    driver.clickSolve();
    ASSERT_TRUE(driver.Sol()->toPlainText().startsWith("NO SOLUTION!"));
    EXPECT_TRUE(entry->isEnabled());
    // The window opened for the unbounded run is never reopened; its new caption shows that it
    // took over the next run by itself.
    EXPECT_EQ(picture->windowTitle(), "Graphical solution");
    EXPECT_EQ(picture->picture().caption, "NO SOLUTION!");
    EXPECT_TRUE(picture->picture().lines[1].conflicting);

    // One variable has no picture either, so the entry goes off; stepping back to two and solving
    // brings it back.
    driver.step(driver.NVars(), -1);
    driver.clickSolve();
    EXPECT_FALSE(entry->isEnabled());
    driver.step(driver.NVars(), 1);
    driver.clickSolve();
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_EQ(picture->windowTitle(), "Graphical solution") << "follows the report again";
}

// After an input error no run is shown: every open view says it is of an
// earlier Solve, and each follows the next Solve that has something for it.
TEST(PictureView, OpenViewsNeverShowAnOldRunUnmarked)
{
    FormDriver driver(Edition::English);
    EnterWorkedExample(driver);
    driver.clickSolve();
    auto* steps = Open<ReportView>(driver, "Exchange steps", "steps");
    auto* ranges = Open<ReportView>(driver, "Sensitivity ranges", "ranges");
    PictureWindow* picture = OpenPicture(driver);
    ASSERT_TRUE(steps && ranges && picture);
    const std::vector<ReportView*> views{steps, ranges, picture};

    // A letter in a coefficient cell makes the Solve end in an input error instead of a run.
    driver.NB()->setCell(1, 1, "a");
    driver.clickSolve();
    ASSERT_TRUE(driver.Sol()->toPlainText().startsWith("INPUT ERROR!")) << driver.Sol()->toPlainText().toStdString();
    for (ReportView* view : views)
        EXPECT_TRUE(view->markedEarlier()) << view->objectName().toStdString();

    driver.NB()->setCell(1, 1, "1");
    // At (2, 6) the 7 gives 42 and x1 adds 6, making 48. The old optimum was 36, so a view that
    // kept the old run could not pass the caption check.
    driver.ZF()->setCell(2, 1, "7"); // 48 at (2, 6)
    driver.clickSolve();
    for (ReportView* view : views)
        EXPECT_FALSE(view->markedEarlier()) << view->objectName().toStdString();
    EXPECT_EQ(picture->picture().caption, "SOLUTION:   Optimum: Zmax = 48");
}

// Checks the files by content as well as by existence: image size and sampled colours for PNG,
// markup and title for SVG. save() returns an empty string on success and a non-empty one on
// failure.
TEST(PictureView, SavesPngAndSvgAndCopiesTheImage)
{
    FormDriver driver(Edition::English);
    PictureWindow* picture = OpenWorkedExample(driver);
    ASSERT_NE(picture, nullptr);
    const QWidget* canvas = picture->findChild<QWidget*>("canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(picture->findChild<QPushButton*>("save"), nullptr);

    const QTemporaryDir folder;
    // The ending in capitals checks that the kind of file is recognised whatever its case.
    const QString png = folder.filePath("picture.PNG");
    EXPECT_EQ(picture->save(png), "");
    const QImage image(png);
    // The image is in device pixels: a canvas of 400 x 300 at a ratio of 2 gives 800 x 600.
    EXPECT_EQ(image.size(), canvas->size() * canvas->devicePixelRatioF());
    // Inside the region its blue, far above and right of it the white ground.
    const PictureGeometry& drawn = picture->picture();
    // Built from the canvas's own rectangle and font, so picture points land where the saved
    // drawing has them.
    const PictureLayout layout = LayoutOf(drawn, canvas->rect(), picture->findChild<PictureCanvas*>()->pixelFont());
    // The mean of the region's corners, summed a share at a time. Linear constraints bound a
    // convex region, so the mean lies within it.
    PicturePoint centre;
    for (const PicturePoint& p : drawn.region)
        centre = {centre.u + p.u / double(drawn.region.size()), centre.v + p.v / double(drawn.region.size())};
    auto colourAt = [&](PicturePoint p) {
        return image.pixelColor((layout.At(p) * canvas->devicePixelRatioF()).toPoint());
    };
    const QColor inside = colourAt(centre);
    // White has equal channels and would fail this margin; a blue tint passes without fixing its
    // exact shade.
    EXPECT_GT(inside.blue(), inside.red() + 20) << inside.name().toStdString();
    const QColor outside = colourAt({0.97, 0.97});
    // The darkest channel is tested, so a tint in any one of them would fail.
    EXPECT_GT(std::min({outside.red(), outside.green(), outside.blue()}), 240) << outside.name().toStdString();
    const QString svg = folder.filePath("picture.svg");
    EXPECT_EQ(picture->save(svg), "");
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray drawing = file.readAll();
    EXPECT_TRUE(drawing.contains("<svg"));
    EXPECT_TRUE(drawing.contains("<title>SOLUTION:   Optimum: Zmax = 36</title>"));
    // A folder that does not exist must be reported through the returned text.
    EXPECT_NE(picture->save(folder.filePath("no such folder/picture.svg")), "");

    // Emptied first, so that an image left from before cannot satisfy the size check.
    QApplication::clipboard()->clear();
    picture->findChild<QPushButton*>("copy")->click();
    EXPECT_EQ(QApplication::clipboard()->image().size(), canvas->size() * canvas->devicePixelRatioF());
}

// A name without an ending takes the ending of the kind chosen in the dialog.
TEST(PictureView, SaveAsAddsTheChosenKindsEnding)
{
    FormDriver driver(Edition::German);
    EnterWorkedExample(driver);
    driver.clickSolve();
    PictureWindow* picture = OpenPicture(driver, "Grafische Lösung");
    ASSERT_NE(picture, nullptr);
    const QTemporaryDir folder;
    // Set before the click, because click() returns only once the dialog has closed; the timer
    // fires inside the dialog's own event loop.
    QTimer::singleShot(100, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->nameFilters(), QStringList({"PNG-Bild (*.png)", "SVG-Grafik (*.svg)"}));
        dialog->selectNameFilter("SVG-Grafik (*.svg)");
        dialog->setDirectory(folder.path());
        // This is the name field's object name in Qt's own file dialog; a native dialog has no
        // such child.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText("zeichnung");
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    picture->findChild<QPushButton*>("save")->click();
    EXPECT_TRUE(QFile::exists(folder.filePath("zeichnung.svg")))
        << QDir(folder.path()).entryList().join(",").toStdString();
}

// Resized, the picture is drawn anew for the window's shape: one scale for
// both axes, filling the plot.
TEST(PictureView, FollowsTheWindowsShape)
{
    FormDriver driver(Edition::English);
    PictureWindow* picture = OpenWorkedExample(driver);
    ASSERT_NE(picture, nullptr);
    picture->resize(1200, 500);
    // The resize reaches the picture through the event loop, hence the wait. 500 / 1200 is about
    // 0.42 and 900 / 500 is 1.8, so the limits 0.5 and 1 tell the two shapes apart.
    EXPECT_TRUE(QTest::qWaitFor([&] { return picture->picture().aspect < 0.5; }, 2000)) << picture->picture().aspect;
    picture->resize(500, 900);
    EXPECT_TRUE(QTest::qWaitFor([&] { return picture->picture().aspect > 1; }, 2000)) << picture->picture().aspect;
}

} // namespace
} // namespace pivora
