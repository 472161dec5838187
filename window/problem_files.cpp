/*
 * Carries the problem between the grids and files, and tracks whether the grids still match what
 * was last opened or saved. Opening reads the text, parses it, converts it to cells and has the
 * notes accepted before showModel changes a grid, so a failure or a cancel up to there costs
 * nothing. Saving goes the other way: shownCells, the LP text, then the file. Both end in
 * standFor, which takes saved_ from the grids. followChanges compares the grids with that snapshot
 * after each edit, and its result decides whether mayDiscardChanges has to ask.
 */
#include "window/problem_files.h"

#include "core/edition_texts.h"
#include "core/examples.h"
#include "core/file_texts.h"
#include "core/grid_layout.h"
#include "core/lp_file.h"
#include "core/model/model_input.h"
#include "core/model/read_model.h"
#include "core/model_cells.h"
#include "core/text_table.h"
#include "window/cell_grid.h"
#include "window/count_box.h"
#include "window/grid_undo.h"
#include "window/input_error_note.h"

#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QRadioButton>
#include <QSaveFile>
#include <QSettings>

namespace pivora {
namespace {

// The length is passed along because a string_view need not end in a null character.
QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Both values are always handed on; a caller that needs only the second passes {} for the first,
// as openPath does with its reasons.
QString Filled(std::string_view pattern, const QString& first, const QString& second = {})
{
    return QString::fromStdString(pivora::Filled(pattern, {first.toStdString(), second.toStdString()}));
}

// The limit holds for each heading by itself: of 15 warnings, 12 are listed and the closing line
// gives the remaining 3.
constexpr int MostNotesShown = 12;

// An empty cell and the text the Solve command writes into it are the same
// input.
bool SameInput(const std::string& a, const std::string& b, std::string_view defaultText)
{
    // The comparison is of text, not of numbers: "" equals "0" where "0" is the default, but "0"
    // and "0.0" count as different.
    return a == b || (a.empty() && b == defaultText) || (b.empty() && a == defaultText);
}

bool SameProblem(const ProblemCells& a, const ProblemCells& b)
{
    // Equal counts come first, so that the loops below can use a's counts for both problems.
    if (a.n != b.n || a.m != b.m || a.maximize != b.maximize)
        return false;
    // Column n + 1 holds the relation and so has its own default. With n = 2, an empty cell in
    // column 3 stands for "<=", and in columns 1, 2 and 4 for "0".
    for (int i = 1; i <= a.m; ++i)
        for (int j = 1; j <= a.n + 2; ++j)
            if (!SameInput(a.constraints.cell(j, i), b.constraints.cell(j, i), j == a.n + 1 ? "<=" : "0"))
                return false;
    for (int j = 1; j <= a.n; ++j)
        if (!SameInput(a.objective.cell(j, 1), b.objective.cell(j, 1), "0"))
            return false;
    return true;
}

// Only the part after the last dot counts, in either case: "a.b.MPS" is read as MPS. Every other
// name, also one without an ending, counts as CPLEX LP.
FileFormat FormatByName(const QString& path)
{
    return QFileInfo(path).suffix().compare(QStringLiteral("mps"), Qt::CaseInsensitive) == 0 ? FileFormat::Mps
                                                                                             : FileFormat::CplexLp;
}

// Decides whether openPath may try the second reader: an ending listed here settles the format.
bool KnownSuffix(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QStringLiteral("lp") || suffix == QStringLiteral("mps");
}

// QSettings can be neither copied nor moved; returning it works because the object is built
// directly in the caller's place.
QSettings Settings()
{
    return QSettings(QStringLiteral("Pivora"), QStringLiteral("Pivora"));
}

const QString RecentKey = QStringLiteral("recentFiles");

} // namespace

// The form is the parent, so this object goes when the form does. The controls are held by
// reference and have to live as long as it does.
ProblemFiles::ProblemFiles(Edition edition, const ProblemControls& controls, QWidget& form, std::function<bool()> busy)
    : QObject(&form), edition_(edition), controls_(controls), form_(form), busy_(std::move(busy))
{
    const FileTexts& texts = FileTextsOf(edition_);
    // The real dialogs are only the initial values; questions() lets a caller replace each of
    // them.
    questions_.pathToOpen = [this, &texts] {
        return QFileDialog::getOpenFileName(&form_, Text(texts.openTitle), QFileInfo(path_).absolutePath(),
                                            Text(texts.openFilter));
    };
    questions_.pathToSave = [this, &texts](const QString& suggested) {
        QString chosen = QFileDialog::getSaveFileName(&form_, Text(texts.saveTitle), suggested, Text(texts.saveFilter));
        if (!chosen.isEmpty() && QFileInfo(chosen).suffix().isEmpty())
            chosen += QStringLiteral(".lp");
        return chosen;
    };
    questions_.unsavedChanges = [this, &texts] {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Pivora"), Text(texts.unsavedQuestion),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &form_);
        box.setDefaultButton(QMessageBox::Save);
        return QMessageBox::StandardButton(box.exec());
    };
    questions_.openAnyway = [this](const QString& notes) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Pivora"), notes, QMessageBox::Ok | QMessageBox::Cancel,
                        &form_);
        return box.exec() == QMessageBox::Ok;
    };
    questions_.tell = [this](const QString& message) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Pivora"), message, QMessageBox::Ok, &form_);
        box.exec();
    };

    // The snapshot has to exist before the first followChanges, which showTitle calls at the end
    // of this constructor.
    saved_ = shownCells();
    // Cells, counts, Max/Min and undo steps all lead to the same full comparison, so no source
    // needs to know what it changed.
    for (CellGrid* grid : {&controls_.NB, &controls_.ZF})
        connect(grid, &CellGrid::cellsChanged, this, &ProblemFiles::followChanges);
    for (CountBox* count : {&controls_.NVars, &controls_.NCons})
        connect(count, &CountBox::stepped, this, &ProblemFiles::followChanges);
    // One button is enough: toggled is emitted when Maximum is switched on and when it is switched
    // off.
    connect(&controls_.Maximum, &QRadioButton::toggled, this, &ProblemFiles::followChanges);
    connect(&controls_.undo, &GridUndo::stepTaken, this, &ProblemFiles::followChanges);
    // Without this the form would get no drag or drop events for the filter to handle.
    form_.setAcceptDrops(true);
    form_.installEventFilter(this);
    showTitle();
}

// Takes only the cells within the counts, column before row. With n = 2 and m = 3 these are
// columns 1 to 4 of rows 1 to 3, and objective columns 1 and 2. Text in hidden cells therefore
// neither reaches a file nor counts as a change.
ProblemCells ProblemFiles::shownCells() const
{
    ProblemCells cells;
    cells.n = controls_.NVars.value();
    cells.m = controls_.NCons.value();
    cells.maximize = controls_.Maximum.isChecked();
    const CellTable& constraints = controls_.NB.cells();
    for (int i = 1; i <= cells.m; ++i)
        for (int j = 1; j <= cells.n + 2; ++j)
            cells.constraints.setCell(j, i, constraints.cell(j, i));
    for (int j = 1; j <= cells.n; ++j)
        cells.objective.setCell(j, 1, controls_.ZF.cells().cell(j, 1));
    return cells;
}

// ------------------------------------------------------------ opening

void ProblemFiles::open()
{
    // The running Solve is checked first, so that the user is not asked about changes when nothing
    // could be opened anyway.
    if (busy_() || !mayDiscardChanges())
        return;
    const QString path = questions_.pathToOpen();
    if (!path.isEmpty())
        openPath(path);
}

// The file's text, or empty with the reason.
QString ProblemFiles::readFile(const QString& path, QString& reason) const
{
    const FileTexts& texts = FileTextsOf(edition_);
    const QFileInfo info(path);
    QFile file(path);
    // The file is opened only when the path exists and is no folder, so these two cases get their
    // own message instead of the system's.
    if (!info.exists())
        reason = Text(texts.noSuchFile);
    else if (info.isDir())
        reason = Text(texts.isFolder);
    else if (!file.open(QIODevice::ReadOnly))
        reason = !info.isReadable() ? Text(texts.noReadPermission) : file.errorString();
    if (!reason.isEmpty())
        return {};
    // One byte more than the limit is requested: getting it proves the file too large without
    // reading the rest.
    const QByteArray bytes = file.read(qint64(MaxInputBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        reason = file.errorString();
    else if (bytes.size() > qsizetype(MaxInputBytes) || bytes.contains('\0'))
        reason = Text(texts.notText);
    // An empty file also gives empty text, so a caller has to test the reason and not the text.
    return reason.isEmpty() ? QString::fromUtf8(bytes) : QString();
}

// Checks neither for a running Solve nor for unsaved changes; open and the drop do both before
// calling. False means a failure, which has been told, or that the user declined the notes.
bool ProblemFiles::openPath(const QString& path)
{
    const FileTexts& texts = FileTextsOf(edition_);
    const QString name = QFileInfo(path).fileName();
    QString reason;
    const std::string text = readFile(path, reason).toStdString();
    ReadOutcome read;
    if (reason.isEmpty()) {
        read = ReadModelText(text, FormatByName(path), name.toStdString());
        // A file such as "model.txt" is tried as LP first and then as MPS. If both fail, the LP
        // reader's error is the one reported.
        if (!read.ok && !KnownSuffix(path)) {
            ReadOutcome mps = ReadModelText(text, FileFormat::Mps, name.toStdString());
            if (mps.ok)
                read = std::move(mps);
        }
        if (!read.ok)
            reason = Filled(texts.unreadable, {}, QString::fromStdString(read.error));
    }
    ModelCells cells;
    // Each stage runs only while no reason is set, so the message names the first failure.
    if (reason.isEmpty()) {
        cells = CellsOfModel(read.model, edition_);
        if (!cells.ok)
            reason = Filled(texts.tooLarge, {}, QString::fromStdString(cells.error));
    }
    if (!reason.isEmpty()) {
        questions_.tell(Filled(texts.openFailed, name, reason));
        // Only a file that is gone leaves the recent list; one that exists but cannot be read or
        // parsed stays.
        if (!QFileInfo::exists(path))
            forget(path);
        return false;
    }
    if (!notesAccepted(name, read.warnings, cells.notes))
        return false;
    // The grids have to be filled first, because standFor takes its snapshot from them.
    showModel(cells);
    standFor(path);
    return true;
}

void ProblemFiles::openExample(int index)
{
    if (busy_() || !mayDiscardChanges())
        return;
    const Example& example = ExamplesOf(edition_).at(size_t(index));
    const ReadOutcome read = ReadModelText(example.lpText, FileFormat::CplexLp, std::string(example.title));
    showModel(CellsOfModel(read.model, edition_));
    // With no path, save asks for one through saveAs. An example does not enter the recent files
    // either.
    path_.clear();
    exampleTitle_ = Text(example.title);
    // Taken after showModel, so a freshly opened example counts as unchanged.
    saved_ = shownCells();
    followChanges();
    showTitle();
}

// What the reader says and what the grids cannot show, before anything is
// replaced; the user may cancel.
bool ProblemFiles::notesAccepted(const QString& name, const std::vector<std::string>& warnings,
                                 const std::vector<std::string>& notes)
{
    // With nothing to report the file opens without a question.
    if (warnings.empty() && notes.empty())
        return true;
    const FileTexts& texts = FileTextsOf(edition_);
    QStringList lines;
    const auto addAll = [&](std::string_view heading, const std::vector<std::string>& items) {
        if (items.empty())
            return;
        lines << Filled(heading, name);
        for (size_t k = 0; k < items.size() && k < size_t(MostNotesShown); ++k)
            lines << QStringLiteral("• ") + QString::fromStdString(items[k]);
        if (items.size() > size_t(MostNotesShown))
            lines << Filled(texts.moreNotes, QString::number(items.size() - MostNotesShown));
        lines << QString();
    };
    addAll(texts.readerNotes, warnings);
    addAll(texts.cannotShow, notes);
    lines << Text(texts.openAnyway);
    return questions_.openAnyway(lines.join(QLatin1Char('\n')));
}

// One step of the undo: the counts, every input cell (hidden ones too, so
// that nothing of the earlier problem comes back with a count) and Max/Min.
void ProblemFiles::showModel(const ModelCells& model)
{
    const ProblemCells& cells = model.cells;
    // Typing still under way is finished before the state for the undo step is read.
    controls_.NB.finishTyping();
    controls_.ZF.finishTyping();
    // The counts and Max/Min are read before the setters below change them; recordStep needs the
    // earlier values.
    const Counts countsBefore = controls_.undo.counts();
    const bool maximumBefore = controls_.Maximum.isChecked();
    controls_.NVars.setValue(cells.n);
    controls_.NCons.setValue(cells.m);
    // These are copies, since changeCells overwrites the tables themselves.
    const CellTable constraintsBefore = controls_.NB.cells();
    const CellTable objectiveBefore = controls_.ZF.cells();
    controls_.NB.changeCells([&](CellTable& table) {
        ClearConstraintInputs(table);
        for (int i = 1; i <= cells.m; ++i)
            for (int j = 1; j <= cells.n + 2; ++j)
                table.setCell(j, i, cells.constraints.cell(j, i));
    });
    controls_.ZF.changeCells([&](CellTable& table) {
        ClearObjectiveInputs(table);
        for (int j = 1; j <= cells.n; ++j)
            table.setCell(j, 1, cells.objective.cell(j, 1));
    });
    (cells.maximize ? controls_.Maximum : controls_.Minimum).setChecked(true);
    // Recorded once, after all the changes, so that one undo takes back the whole opening.
    controls_.undo.recordStep(UndoKind::Open, constraintsBefore, objectiveBefore, countsBefore, {}, maximumBefore);
}

// ------------------------------------------------------------ saving

bool ProblemFiles::save()
{
    // False also when the user cancels the path dialog; mayDiscardChanges relies on this to keep
    // the changes.
    return path_.isEmpty() ? saveAs() : saveTo(path_);
}

bool ProblemFiles::saveAs()
{
    const QString suggested = !path_.isEmpty() ? path_ : QDir::home().filePath(QStringLiteral("problem.lp"));
    const QString path = questions_.pathToSave(suggested);
    return !path.isEmpty() && saveTo(path);
}

// The whole text is made before the file is touched, so a cell that cannot be saved leaves an
// existing file as it was. On success the grids belong to this path, also after Save as.
bool ProblemFiles::saveTo(const QString& path)
{
    const FileTexts& texts = FileTextsOf(edition_);
    const LpFile file = WriteLpFile(shownCells());
    if (file.fault != SaveFault::None) {
        markUnsaveable(file.grid, file.col, file.row, file.fault == SaveFault::Unreadable);
        return false;
    }
    QString reason;
    if (!writeFile(path, file.text, reason)) {
        questions_.tell(Filled(texts.saveFailed, QFileInfo(path).fileName(), reason));
        return false;
    }
    standFor(path);
    return true;
}

// As the Solve command marks it: the mark replaces the text (the undo gives
// it back), the cell becomes current, and the note says why. A value too
// small for a file reads, so it is only shown.
void ProblemFiles::markUnsaveable(Grid grid, int col, int row, bool unreadable)
{
    const FileTexts& texts = FileTextsOf(edition_);
    CellGrid& cells = grid == Grid::Constraints ? controls_.NB : controls_.ZF;
    // Kept before the mark overwrites it: the undo, the note and the message for a too small value
    // all need the user's own text.
    const std::string before = cells.cells().cell(col, row);
    if (unreadable) {
        const std::string mark(TextsOf(edition_).errorMark);
        cells.changeCells([&](CellTable& table) { table.setCell(col, row, mark); });
        controls_.undo.recordMark({grid, col, row, before, mark});
        controls_.inputError.show(grid, col, row, controls_.NVars.value(), before);
    }
    cells.setCurrentCell(col, row);
    // The note's line is read only after show has set it for this cell.
    questions_.tell(unreadable ? Filled(texts.notSavedCell, controls_.inputError.line())
                               : Filled(texts.notSavedTooSmall, QString::fromStdString(before)));
}

// Written whole or not at all: the old file stays until the new one is complete.
bool ProblemFiles::writeFile(const QString& path, const std::string& text, QString& reason) const
{
    const FileTexts& texts = FileTextsOf(edition_);
    const QFileInfo info(path);
    if (info.isDir()) {
        reason = Text(texts.isFolder);
        return false;
    }
    // QSaveFile writes to a temporary file and puts it in place of the old one in commit; leaving
    // without commit discards it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // An existing file is judged by its own permission, a new one by that of its folder.
        const bool permitted = info.exists() ? info.isWritable() : QFileInfo(info.absolutePath()).isWritable();
        // The permission is blamed only if the folder exists; for a missing folder the system's
        // error text says more.
        reason =
            !permitted && QFileInfo::exists(info.absolutePath()) ? Text(texts.noWritePermission) : file.errorString();
        return false;
    }
    // The result needs no check here, because commit fails if an earlier write did.
    file.write(text.data(), qint64(text.size()));
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

// ------------------------------------------------------------ the rest

bool ProblemFiles::mayDiscardChanges()
{
    if (!modified_)
        return true;
    switch (questions_.unsavedChanges()) {
    case QMessageBox::Save:
        // A save that fails or is cancelled gives false, so the closing or opening that asked is
        // stopped and the changes remain.
        return save();
    case QMessageBox::Discard:
        return true;
    // Cancel, which is also what leaving the box with Escape returns.
    default:
        return false;
    }
}

QStringList ProblemFiles::recentFiles() const
{
    // Cut on reading too, so a longer stored list still gives at most RecentCount entries.
    return Settings().value(RecentKey).toStringList().mid(0, RecentCount);
}

// The grids now hold what the file at `path` holds: its name in the title, no
// unsaved change, first among the recent files.
void ProblemFiles::standFor(const QString& path)
{
    // The absolute form makes the same file give the same entry, which remember and forget need to
    // find it in the list.
    path_ = QFileInfo(path).absoluteFilePath();
    // At most one of path_ and exampleTitle_ is set; openExample clears the other one.
    exampleTitle_.clear();
    saved_ = shownCells();
    remember(path_);
    followChanges();
    showTitle();
}

void ProblemFiles::remember(const QString& path)
{
    // Removing before prepending moves a known file to the front instead of listing it twice. From
    // A, B, C, D, opening C gives C, A, B, D, and then opening E gives E, C, A, B.
    QStringList files = recentFiles();
    files.removeAll(path);
    files.prepend(path);
    Settings().setValue(RecentKey, files.mid(0, RecentCount));
    emit recentFilesChanged();
}

void ProblemFiles::forget(const QString& path)
{
    QStringList files = recentFiles();
    // A path that was not listed changes nothing and sends no signal.
    if (files.removeAll(QFileInfo(path).absoluteFilePath()) == 0)
        return;
    Settings().setValue(RecentKey, files);
    emit recentFilesChanged();
}

void ProblemFiles::followChanges()
{
    // Compared afresh each time, so typing the old text back in clears the mark just as an undo
    // does.
    modified_ = !SameProblem(shownCells(), saved_);
    // Qt prints a warning when a window without the placeholder in its title is set as modified.
    if (form_.windowTitle().contains(QStringLiteral("[*]")))
        form_.setWindowModified(modified_);
}

// "Pivora v6.0" as ever until a file or an example is open; then its name
// follows, with the mark while it is unsaved.
void ProblemFiles::showTitle()
{
    const QString title = Text(TextsOf(edition_).title);
    const QString name = !path_.isEmpty() ? QFileInfo(path_).fileName() : exampleTitle_;
    // Qt shows "[*]" as the mark while the window is modified and hides it otherwise, so the title
    // need not be rebuilt at each edit.
    form_.setWindowTitle(name.isEmpty() ? title : title + QStringLiteral(" - ") + name + QStringLiteral("[*]"));
    // Has to follow the new title, since followChanges looks for the placeholder in it.
    followChanges();
}

// Closing over unsaved changes asks first; a dropped file opens.
bool ProblemFiles::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &form_)
        return false;
    switch (event->type()) {
    case QEvent::Close:
        if (!mayDiscardChanges()) {
            // A close event starts out accepted, so returning true alone would still close the
            // window.
            event->ignore();
            return true;
        }
        return false;
    case QEvent::DragEnter: {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        // Only the first URL counts. value(0) of an empty list is an empty URL, which is no local
        // file, so such a drag is not accepted.
        if (!busy_() && drag->mimeData()->hasUrls() && drag->mimeData()->urls().value(0).isLocalFile())
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = drop->mimeData()->urls().value(0).toLocalFile();
        drop->acceptProposedAction();
        // The Solve is checked again, because the drop comes later than the drag's entry. The path
        // is empty when the first URL is not a local file.
        if (!busy_() && !path.isEmpty() && mayDiscardChanges())
            openPath(path);
        return true;
    }
    default:
        return false;
    }
}

} // namespace pivora
