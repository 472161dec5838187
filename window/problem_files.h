// The grids' problem in files: Open (CPLEX LP and MPS, by the command line's
// readers and conversion), Save and Save as (CPLEX LP), the four most recent
// files, the examples, a file dropped on the window; the title bar names the
// file, marked while unsaved, and closing, opening or an example over
// unsaved changes asks first. A failed open or save leaves the grids as they
// are, with a message naming the file and the reason.
#pragma once

#include "core/edition.h"
#include "core/problem_cells.h"
#include "core/solve_command.h"

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QRadioButton;

namespace pivora {

class CellGrid;
class CountBox;
class GridUndo;
class InputErrorNote;
struct ModelCells;

// The controls a file fills and is saved from.
struct ProblemControls {
    CellGrid& NB;
    CellGrid& ZF;
    CountBox& NVars;
    CountBox& NCons;
    QRadioButton& Maximum;
    QRadioButton& Minimum;
    GridUndo& undo;
    InputErrorNote& inputError;
};

// What the files ask the user; tests stand in for the dialogs.
struct FileQuestions {
    std::function<QString()> pathToOpen;                         // empty: cancelled
    std::function<QString(const QString&)> pathToSave;           // from a suggested path; empty: cancelled
    std::function<QMessageBox::StandardButton()> unsavedChanges; // Save, Discard or Cancel
    std::function<bool(const QString& notes)> openAnyway;
    std::function<void(const QString& message)> tell;
};

class ProblemFiles : public QObject {
    Q_OBJECT
public:
    static constexpr int RecentCount = 4;

    // `busy` tells whether a Solve runs (nothing is opened then).
    ProblemFiles(Edition edition, const ProblemControls& controls, QWidget& form, std::function<bool()> busy);

    FileQuestions& questions() { return questions_; }

    void open();
    bool openPath(const QString& path);
    void openExample(int index);
    bool save();
    bool saveAs();
    bool saveTo(const QString& path);

    // Whether unsaved changes may go: there are none, or they were saved or
    // discarded; false when the user cancels.
    bool mayDiscardChanges();
    bool modified() const { return modified_; }
    QString path() const { return path_; }
    QStringList recentFiles() const;

    // The problem as the grids hold it now.
    ProblemCells shownCells() const;

signals:
    void recentFilesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString readFile(const QString& path, QString& reason) const;
    void showModel(const ModelCells& model);
    bool notesAccepted(const QString& name, const std::vector<std::string>& warnings,
                       const std::vector<std::string>& notes);
    void markUnsaveable(Grid grid, int col, int row, bool unreadable);
    bool writeFile(const QString& path, const std::string& text, QString& reason) const;
    void standFor(const QString& path);
    void remember(const QString& path);
    void forget(const QString& path);
    void followChanges();
    void showTitle();

    Edition edition_;
    ProblemControls controls_;
    QWidget& form_;
    std::function<bool()> busy_;
    FileQuestions questions_;
    QString path_;         // the file the grids were opened from or saved to
    QString exampleTitle_; // or the example they were opened from
    ProblemCells saved_;   // what was opened or saved last (at start: the empty grids)
    bool modified_ = false;
};

} // namespace pivora
