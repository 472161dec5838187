/*
 * Turns the records of a solve into the lines of the report. ReportContentOf picks the figures out
 * of the records and formats them as text, ReportLines arranges that text into lines, and
 * WriteReport sends the lines to the controls. The sign of NSol steers all three: from 1 up there
 * are solutions to list, while 0 and negative counts each give a single line.
 */
#include "core/result_report.h"

#include "core/number_text.h"

#include <cmath>
#include <string>
#include <string_view>

namespace pivora {
namespace {

// One solution gives the bare word and the ending; from two on, the count goes in front and the
// plural ending behind the word.
std::string HeaderLine(const EditionTexts& texts, int k)
{
    std::string line;
    if (k >= 2)
        line += FormatWholeNumber(k) + std::string(texts.countSeparator);
    line += texts.solutionWord;
    if (k >= 2)
        line += texts.pluralEnding;
    line += texts.headerEnd;
    return line;
}

// Written once: the optimum is the same for every solution.
std::string OptimumLine(const EditionTexts& texts, const ReportContent& content)
{
    std::string line(texts.optimumStart);
    line += content.maximum ? texts.maximumLabel : texts.minimumLabel;
    line += texts.equals;
    line += content.optimum;
    return line;
}

// Separators stand only between items, so an empty list gives the start text alone.
std::string ItemsLine(const EditionTexts& texts, std::string_view start, const std::vector<ReportItem>& items,
                      bool withMarkers)
{
    std::string line(start);
    for (size_t k = 0; k < items.size(); ++k) {
        const ReportItem& item = items[k];
        line += item.name;
        line += texts.equals;
        line += item.value;
        // The figure is filled only for an entry that CleanEntry marked, so an ordinary item never
        // gets empty markers.
        if (withMarkers && !item.figure.empty()) {
            line += texts.markerStart;
            line += item.figure;
            line += texts.markerEnd;
        }
        if (k + 1 < items.size())
            line += texts.itemSeparator;
    }
    return line;
}

// The window's items: x1..xn and y1..ym, cleaned from the solution table.
ReportItem TableItem(std::string_view letter, int index, Extended entry, int digits, char decimalSeparator)
{
    const CleanedEntry cleaned = CleanEntry(entry);
    ReportItem item;
    item.name = std::string(letter) + FormatWholeNumber(index);
    item.value = FormatNumber(cleaned.value, digits, decimalSeparator);
    if (cleaned.marked)
        item.figure = FormatNumber(cleaned.figure, digits, decimalSeparator);
    return item;
}

} // namespace

// An entry below 0 is shown as 0 and its size kept as the figure: -3, if not within CleaningBound,
// gives value 0, marked, figure 3, while +3 stays 3, unmarked.
CleanedEntry CleanEntry(Extended entry)
{
    // This comes before the sign test, so that a tiny negative entry becomes a plain 0 and is not
    // marked. An entry of exactly the bound's size is kept.
    const Extended v = std::fabs(entry) < CleaningBound ? 0.0L : entry;
    if (v < 0)
        return {0.0L, true, std::fabs(v)};
    return {v, false, 0.0L};
}

ReportContent ReportContentOf(const EditionTexts& texts, const SolveRecords& records, int digits, char decimalSeparator)
{
    ReportContent content;
    content.NSol = records.NSol;
    // The label follows the sense flag the reading stored, which the solver
    // leaves alone.
    content.maximum = records.P[records.m][records.n + 1] == 1;
    // Without a solution the table S is not read, and optimum and solutions stay empty.
    if (records.NSol < 1)
        return content;
    // The optimum does not pass through CleanEntry, which would turn a negative one into 0.
    content.optimum = FormatNumber(records.S[0][0], digits, decimalSeparator);
    // Solution s is column s - 1 of S. Below row 0 come the n variables, then the m slacks: with n
    // = 2 and m = 3, rows 1 and 2 hold x, rows 3 to 5 hold y.
    for (int s = 1; s <= records.NSol; ++s) {
        ReportSolution solution;
        for (int j = 1; j <= records.n; ++j) {
            solution.variables.push_back(
                TableItem(texts.variableLetter, j, records.S[j][s - 1], digits, decimalSeparator));
        }
        for (int i = 1; i <= records.m; ++i) {
            solution.slacks.push_back(
                TableItem(texts.slackLetter, i, records.S[records.n + i][s - 1], digits, decimalSeparator));
        }
        content.solutions.push_back(std::move(solution));
    }
    return content;
}

std::vector<std::string> ReportLines(const EditionTexts& texts, const ReportContent& content, bool details)
{
    if (content.NSol == 0)
        return {std::string(texts.noSolution)};
    if (content.NSol < 0)
        return {std::string(texts.unbounded)};

    const int k = static_cast<int>(content.solutions.size());
    std::vector<std::string> lines{HeaderLine(texts, k), "", OptimumLine(texts, content), ""};
    // Two solutions without details make nine lines: four for the head, then number and variables,
    // a blank line, number and variables.
    for (int s = 1; s <= k; ++s) {
        const ReportSolution& solution = content.solutions[s - 1];
        if (k >= 2)
            lines.push_back(FormatWholeNumber(s) + std::string(texts.solutionNumberEnd));
        lines.push_back(ItemsLine(texts, texts.variableLineStart, solution.variables, details));
        // Without details the slack line is dropped, and the variable line above has no markers
        // either.
        if (details)
            lines.push_back(ItemsLine(texts, texts.slackLineStart, solution.slacks, true));
        if (s < k)
            lines.push_back("");
    }
    return lines;
}

void WriteReport(SolveControls& controls, const EditionTexts& texts, char decimalSeparator, const SolveRecords& records)
{
    const bool details = controls.detailsTicked();
    const std::vector<std::string> lines =
        ReportLines(texts, ReportContentOf(texts, records, controls.digits(), decimalSeparator), details);
    if (records.NSol >= 1) {
        // An empty first line, deleted once the report stands, so that the
        // report starts with its header and the caret stands at its start.
        controls.appendReportLine("");
        for (const std::string& line : lines)
            controls.appendReportLine(line);
        controls.deleteFirstReportLine();
    } else {
        // For NSol below 1, ReportLines returns exactly one line, so the front is the whole
        // report.
        controls.appendReportLine(lines.front());
    }
    controls.focusReport();
}

} // namespace pivora
