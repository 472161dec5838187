/*
 * Makes three kinds of view that differ in their title, the runs they are offered for and the
 * function that computes their lines. LinesView wraps these in a ReportViewKind whose windows are
 * FractionsWindows with text content. A window calls the function with the run and the choice of
 * fractions, and gets back plain lines. These functions dereference the run's records, and two of
 * them its solver run, without a check, so offeredFor has to have accepted the run first.
 */
#include "window/text_views.h"

#include "core/basis_ranges.h"
#include "core/dual_problem.h"
#include "core/edition_texts.h"
#include "core/exact_problem.h"
#include "core/fraction_ranges.h"
#include "core/fraction_report.h"
#include "core/fraction_texts.h"
#include "core/result_report.h"
#include "window/fractions_window.h"

namespace pivora {
namespace {

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QStringList Lines(const std::vector<std::string>& lines)
{
    QStringList shown;
    for (const std::string& line : lines)
        shown << QString::fromStdString(line);
    return shown;
}

using FractionLines = std::function<std::vector<std::string>(const ShownRun& run, bool fractions)>;

ReportViewKind LinesView(Edition edition, const char* name, std::string_view title,
                         std::function<bool(const SolveRecords&)> offeredFor, FractionLines lines)
{
    const EditionTexts& texts = TextsOf(edition);
    const ViewTexts viewTexts{Text(title), Text(texts.earlierSolve), Text(texts.copyText), Text(texts.closeWindow)};
    const QString box = Text(FractionTextsOf(edition).fractionsBox);
    // The inner lambda takes a copy of `lines`, as the outer one may be called again for another
    // window. The title serves both as menu text and, through viewTexts, as the window's title.
    return {QString::fromLatin1(name), Text(title), std::move(offeredFor), [viewTexts, box, lines](QWidget* parent) {
                return new FractionsWindow(viewTexts, box, TextContent([lines](const ShownRun& run, bool fractions) {
                                               return Lines(lines(run, fractions));
                                           }),
                                           parent);
            }};
}

bool HasOptimum(const SolveRecords& records)
{
    // The null test comes first, for records can exist without a solver run. A run with NSol of 0
    // is refused as well, so the ranges' menu entry is then disabled.
    return records.run != nullptr && records.NSol >= 1;
}

} // namespace

ReportViewKind RangesView(Edition edition)
{
    const EditionTexts& texts = TextsOf(edition);
    return LinesView(edition, "ranges", texts.rangesTitle, HasOptimum, [edition](const ShownRun& run, bool fractions) {
        // The texts are looked up again from the edition, the one thing captured, because this
        // runs after RangesView has returned.
        const EditionTexts& texts = TextsOf(edition);
        const SolveRecords& records = *run.records;
        // Fractions are worked out from the exact problem and the run's outcome; decimals come
        // from the records through WindowRanges.
        if (fractions)
            return FractionRangesLines(texts, FractionTextsOf(edition), ExactProblemOf(records), records.run->outcome,
                                       run.digits);
        return RangesLines(texts, WindowRanges(texts, records), run.digits);
    });
}

ReportViewKind DetailedReportView(Edition edition)
{
    return LinesView(
        edition, "report", FractionTextsOf(edition).reportTitle,
        [](const SolveRecords& records) { return records.run != nullptr; },
        [edition](const ShownRun& run, bool fractions) {
            const EditionTexts& texts = TextsOf(edition);
            const SolveRecords& records = *run.records;
            if (fractions)
                return FractionReportLines(texts, FractionTextsOf(edition), ExactProblemOf(records),
                                           records.run->outcome, run.digits);
            return ReportLines(texts, ReportContentOf(texts, records, run.digits, '.'), true);
        });
}

ReportViewKind DualView(Edition edition)
{
    return LinesView(
        edition, "dual", DualTextsOf(edition).title, [](const SolveRecords& records) { return records.run != nullptr; },
        [edition](const ShownRun& run, bool fractions) {
            // The choice of fractions goes into WindowDual, so both forms share DualLines and no
            // branch is needed here.
            return DualLines(TextsOf(edition), DualTextsOf(edition),
                             WindowDual(edition, *run.records, fractions, run.digits));
        });
}

} // namespace pivora
