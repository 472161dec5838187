/*
 * Builds the step tableaus for a run in decimals or fractions and hands them to a TableauSheet
 * inside a FractionsWindow. StepsView returns a kind that holds two callbacks: one says whether a
 * run has steps, the other makes the window. Each time the window asks for content, SheetOf
 * computes the tableaus, ShownNote adapts their note, and the sheet takes both.
 */
#include "window/steps_view.h"

#include "core/edition_texts.h"
#include "core/exact_problem.h"
#include "core/fraction_steps.h"
#include "core/text_table.h"
#include "window/fractions_window.h"
#include "window/tableau_sheet.h"

namespace pivora {
namespace {

QString Text(std::string_view text)
{
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Both run.records and its run are dereferenced unchecked, so they must exist; StepsView's
// offeredFor test guards the second.
StepsSheet SheetOf(Edition edition, const ShownRun& run, bool fractions)
{
    const EditionTexts& texts = TextsOf(edition);
    const SolveRecords& records = *run.records;
    const Problem P(records.P, records.m, records.n);
    const LabelNames names = WindowNames(texts, records.n, records.m);
    if (fractions)
        return FractionStepsSheet(texts, FractionTextsOf(edition), P, ExactProblemOf(records), *records.run, names,
                                  run.digits);
    return StepsSheetOf(texts, P, *records.run, names, DecimalCells(run.digits));
}

// On the sheet the pivot is highlighted, not in [ ].
std::vector<std::string> ShownNote(Edition edition, const StepsSheet& sheet)
{
    // The last line of the edition's pivot note is the one that tells of the brackets. A line of
    // the sheet's note is replaced where it equals that line in full; the others pass unchanged,
    // and so does the note inside the sheet, which is copied.
    const std::vector<std::string> pivotNote = SplitLines(TextsOf(edition).pivotNote);
    std::vector<std::string> note = sheet.note;
    for (std::string& line : note) {
        if (line == pivotNote.back())
            line = FractionTextsOf(edition).pivotHighlighted;
    }
    return note;
}

} // namespace

ReportViewKind StepsView(Edition edition)
{
    const EditionTexts& texts = TextsOf(edition);
    const ViewTexts viewTexts{Text(texts.stepsTitle), Text(texts.earlierSolve), Text(texts.copyText),
                              Text(texts.closeWindow)};
    const QString box = Text(FractionTextsOf(edition).fractionsBox);
    // The callbacks outlive this call, so they capture the edition and the texts by value.
    return {QStringLiteral("steps"), viewTexts.title,
            [](const SolveRecords& records) { return records.run != nullptr; },
            [edition, viewTexts, box](QWidget* parent) {
                auto* sheet = new TableauSheet;
                sheet->setObjectName(QStringLiteral("sheet"));
                FractionsWindow::Content content{sheet,
                                                 [edition, sheet](const ShownRun& run, bool fractions) {
                                                     StepsSheet steps = SheetOf(edition, run, fractions);
                                                     // The note is taken before the next line moves the
                                                     // steps away.
                                                     std::vector<std::string> note = ShownNote(edition, steps);
                                                     sheet->setSheet(std::move(steps), std::move(note));
                                                 },
                                                 [sheet] { return sheet->text(); }};
                return new FractionsWindow(viewTexts, box, std::move(content), parent);
            }};
}

} // namespace pivora
