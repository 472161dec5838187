/*
 * Turns a solved run into a sheet of tableaus and then into lines of text. StepsSheetOf replays
 * the steps to show, makes a table of each tableau through TableOf and adds closing lines on what
 * is not shown; SheetLines flattens the sheet. How an entry is written is left to the TableauCells
 * passed in, so the same sheet can hold decimals or another form of number. The trace's records
 * and the replay must belong to the same run, as headings and pivots are read from the one and
 * entries from the other.
 */
#include "core/exchange_steps.h"

#include "core/number_text.h"
#include "core/text_table.h"

namespace pivora {
namespace {

// Both forms add one character on each side, so marking a pivot does not shift its column: "3"
// becomes "[3]" or " 3 ".
std::string TableauCell(const std::string& text, bool pivot)
{
    return pivot ? "[" + text + "]" : " " + text + " ";
}

std::vector<std::string> TableLines(const TableauTable& table)
{
    std::vector<TextRow> rows;
    // The empty first cell stands above the row names. Each column name gets a trailing space to
    // match the space or bracket that ends the entries below it.
    TextRow header{""};
    for (const std::string& name : table.columnNames)
        header.push_back(name + " ");
    rows.push_back(header);
    for (size_t i = 0; i < table.rowNames.size(); ++i) {
        TextRow row{table.rowNames[i]};
        // A table without a pivot has -1 for both indices, which no i or j equals, so nothing is
        // bracketed.
        for (size_t j = 0; j < table.cells[i].size(); ++j)
            row.push_back(TableauCell(table.cells[i][j], int(i) == table.pivotRow && int(j) == table.pivotColumn));
        rows.push_back(row);
    }
    return AlignedLines(rows, 1);
}

std::string StepHeading(const EditionTexts& texts, const ExchangeStep& step, int number, const LabelNames& names)
{
    // Rows and columns are counted from 0 in the record and from 1 in the text.
    return Filled(texts.stepHeading,
                  {FormatWholeNumber(number), std::string(PhaseName(texts, step.phase)), names.Of(step.entering),
                   names.Of(step.leaving), FormatWholeNumber(step.row + 1), FormatWholeNumber(step.column + 1)});
}

// How the outcome was reached, where it is not simply the steps' own.
std::vector<std::string> EndingLines(const EditionTexts& texts, const Trace& trace)
{
    const std::string resolveSteps = FormatWholeNumber(trace.lastResortExchangeSteps);
    switch (trace.endedBy) {
    case EndingStep::Check:
    case EndingStep::RuleAlone:
        // The order matters where both hold: a rewritten run is reported as such, even if a guard
        // fired as well.
        if (trace.rewrittenFromBases)
            return {std::string(texts.endedRewritten)};
        if (trace.guardFired[Phase1] || trace.guardFired[Phase2])
            return {std::string(texts.endedChecked)};
        // No line at all means that the steps shown led to the outcome by themselves.
        return {};
    case EndingStep::Bases:
        return {std::string(texts.endedByBases)};
    case EndingStep::OptimalBasis:
        return {std::string(texts.endedByOptimalBasis)};
    case EndingStep::Proposal:
    case EndingStep::Repair:
        return {Filled(texts.endedByStableMethod, {resolveSteps})};
    case EndingStep::HigherPrecision:
        return {Filled(texts.endedByStableMethodInBits, {resolveSteps, FormatWholeNumber(trace.proposalBits)})};
    case EndingStep::Exact:
        return {Filled(texts.endedByExactMethod, {resolveSteps})};
    case EndingStep::Stopped:
        break;
    }
    return {};
}

// What became of the steps that are not shown.
std::vector<std::string> LeftOutLines(const EditionTexts& texts, const Trace& trace, int shown)
{
    const ExchangeRecord& rule = trace.rule;
    const int rest = rule.Total() - shown;
    if (rest <= 0)
        return {};
    // The count is tested first because only the first `kept` records may be read. With 30 steps
    // in total, 20 kept and none by the guard, shown is 20, the test fails and the text tells of
    // 10 more steps after 20.
    if (shown < rule.kept && rule.first[shown].byGuard)
        return {Filled(texts.guardTookOver, {FormatWholeNumber(rest)})};
    return {Filled(texts.moreSteps, {FormatWholeNumber(rest), FormatWholeNumber(shown)})};
}

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more)
{
    // The two vectors must be different ones: inserting a vector's own range into itself is
    // undefined.
    lines.insert(lines.end(), more.begin(), more.end());
}

} // namespace

std::string LabelNames::Of(int label) const
{
    // Labels count from 1: with two variables and three slacks, 2 gives variables[1], -3 gives
    // slacks[2], and 3 or -4 fall through to "0" as label 0 does.
    if (label > 0 && label <= int(variables.size()))
        return variables[size_t(label - 1)];
    if (label < 0 && -label <= int(slacks.size()))
        return slacks[size_t(-label - 1)];
    return "0";
}

LabelNames WindowNames(const EditionTexts& texts, int n, int m)
{
    LabelNames names;
    for (int j = 1; j <= n; ++j)
        names.variables.push_back(std::string(texts.variableLetter) + FormatWholeNumber(j));
    for (int i = 1; i <= m; ++i)
        names.slacks.push_back(std::string(texts.slackLetter) + FormatWholeNumber(i));
    return names;
}

int ShownSteps(const Trace& trace)
{
    int shown = 0;
    // Stops at the first step the guard chose, even if the rule chose later ones again, so the
    // steps shown are an unbroken run from the start and can be replayed.
    while (shown < trace.rule.kept && !trace.rule.first[shown].byGuard)
        ++shown;
    return shown;
}

std::string_view PhaseName(const EditionTexts& texts, RunPhase phase)
{
    switch (phase) {
    case EqualityPhase:
        return texts.equalityPhase;
    case Phase1:
        return texts.phase1;
    case Phase2:
        return texts.phase2;
    case Walk:
    case RunPhaseCount:
        // The cases are listed without a default, so that a compiler can warn when a phase is
        // added.
        break;
    }
    return texts.walkPhase;
}

void ReplaySteps(const Problem& P, const SolveRun& run, int steps,
                 const std::function<void(const Tableau& t, int stepsDone)>& visit)
{
    ReplaySteps(P, run.outcome, run.trace, steps, visit);
}

TableauCells DecimalCells(int digits)
{
    return [digits](const Tableau& t, int) {
        // The inner writer refers to the tableau and does not copy it, so it may be used only
        // while that tableau lives, as within one visit of the replay. The digits are copied.
        return [&t, digits](int i, int j) { return FormatNumber(t.T[i][j], digits, '.'); };
    };
}

TableauTable TableOf(const std::vector<int>& rowLabels, const std::vector<int>& columnLabels, const LabelNames& names,
                     int sigma, const CellWriter& cell)
{
    TableauTable table;
    for (const int label : columnLabels)
        table.columnNames.push_back(names.Of(label));
    table.columnNames.push_back("1");
    for (const int label : rowLabels)
        table.rowNames.push_back(names.Of(label));
    // The sign of sigma tells a maximisation from a minimisation, whose last row is labelled as
    // the negated objective.
    table.rowNames.push_back(sigma > 0 ? "Z" : "-Z");
    // Both loops run one past the labels to take in the objective's row and the constants' column:
    // three row labels and two column labels make 4 by 3 entries, matching the names with "Z" and
    // "1" added.
    for (size_t i = 0; i <= rowLabels.size(); ++i) {
        std::vector<std::string> row;
        for (size_t j = 0; j <= columnLabels.size(); ++j)
            row.push_back(cell(int(i), int(j)));
        table.cells.push_back(std::move(row));
    }
    return table;
}

StepsSheet StepsSheetOf(const EditionTexts& texts, const Problem& P, const SolveRun& run, const LabelNames& names,
                        const TableauCells& cells)
{
    const ExchangeRecord& rule = run.trace.rule;
    const int shown = ShownSteps(run.trace);
    StepsSheet sheet;
    sheet.note = rule.Total() == 0 ? std::vector<std::string>{std::string(texts.noSteps)} : SplitLines(texts.pivotNote);
    // `done` counts the steps already made. At done = 2 the heading tells of record 1, the step
    // that led here, and the pivot is that of record 2, the step to come.
    ReplaySteps(P, run, shown, [&](const Tableau& t, int done) {
        const BasisLabels labels = t.Labels();
        StepsBlock block;
        block.heading =
            done == 0 ? std::string(texts.startingTableau) : StepHeading(texts, rule.first[done - 1], done, names);
        block.table =
            TableOf(std::vector<int>(labels.rowLabel, labels.rowLabel + t.m),
                    std::vector<int>(labels.columnLabel, labels.columnLabel + t.n), names, P.Sigma(), cells(t, done));
        // The last tableau shown gets no pivot, and first[done] is not read there, as it may lie
        // beyond the records kept.
        if (done < shown) {
            block.table.pivotRow = rule.first[done].row;
            block.table.pivotColumn = rule.first[done].column;
        }
        sheet.blocks.push_back(std::move(block));
    });
    Append(sheet.closing, LeftOutLines(texts, run.trace, shown));
    Append(sheet.closing, EndingLines(texts, run.trace));
    return sheet;
}

std::vector<std::string> SheetLines(const StepsSheet& sheet)
{
    std::vector<std::string> lines = sheet.note;
    lines.push_back("");
    for (const StepsBlock& block : sheet.blocks) {
        lines.push_back(block.heading);
        Append(lines, TableLines(block.table));
        lines.push_back("");
    }
    Append(lines, sheet.closing);
    // Without closing lines the blank line after the last tableau would be left at the end.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

std::vector<std::string> StepsLines(const EditionTexts& texts, const Problem& P, const SolveRun& run,
                                    const LabelNames& names, int digits)
{
    return SheetLines(StepsSheetOf(texts, P, run, names, DecimalCells(digits)));
}

} // namespace pivora
