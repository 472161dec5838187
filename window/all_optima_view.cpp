/*
 * Builds the report view that lists all optimal corners: a key, a title, a condition on the solve
 * records, and a factory whose text window gets its lines from the function built here.
 */
#include "window/all_optima_view.h"

#include "core/all_optima.h"
#include "window/text_window.h"

namespace pivora {
namespace {

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

ReportViewKind AllOptimaView(Edition edition)
{
    const EditionTexts& report = TextsOf(edition);
    const AllOptimaTexts& texts = AllOptimaTextsOf(edition);
    const ViewTexts viewTexts{Text(texts.title), Text(report.earlierSolve), Text(report.copyText),
                              Text(report.closeWindow)};
    // The window factory keeps a copy of this function after the call returns, so the captured
    // references need texts that outlive every such window.
    const RunLines lines = [&report, &texts](const ShownRun& run) {
        QStringList shown;
        // Without a listing the result is an empty list.
        if (const std::optional<FaceListing> listing = WindowFaceListing(report, *run.records, run.digits)) {
            for (const std::string& line : AllOptimaLines(report, texts, *listing))
                shown << QString::fromStdString(line);
        }
        return shown;
    };
    return {QStringLiteral("allOptima"), viewTexts.title,
            [](const SolveRecords& records) { return records.run != nullptr && records.NSol >= 1; },
            [viewTexts, lines](QWidget* parent) { return new TextWindow(viewTexts, lines, parent); }};
}

} // namespace pivora
