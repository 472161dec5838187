#include "window/text_views.h"

#include "core/basis_ranges.h"
#include "core/edition_texts.h"
#include "core/exchange_steps.h"
#include "window/text_window.h"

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

ReportViewKind TextView(Edition edition, const char* name, std::string_view title,
                        std::function<bool(const SolveRecords&)> offeredFor, RunLines lines)
{
    const EditionTexts& texts = TextsOf(edition);
    const ViewTexts viewTexts{Text(title), Text(texts.earlierSolve), Text(texts.copyText), Text(texts.closeWindow)};
    return {QString::fromLatin1(name), Text(title), std::move(offeredFor),
            [viewTexts, lines](QWidget* parent) { return new TextWindow(viewTexts, lines, parent); }};
}

} // namespace

ReportViewKind StepsView(Edition edition)
{
    const EditionTexts& texts = TextsOf(edition);
    return TextView(
        edition, "steps", texts.stepsTitle, [](const SolveRecords& records) { return records.run != nullptr; },
        [&texts](const ShownRun& run) {
            const SolveRecords& records = *run.records;
            return Lines(StepsLines(texts, Problem(records.P, records.m, records.n), *records.run,
                                    WindowNames(texts, records.n, records.m), run.digits));
        });
}

ReportViewKind RangesView(Edition edition)
{
    const EditionTexts& texts = TextsOf(edition);
    return TextView(
        edition, "ranges", texts.rangesTitle,
        [](const SolveRecords& records) { return records.run != nullptr && records.NSol >= 1; },
        [&texts](const ShownRun& run) {
            return Lines(RangesLines(texts, WindowRanges(texts, *run.records), run.digits));
        });
}

} // namespace pivora
