#include "core/exchange_steps.h"

#include "core/number_text.h"
#include "core/text_table.h"

namespace pivora {
namespace {

std::string TableauCell(Extended value, int digits, bool pivot)
{
    const std::string text = FormatNumber(value, digits, '.');
    return pivot ? "[" + text + "]" : " " + text + " ";
}

struct PivotMark {
    int row = -1;
    int column = -1;
};

std::vector<std::string> TableauLines(const Tableau& t, const LabelNames& names, int sigma, int digits, PivotMark pivot)
{
    std::vector<TextRow> rows;
    TextRow header{""};
    for (int j = 0; j < t.n; ++j)
        header.push_back(names.Of(int(t.ColumnLabel(j))) + " ");
    header.push_back("1 ");
    rows.push_back(header);
    for (int i = 0; i <= t.m; ++i) {
        TextRow row{i < t.m ? names.Of(int(t.RowLabel(i))) : sigma > 0 ? "Z" : "-Z"};
        for (int j = 0; j <= t.n; ++j)
            row.push_back(TableauCell(t.T[i][j], digits, i == pivot.row && j == pivot.column));
        rows.push_back(row);
    }
    return AlignedLines(rows, 1);
}

std::string StepHeading(const EditionTexts& texts, const ExchangeStep& step, int number, const LabelNames& names)
{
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
        if (trace.rewrittenFromBases)
            return {std::string(texts.endedRewritten)};
        if (trace.guardFired[Phase1] || trace.guardFired[Phase2])
            return {std::string(texts.endedChecked)};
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
    if (shown < rule.kept && rule.first[shown].byGuard)
        return {Filled(texts.guardTookOver, {FormatWholeNumber(rest)})};
    return {Filled(texts.moreSteps, {FormatWholeNumber(rest), FormatWholeNumber(shown)})};
}

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

} // namespace

std::string LabelNames::Of(int label) const
{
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
        break;
    }
    return texts.walkPhase;
}

void ReplaySteps(const Problem& P, const SolveRun& run, int steps,
                 const std::function<void(const Tableau& t, int stepsDone)>& visit)
{
    ReplaySteps(P, run.outcome, run.trace, steps, visit);
}

std::vector<std::string> StepsLines(const EditionTexts& texts, const Problem& P, const SolveRun& run,
                                    const LabelNames& names, int digits)
{
    const ExchangeRecord& rule = run.trace.rule;
    const int shown = ShownSteps(run.trace);
    std::vector<std::string> lines = SplitLines(texts.pivotNote);
    lines.push_back("");
    if (rule.Total() == 0)
        lines = {std::string(texts.noSteps), ""};
    ReplaySteps(P, run, shown, [&](const Tableau& t, int done) {
        lines.push_back(done == 0 ? std::string(texts.startingTableau)
                                  : StepHeading(texts, rule.first[done - 1], done, names));
        const PivotMark next = done < shown ? PivotMark{rule.first[done].row, rule.first[done].column} : PivotMark{};
        Append(lines, TableauLines(t, names, P.Sigma(), digits, next));
        lines.push_back("");
    });
    Append(lines, LeftOutLines(texts, run.trace, shown));
    Append(lines, EndingLines(texts, run.trace));
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

} // namespace pivora
