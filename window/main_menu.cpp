/*
 * Builds the File and Help menus on a bar placed in the form and passes their commands on.
 * Opening, saving and the examples go to files_, whose recentFilesChanged signal brings the recent
 * entries up to date. Printing and PDF export share one form: a callback that draws on a given
 * device, handed either to the print dialog or to exportPdf. The entries for open views are made
 * anew each time the File menu is about to show, so they match the views visible then.
 */
#include "window/main_menu.h"

#include "core/examples.h"
#include "core/file_texts.h"
#include "core/text_table.h"
#include "window/guide_window.h"
#include "window/problem_files.h"
#include "window/report_area.h"
#include "window/report_printing.h"
#include "window/report_view.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

namespace pivora {
namespace {

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString Filled(std::string_view pattern, const QString& value)
{
    // The qualified name reaches the shared Filled, which takes a list of values; unqualified, it
    // would find this wrapper instead.
    return QString::fromStdString(pivora::Filled(pattern, {value.toStdString()}));
}

// Left of the heading and above the grids: the only free corner.
constexpr int BarWidth = 280;

} // namespace

MainMenu::MainMenu(Edition edition, const ProblemControls& controls, ReportArea& report, QWidget& form,
                   std::function<bool()> busy)
    : QObject(&form), edition_(edition), report_(report), form_(form),
      files_(new ProblemFiles(edition, controls, form, std::move(busy))), bar_(new QMenuBar(&form))
{
    bar_->setObjectName(QStringLiteral("menuBar"));
    addFileMenu();
    addHelpMenu();
    // Set only after both menus are added, because the size hint depends on them. A hint 400 wide
    // is held to 280, while one of 110 is used as it is.
    bar_->setGeometry(0, 0, std::min(BarWidth, bar_->sizeHint().width()), bar_->sizeHint().height());
    connect(files_, &ProblemFiles::recentFilesChanged, this, &MainMenu::showRecentFiles);
    showRecentFiles();
}

void MainMenu::addFileMenu()
{
    const FileTexts& texts = FileTextsOf(edition_);
    file_ = bar_->addMenu(Text(texts.fileMenu));
    file_->setObjectName(QStringLiteral("fileMenu"));
    // An empty key sequence, as the export entry passes, leaves the entry without a shortcut.
    const auto add = [this](std::string_view text, const char* name, QKeySequence keys, auto slot) {
        QAction* action = file_->addAction(Text(text));
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(texts.openFile, "openAction", QKeySequence::Open, [this] { files_->open(); });
    add(texts.saveFile, "saveAction", QKeySequence::Save, [this] { files_->save(); });
    add(texts.saveFileAs, "saveAsAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { files_->saveAs(); });

    QMenu* examples = file_->addMenu(Text(texts.examplesMenu));
    examples->setObjectName(QStringLiteral("examplesMenu"));
    const std::vector<Example>& all = ExamplesOf(edition_);
    // Each lambda copies k, since the loop variable is gone by the time an entry is chosen. The
    // index is the example's place in the edition's list.
    for (size_t k = 0; k < all.size(); ++k)
        connect(examples->addAction(Text(all[k].title)), &QAction::triggered, this,
                [this, k] { files_->openExample(int(k)); });

    file_->addSeparator();
    // The recent entries are made once, without text, and showRecentFiles fills or hides them.
    // Each reads its path from the action's data when triggered, so a refilled entry opens the
    // file it names at that moment. The question about unsaved changes comes before the file is
    // opened.
    for (int k = 0; k < ProblemFiles::RecentCount; ++k) {
        QAction* recent = file_->addAction(QString());
        recent->setObjectName(QStringLiteral("recentAction%1").arg(k + 1));
        connect(recent, &QAction::triggered, this, [this, recent] {
            if (files_->mayDiscardChanges())
                files_->openPath(recent->data().toString());
        });
        recent_ << recent;
    }
    file_->addSeparator();
    add(texts.printReport, "printAction", QKeySequence::Print, [this] { printReport(false); });
    add(texts.exportReport, "exportAction", QKeySequence(), [this] { printReport(true); });
    // Kept as a fixed place in the menu: showPrintEntries inserts the entries of the views in
    // front of this separator.
    viewsEnd_ = file_->addSeparator();
    add(texts.quit, "quitAction", QKeySequence::Quit, [this] { form_.close(); });
    connect(file_, &QMenu::aboutToShow, this, &MainMenu::showPrintEntries);
}

void MainMenu::addHelpMenu()
{
    const FileTexts& texts = FileTextsOf(edition_);
    QMenu* help = bar_->addMenu(Text(texts.helpMenu));
    help->setObjectName(QStringLiteral("helpMenu"));
    QAction* guide = help->addAction(Text(texts.guide));
    guide->setObjectName(QStringLiteral("guideAction"));
    guide->setShortcut(QKeySequence::HelpContents);
    guide->setShortcutContext(Qt::ApplicationShortcut); // also from a view or the guide itself
    connect(guide, &QAction::triggered, this, &MainMenu::openGuide);
}

// "&1 name.lp" .. "&4 name.lp", the full path in the status tip.
void MainMenu::showRecentFiles()
{
    const QStringList files = files_->recentFiles();
    // With two files, the entries for k = 0 and 1 show as "&1" and "&2" and the others are hidden.
    for (int k = 0; k < recent_.size(); ++k) {
        QAction* recent = recent_[k];
        recent->setVisible(k < files.size());
        if (k >= files.size())
            continue;
        // The file name is put in last, so a "%1" within it is not taken for a place to fill.
        recent->setText(QStringLiteral("&%1 %2").arg(k + 1).arg(QFileInfo(files[k]).fileName()));
        recent->setData(files[k]);
        recent->setToolTip(QDir::toNativeSeparators(files[k]));
    }
}

// Each open view: print it, export it.
void MainMenu::showPrintEntries()
{
    const FileTexts& texts = FileTextsOf(edition_);
    // Deleting an action also takes it out of the menu, so the entries of the previous showing do
    // not pile up.
    qDeleteAll(viewPrint_);
    viewPrint_.clear();
    for (ReportView* view : form_.findChildren<ReportView*>()) {
        if (!view->isVisible())
            continue;
        const QString title = view->windowTitle();
        // A view may be deleted after its entry was made. The guarded pointer is null then, and
        // the callback draws nothing instead of using a dead view.
        const QPointer<ReportView> shown(view);
        const auto pages = [shown](QPagedPaintDevice& device) {
            if (shown)
                shown->printOn(device);
        };
        auto* print = new QAction(Filled(texts.printView, title), file_);
        connect(print, &QAction::triggered, this, [this, pages] { PrintWithDialog(form_, pages); });
        auto* pdf = new QAction(Filled(texts.exportView, title), file_);
        connect(pdf, &QAction::triggered, this, [this, title, pages] { exportPdf(title, pages); });
        for (QAction* action : {print, pdf}) {
            file_->insertAction(viewsEnd_, action);
            viewPrint_ << action;
        }
    }
}

void MainMenu::printReport(bool pdf)
{
    const auto pages = [this](QPagedPaintDevice& device) {
        // The report is read when the callback runs, so the pages hold the text Sol has at that
        // time, in its own font.
        PrintPlainText(report_.toPlainText(), report_.font(), device);
    };
    if (pdf)
        exportPdf(QStringLiteral("report"), pages);
    else
        PrintWithDialog(form_, pages);
}

void MainMenu::exportPdf(const QString& name, const PrintPages& pages)
{
    const FileTexts& texts = FileTextsOf(edition_);
    // The name serves as the suggested file name in the home folder: "report" is offered as
    // report.pdf.
    const QString path = QFileDialog::getSaveFileName(
        &form_, Text(texts.pdfTitle), QDir::home().filePath(name + QStringLiteral(".pdf")), Text(texts.pdfFilter));
    // An empty path means the dialog was cancelled, which ends without a message; only a failed
    // export warns.
    if (!path.isEmpty() && !ExportPdf(path, pages))
        QMessageBox::warning(&form_, QStringLiteral("Pivora"), Filled(texts.printFailed, QFileInfo(path).fileName()));
}

// One guide, brought to the front when it is open.
void MainMenu::openGuide()
{
    if (!guide_)
        guide_ = new GuideWindow(edition_, &form_);
    // For a guide that is already visible show() changes nothing, so raise() and activateWindow()
    // are what bring it forward.
    guide_->show();
    guide_->raise();
    guide_->activateWindow();
}

} // namespace pivora
