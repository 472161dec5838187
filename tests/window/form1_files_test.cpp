// The window's files, examples, guide and printing, and what keeps the
// user's work: an input error explained under the grids and in the cell's
// tooltip, the undo of a clearing giving the report back, a failed open or
// save that leaves the grids as they are, unsaved changes asked about.
#include "window/cell_grid.h"
#include "window/form1.h"
#include "window/guide_window.h"
#include "window/input_error_note.h"
#include "window/problem_files.h"
#include "window/report_printing.h"

#include "form_driver.h"
#include "qstring_printer.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolTip>

#include <gtest/gtest.h>

#include <unistd.h>

namespace pivora {
namespace {

// Each test drives a real form through its grids, actions and events, then reads back the cells,
// titles, messages and files on disk. The fixture replaces the dialogs of the form's file handling
// with callbacks, so a test sets the answers first, acts, and then checks what was told or asked.
// Files are written to a temporary folder made for each test, and a typed three-variable problem
// serves as the work that must survive. Each test runs once per edition, so expected texts are
// chosen by language. Texts with umlauts or typographic signs pass through the UTF-8 helper,
// because a Latin-1 conversion would garble them.
QString U(const char* text)
{
    return QString::fromUtf8(text);
}

class FilesTest : public ::testing::TestWithParam<Edition> {
protected:
    // The callbacks read the fixture's members when they are called, not when they are installed,
    // so a test may change an answer between two actions.
    FilesTest() : f(GetParam())
    {
        files().questions().tell = [this](const QString& message) { told << message; };
        files().questions().openAnyway = [this](const QString& notes) {
            shownNotes = notes;
            return acceptNotes;
        };
        files().questions().unsavedChanges = [this] {
            ++asked;
            return answer;
        };
        files().questions().pathToSave = [this](const QString&) { return savePath; };
        files().questions().pathToOpen = [this] { return openPath; };
    }

    // This runs after the constructor, so the form already exists when the stored settings are
    // cleared. Tests that compare the whole list of recent files need the entries of earlier tests
    // gone.
    void SetUp() override { QSettings(QStringLiteral("Pivora"), QStringLiteral("Pivora")).clear(); }

    bool german() const { return GetParam() == Edition::German; }
    // The form owns the object, so the reference is good only as long as the form.
    ProblemFiles& files() const { return *f.form->findChild<ProblemFiles*>(); }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QString noteLine() const { return f.form->findChild<InputErrorNote*>()->line(); }

    // Max 3x1 + 2x2 + x3 s.t. 3x1 + 2x2 + 2x3 <= 12, x1 <= 3, x2 <= 4.5.
    void typeProblem() const
    {
        // The steps are relative: from a new form's 2 variables and 2 constraints they give 3 and
        // 3. Called again after a file was opened, they go on from that file's counts.
        f.step(f.NVars(), 1);
        f.step(f.NCons(), 1);
        const char* const rows[3][5] = {{"3", "2", "2", "<=", "12"}, {"1", "", "", "", "3"}, {"", "1", "", "", "4.5"}};
        // The arrays are row first, setCell takes the column first, and both grid indices start at
        // 1. With three variables, column 4 holds the relation and column 5 the right side. Blank
        // cells are typed on purpose: after saving and reopening they read as 0 and <=.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 5; ++j)
                f.NB()->setCell(j + 1, i + 1, QString::fromLatin1(rows[i][j]));
        for (int j = 0; j < 3; ++j)
            f.ZF()->setCell(j + 1, 1, QString::fromLatin1(j == 0 ? "3" : j == 1 ? "2" : "1"));
    }

    void writeFile(const QString& where, const QByteArray& bytes) const
    {
        // The file is closed when this object goes out of scope, so the bytes are on disk before
        // the caller opens the path. A failed assertion leaves only this helper, not the test that
        // called it.
        QFile file(where);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    FormDriver f;
    // The folder and whatever a test wrote into it are removed when the fixture is destroyed.
    QTemporaryDir dir;
    QStringList told;
    QString shownNotes;
    bool acceptNotes = true;
    int asked = 0;
    // Cancel is the default, so a test that meets the question without expecting it sees its
    // action refused instead of losing the typed cells.
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    QString savePath;
    QString openPath;
};

// The lambda gives the instances readable names, ending in German or English instead of an index.
INSTANTIATE_TEST_SUITE_P(Editions, FilesTest, ::testing::Values(Edition::German, Edition::English),
                         [](const auto& info) { return info.param == Edition::German ? "German" : "English"; });

TEST_P(FilesTest, AnInputErrorIsExplainedUnderTheGridsAndInTheCellsTooltip)
{
    f.type(f.NB(), 1, 1, QStringLiteral("1,5"));
    f.clickSolve();
    EXPECT_EQ(f.Sol()->toPlainText(), german() ? U("EINGABEFEHLER!") : U("INPUT ERROR!"));
    const QString reason = german() ? U("„1,5“ hat ein Dezimalkomma: bitte einen Punkt verwenden: 1.5")
                                    : U("\"1,5\" has a decimal comma: use a point: 1.5");
    // The line under the grids is the place of the error followed by the reason; the tooltip
    // further down carries the reason alone, since the mouse already shows the place.
    EXPECT_EQ(noteLine(),
              (german() ? U("Eingabefehler in Bedingung 1, Koeffizient von x1: ")
                        : U("Input error in constraint 1, coefficient of x1: ")) +
                  reason);
    auto* line = f.form->findChild<QLabel*>(QStringLiteral("inputErrorLine"));
    EXPECT_TRUE(line->isVisible());
    EXPECT_GE(line->y(), f.Sol()->geometry().bottom()); // no specified control moves

    // The tooltip over the marked cell; over another cell, the grid's own.
    QWidget* viewport = f.NB()->viewport();
    // The event goes to the viewport, so the cell's centre is converted from the grid's
    // coordinates to the viewport's. Without the subtraction the position would be off by the
    // viewport's offset within the grid.
    const QPoint cell = FormDriver::centreOf(f.NB(), 1, 1) - viewport->pos();
    QHelpEvent help(QEvent::ToolTip, cell, viewport->mapToGlobal(cell));
    QApplication::sendEvent(viewport, &help);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
    EXPECT_EQ(QToolTip::text(), reason);
    QToolTip::hideText();

    // Correcting the cell takes the line away.
    f.type(f.NB(), 1, 1, QStringLiteral("1.5"));
    EXPECT_EQ(noteLine(), QString());
    EXPECT_FALSE(line->isVisible());
}

TEST_P(FilesTest, UndoOfAClearingGivesTheReportBack)
{
    typeProblem();
    f.clickSolve();
    const QString report = f.Sol()->toPlainText();
    // 3x1 + 2x2 + x3 can't exceed the first row's 12, and x1 = 3, x2 = 1.5, x3 = 0 reaches it: 9 +
    // 3 = 12.
    ASSERT_TRUE(report.contains(QStringLiteral("Zmax = 12")));
    QAction* steps = f.form->findChild<QAction*>(QStringLiteral("stepsAction"));
    ASSERT_TRUE(steps->isEnabled());

    // A double-click at the grid's top left corner clears the grid and takes the report with it,
    // which also disables the views that depend on a run.
    QTest::mouseDClick(f.NB()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(f.Sol()->toPlainText(), QString());
    ASSERT_EQ(f.NB()->cell(1, 1), QString());
    EXPECT_FALSE(steps->isEnabled());

    f.form->findChild<QAction*>(QStringLiteral("undoAction"))->trigger();
    EXPECT_EQ(f.Sol()->toPlainText(), report);
    EXPECT_EQ(f.NB()->cell(1, 1), QStringLiteral("3"));
    EXPECT_TRUE(steps->isEnabled()); // the views have the run back too

    // A clearing of empty grids that took a report is a step of its own.
    QTest::mouseDClick(f.NB()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseDClick(f.Sol()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    // Two clearings come before this single undo, and that one undo must already bring the report
    // back.
    f.form->findChild<QAction*>(QStringLiteral("undoAction"))->trigger();
    EXPECT_EQ(f.Sol()->toPlainText(), report);
}

// Saved and opened again in a new window: the same cells, counts and sense,
// the title naming the file, marked once it is changed.
TEST_P(FilesTest, ASavedProblemOpensAsItWasTyped)
{
    typeProblem();
    f.Minimum()->setChecked(true);
    // The spaces around .5 are there to be dropped: the reopened cell must read ".5", neither
    // padded nor rewritten as 0.5.
    f.NB()->setCell(1, 3, QStringLiteral("  .5 "));
    ASSERT_TRUE(files().saveTo(path("p.lp")));
    EXPECT_FALSE(f.form->isWindowModified());
    // The [*] is Qt's placeholder for the modified mark, and windowTitle() returns it unreplaced.
    // The title text is therefore the same before and after a change, and isWindowModified() has
    // to be checked separately.
    EXPECT_EQ(f.form->windowTitle(), U("Pivora v6.0 - p.lp[*]"));
    EXPECT_EQ(files().recentFiles(), QStringList{path("p.lp")});

    FormDriver other(GetParam());
    ProblemFiles& opened = *other.form->findChild<ProblemFiles*>();
    ASSERT_TRUE(opened.openPath(path("p.lp")));
    EXPECT_EQ(other.NVars()->value(), 3);
    EXPECT_EQ(other.NCons()->value(), 3);
    EXPECT_TRUE(other.Minimum()->isChecked());
    const char* const rows[3][5] = {
        {"3", "2", "2", "<=", "12"}, {"1", "0", "0", "<=", "3"}, {".5", "1", "0", "<=", "4.5"}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(other.NB()->cell(j + 1, i + 1), QString::fromLatin1(rows[i][j])) << i << " " << j;
    EXPECT_EQ(other.ZF()->cell(3, 1), QStringLiteral("1"));
    EXPECT_EQ(other.form->windowTitle(), U("Pivora v6.0 - p.lp[*]"));
    EXPECT_FALSE(other.form->isWindowModified());
    other.type(other.ZF(), 1, 1, QStringLiteral("4"));
    EXPECT_TRUE(other.form->isWindowModified());

    // The undo takes the opened file back: counts, cells and Max/Min.
    other.form->findChild<QAction*>(QStringLiteral("undoAction"))->trigger(); // the typing
    // Opening counts as one undo step. It takes 3 variables and 3 constraints back to the new
    // form's 2 and 2, and Minimum back to Maximum.
    other.form->findChild<QAction*>(QStringLiteral("undoAction"))->trigger(); // the opening
    EXPECT_EQ(other.NVars()->value(), 2);
    EXPECT_EQ(other.NCons()->value(), 2);
    EXPECT_TRUE(other.Maximum()->isChecked());
    EXPECT_EQ(other.NB()->cell(1, 1), QString());
}

TEST_P(FilesTest, SaveRefusesAnUnreadableCellAndWritesNothing)
{
    typeProblem();
    f.NB()->setCell(2, 2, QStringLiteral("2x"));
    EXPECT_FALSE(files().saveTo(path("p.lp")));
    EXPECT_FALSE(QFile::exists(path("p.lp")));
    // The German mark has two leading spaces and the English one three, so both are nine
    // characters long. The comparison is exact, spaces included.
    const QString mark = german() ? U("  FEHLER!") : U("   ERROR!");
    EXPECT_EQ(f.NB()->cell(2, 2), mark);
    EXPECT_EQ(f.NB()->currentColumn(), 2);
    EXPECT_EQ(f.NB()->currentRow(), 2);
    ASSERT_EQ(told.size(), 1);
    // The message must contain the line shown under the grids, so that both name the same cell and
    // reason.
    EXPECT_TRUE(told[0].contains(noteLine())) << told[0].toStdString();
    EXPECT_TRUE(noteLine().contains(QStringLiteral("2x")));
    f.form->findChild<QAction*>(QStringLiteral("undoAction"))->trigger();
    EXPECT_EQ(f.NB()->cell(2, 2), QStringLiteral("2x")); // nothing typed is lost
}

// A file the grids cannot show as written: the notes first, and cancelled,
// nothing changes; accepted, the solver's form shows.
TEST_P(FilesTest, OpenSaysWhatTheGridsCannotShowAndMayBeCancelled)
{
    typeProblem();
    // The lower bound 1 on a is absorbed by x1 = a - 1, which turns a + b <= 4 into x1 + b <= 3.
    // The upper bound 2 becomes a row of its own, x1 <= 1, hence two constraints after opening.
    writeFile(path("b.lp"), "Maximize\n obj: a + b\nSubject To\n r: a + b <= 4\nBounds\n 1 <= a <= 2\nEnd\n");
    const CellTable before = f.NB()->cells();
    acceptNotes = false;
    EXPECT_FALSE(files().openPath(path("b.lp")));
    EXPECT_TRUE(shownNotes.contains(german() ? U("a >= 1: in den Tabellen ist x1 = a − 1.")
                                             : U("a >= 1: in the grids x1 = a − 1.")))
        << shownNotes.toStdString();
    EXPECT_EQ(f.NVars()->value(), 3);
    // The loops start at 0 to compare the header row and column too, since a half-done open could
    // change those first.
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= 5; ++j)
            EXPECT_EQ(f.NB()->cells().cell(j, i), before.cell(j, i));
    EXPECT_EQ(files().path(), QString());

    acceptNotes = true;
    // This succeeds although the typed problem is unsaved and the prepared answer is Cancel:
    // openPath is not held up by the unsaved-changes question, unlike openExample.
    EXPECT_TRUE(files().openPath(path("b.lp")));
    EXPECT_EQ(f.NVars()->value(), 2);
    EXPECT_EQ(f.NCons()->value(), 2);
    EXPECT_EQ(f.NB()->cell(4, 1), QStringLiteral("3")); // 4 - 1: the shifted bound
}

TEST_P(FilesTest, AFileThatCannotBeOpenedLeavesTheGridsAsTheyAre)
{
    typeProblem();
    writeFile(path("damaged.lp"), "Maximize\n obj: 3 x1 +\nSubject To\n c1: x1 <= ;\n");
    // The length is given because the bytes contain a zero. Without it the array would end after
    // NAME, and the file would be plain text.
    writeFile(path("binary.mps"), QByteArray("NAME\0\x01\x02\xff", 8));
    writeFile(path("vanished.lp"), "Maximize\n obj: x1\nSubject To\n c1: x1 <= 1\nEnd\n");
    // Opening the file once puts it on the recent list, which the last check needs. The problem is
    // then typed again, so that the grids hold work to lose, before the file is deleted.
    ASSERT_TRUE(files().openPath(path("vanished.lp")));
    typeProblem();
    QFile::remove(path("vanished.lp"));
    QDir(dir.path()).mkdir(QStringLiteral("folder.lp"));
    const CellTable before = f.NB()->cells();
    // The count is read, not assumed to be 3, because the second typeProblem steps on from the one
    // variable of the opened file.
    const int n = f.NVars()->value();
    const struct {
        const char* name;
        const char* german;
        const char* english;
    } cases[] = {
        {"damaged.lp", "keine gültige LP- oder MPS-Datei", "no valid LP or MPS file"},
        {"binary.mps", "keine Textdatei", "not a text file"},
        {"folder.lp", "ein Ordner", "a folder"},
        {"vanished.lp", "gibt es nicht", "no such file"},
    };
    for (const auto& c : cases) {
        told.clear();
        EXPECT_FALSE(files().openPath(path(c.name)));
        ASSERT_EQ(told.size(), 1) << c.name;
        EXPECT_TRUE(told[0].startsWith(QString::fromLatin1(c.name))) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(U(german() ? c.german : c.english))) << told[0].toStdString();
        EXPECT_EQ(f.NVars()->value(), n);
        // The whole table is compared, beyond the rows and columns in use, so that stray writes
        // outside the current problem show up as well.
        for (int i = 0; i < CellTable::Rows; ++i)
            for (int j = 0; j < CellTable::Columns; ++j)
                EXPECT_EQ(f.NB()->cells().cell(j, i), before.cell(j, i)) << c.name;
    }
    EXPECT_EQ(files().recentFiles(), QStringList()); // the vanished file is no longer offered
}

TEST_P(FilesTest, NoPermissionIsSaidForOpenAndSave)
{
    // Permission bits don't stop root, so both the open and the save would succeed and the test
    // would fail for no reason.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may read and write every file";
    writeFile(path("locked.lp"), "Maximize\n obj: x1\nSubject To\n c1: x1 <= 1\nEnd\n");
    QFile::setPermissions(path("locked.lp"), QFileDevice::Permissions());
    EXPECT_FALSE(files().openPath(path("locked.lp")));
    // The messages are not cleared between the two attempts: the open's is at index 0, the save's
    // at index 1. value() gives an empty string if one is missing, so the check fails without an
    // out-of-range access.
    EXPECT_TRUE(told.value(0).contains(german() ? U("keine Berechtigung") : U("no permission")))
        << told.value(0).toStdString();
    // Without write permission on the folder no new file can be created in it, while the execute
    // bit still lets its paths be reached.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(files().saveTo(path("new.lp")));
    // Write permission must come back before the fixture goes, or the temporary folder couldn't be
    // emptied and removed.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(told.value(1).contains(german() ? U("keine Berechtigung") : U("no permission")))
        << told.value(1).toStdString();
}

TEST_P(FilesTest, ASaveThatFailsSaysWhyAndKeepsEverything)
{
    typeProblem();
    QDir(dir.path()).mkdir(QStringLiteral("folder.lp"));
    // Two different failures: the target name is taken by a folder, and the target's parent folder
    // doesn't exist. In both, the problem must stay modified and gain no path, or a later close
    // would drop it without asking.
    for (const QString& where : {path("folder.lp"), path("missing/p.lp")}) {
        told.clear();
        EXPECT_FALSE(files().saveTo(where));
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith(QFileInfo(where).fileName())) << told[0].toStdString();
        EXPECT_EQ(f.NB()->cell(5, 1), QStringLiteral("12"));
        EXPECT_TRUE(files().modified());
        EXPECT_EQ(files().path(), QString());
    }
}

// Closing, opening or an example over unsaved changes asks: Cancel keeps
// everything, Discard goes on, Save saves first.
TEST_P(FilesTest, UnsavedChangesAreAskedAboutFirst)
{
    // The form has to be visible first, or the later check that a refused close leaves it visible
    // would prove nothing.
    f.form->show();
    EXPECT_TRUE(files().mayDiscardChanges());
    EXPECT_EQ(asked, 0); // nothing typed yet
    typeProblem();
    answer = QMessageBox::Cancel;
    EXPECT_FALSE(f.form->close());
    EXPECT_TRUE(f.form->isVisible());
    files().openExample(0);
    EXPECT_EQ(f.NB()->cell(5, 1), QStringLiteral("12"));
    EXPECT_EQ(asked, 2);

    answer = QMessageBox::Save;
    // The problem has no file yet, so choosing Save also asks for a path. The example loads only
    // after that save, which makes this the third question.
    savePath = path("kept.lp");
    files().openExample(0);
    EXPECT_TRUE(QFile::exists(path("kept.lp")));
    EXPECT_EQ(f.NVars()->value(), 2); // the textbook problem
    EXPECT_EQ(f.form->windowTitle().startsWith(U("Pivora v6.0 - ")), true);
    EXPECT_FALSE(f.form->isWindowModified());

    f.type(f.ZF(), 1, 1, QStringLiteral("7"));
    answer = QMessageBox::Discard;
    EXPECT_TRUE(f.form->close());
    // Two cancelled actions, one saved and one discarded make four questions.
    EXPECT_EQ(asked, 4);
}

TEST_P(FilesTest, EveryExampleSolvesAsItsTitleSays)
{
    // Entry k is a piece of the report for example k, so the order must follow that of the
    // examples. The pieces are chosen to hold in both editions.
    const char* const expected[] = {"Zmax = 36", "2  ", "!", "!", "Zmin = ", "Zmin = "};
    for (int k = 0; k < 6; ++k) {
        files().openExample(k);
        f.clickSolve();
        EXPECT_TRUE(f.Sol()->toPlainText().contains(QString::fromLatin1(expected[k])))
            << k << f.Sol()->toPlainText().toStdString();
        // The next example depends on this: if Solve left the window modified, openExample would
        // ask, get the default Cancel and keep the old problem.
        EXPECT_FALSE(f.form->isWindowModified()) << k; // the defaults Solve writes change nothing
    }
    // The report is still that of the last example; section 2 counts from 0, so this is its third
    // line.
    EXPECT_EQ(f.Sol()->toPlainText().section('\n', 2, 2), U("Optimum: Zmin = 595"));
}

TEST_P(FilesTest, RecentFilesKeepTheLastFourAndADroppedFileOpens)
{
    for (const char* name : {"1.lp", "2.lp", "3.lp", "4.lp", "5.lp"}) {
        writeFile(path(name), "Maximize\n obj: x1\nSubject To\n c1: x1 <= 1\nEnd\n");
        ASSERT_TRUE(files().openPath(path(name)));
    }
    // The newest comes first, and the fifth file pushes out 1.lp.
    EXPECT_EQ(files().recentFiles(), (QStringList{path("5.lp"), path("4.lp"), path("3.lp"), path("2.lp")}));
    EXPECT_EQ(f.form->findChild<QAction*>(QStringLiteral("recentAction1"))->text(), QStringLiteral("&1 5.lp"));

    // One variable and one row, 2x <= 8. With a single variable the columns are coefficient,
    // relation and right side, so the 8 is expected in column 3.
    writeFile(path("dropped.mps"), "NAME\nROWS\n N obj\n L c1\nCOLUMNS\n x obj 1 c1 2\nRHS\n rhs c1 8\nENDATA\n");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path("dropped.mps"))});
    // In a real drag Qt delivers the drop only if the enter event was accepted, so acceptance is
    // checked separately. Both events keep a pointer to the same mime data, which must outlive
    // them.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.form.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.form.get(), &drop);
    EXPECT_EQ(files().path(), path("dropped.mps"));
    EXPECT_EQ(f.NB()->cell(1, 1), QStringLiteral("2"));
    EXPECT_EQ(f.NB()->cell(3, 1), QStringLiteral("8"));
}

TEST_P(FilesTest, TheGuideAndTheMenusSpeakTheEditionsLanguage)
{
    QTest::keyClick(f.form.get(), Qt::Key_F1);
    // The guide is looked up only after F1 and checked for null, as the key press is what must
    // bring it up.
    auto* guide = f.form->findChild<GuideWindow*>();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    const QString text = guide->findChild<QTextBrowser*>()->toPlainText();
    EXPECT_TRUE(text.contains(german() ? U("Schattenpreis") : U("shadow price"))) << text.toStdString();
    EXPECT_TRUE(text.contains(U("[±1.5]")));
    EXPECT_EQ(f.form->findChild<QMenu*>(QStringLiteral("fileMenu"))->title(), german() ? U("&Datei") : U("&File"));
    // The menu bar stays in the corner left of the heading and above the grids.
    const QRect bar = f.form->findChild<QWidget*>(QStringLiteral("menuBar"))->geometry();
    EXPECT_LE(bar.right(), 285);
    EXPECT_LE(bar.bottom(), 40);
}

TEST_P(FilesTest, TheReportExportsAsPdf)
{
    typeProblem();
    f.clickSolve();
    const QString pdf = path("report.pdf");
    // ExportPdf supplies the paint device and the callback draws on it, so the same printing
    // routine can serve any paged device.
    ASSERT_TRUE(ExportPdf(
        pdf, [this](QPagedPaintDevice& device) { PrintPlainText(f.Sol()->toPlainText(), f.Sol()->font(), device); }));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes, so this tells a real PDF from an empty or plain
    // text file without parsing it.
    EXPECT_TRUE(file.read(5) == "%PDF-");
    EXPECT_FALSE(ExportPdf(dir.path(), [](QPagedPaintDevice&) {})); // a folder is no file
}

} // namespace
} // namespace pivora
