/*
 * Builds the description of one report view: its title, the test for runs it applies to, and a
 * factory for its text window. The window gets a function that turns a run into lines; calling it
 * searches for the conflict, marks the rows found in the constraint grid and words the result in
 * the edition's language.
 */
#include "window/conflict_view.h"

#include "core/conflict_report.h"
#include "core/edition_texts.h"
#include "window/cell_grid.h"
#include "window/text_window.h"

#include <QApplication>
#include <QPointer>

namespace pivora {
namespace {

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

bool ProvenInfeasible(const SolveRecords& records)
{
    return records.run != nullptr && records.NSol == 0;
}

// The search takes at most 2 seconds, on the problems measured far less.
QStringList ConflictOf(Edition edition, const ShownRun& run, const QPointer<CellGrid>& grid)
{
    // Override cursors stack, so this one needs its matching restore below.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ConflictSet set = *WindowConflict(*run.records);
    QApplication::restoreOverrideCursor();
    // The QPointer is null once the grid is destroyed; the lines are still produced then, without
    // marks.
    if (grid && (set.status == ConflictStatus::Irreducible || set.status == ConflictStatus::Unshrunk)) {
        std::vector<int> rows;
        // Conflict rows count from 0, grid data rows from 1 below the header: row 0 marks grid row
        // 1.
        for (const int row : set.Rows())
            rows.push_back(row + 1);
        grid->markRows(rows, Text(ConflictTextsOf(edition).toolTip));
    }
    QStringList lines;
    for (const std::string& line : WindowConflictLines(edition, *run.records, set, run.digits))
        lines << QString::fromStdString(line);
    return lines;
}

} // namespace

ReportViewKind ConflictView(Edition edition, CellGrid& constraints)
{
    const EditionTexts& texts = TextsOf(edition);
    const QString title = Text(ConflictTextsOf(edition).title);
    const ViewTexts viewTexts{title, Text(texts.earlierSolve), Text(texts.copyText), Text(texts.closeWindow)};
    const QPointer<CellGrid> grid(&constraints);
    return {QStringLiteral("conflict"), title, ProvenInfeasible, [edition, viewTexts, grid](QWidget* parent) {
                return new TextWindow(
                    viewTexts, [edition, grid](const ShownRun& run) { return ConflictOf(edition, run, grid); }, parent);
            }};
}

} // namespace pivora
