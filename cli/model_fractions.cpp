/*
 * Writes a model's report, exchange steps and ranges with exact fractions in place of rounded
 * decimals. The report and the ranges start from the bases recorded in the outcome and compute
 * their figures again, while the steps are delegated to the shared sheet builder. A Fractions
 * object formats the numbers of the report or of the ranges and remembers whether one became a
 * decimal. The note above the tables depends on that memory, so the tables are always built first
 * and the lines put in order afterwards.
 */
#include "cli/model_fractions.h"

#include "cli/exact_ranges.h"
#include "cli/exact_solution.h"
#include "cli/model_report.h"
#include "cli/steps_and_ranges.h"
#include "core/fraction_steps.h"
#include "core/fraction_text.h"
#include "core/fraction_texts.h"
#include "core/number_text.h"
#include "core/text_table.h"

namespace pivora {
namespace {

// Fractions as text, noting whether any was too long.
class Fractions {
public:
    explicit Fractions(int digits) : digits_(digits) {}

    // Formatting changes state: one decimal sets the mark, and later fractions leave it set.
    std::string operator()(const mpq_class& q)
    {
        const FractionText f = FractionOf(q, digits_);
        marked = marked || f.decimal;
        return f.text;
    }
    // none stands in for a value that does not exist, such as a limit at infinity, and does not
    // touch the mark.
    std::string operator()(const std::optional<mpq_class>& q, const char* none)
    {
        return q ? (*this)(*q) : std::string(none);
    }

    // The lines above a table of fractions: where they come from, and the
    // mark's meaning where it shows.
    std::vector<std::string> Note(Edition edition, std::string_view from) const
    {
        std::vector<std::string> note{std::string(from)};
        if (marked)
            note.push_back(Filled(FractionTextsOf(edition).decimalLegend, {std::string(DecimalMark)}));
        return note;
    }

    // Covers all numbers formatted so far, so Note tells the whole truth only after the last of
    // them.
    bool marked = false;

private:
    int digits_;
};

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

} // namespace

std::vector<std::string> FractionReportOf(Edition edition, const LpModel& model, const SolverForm& form,
                                          const Outcome& outcome, bool details, int digits)
{
    const EditionTexts& texts = TextsOf(edition);
    // Without an optimum there is no solution basis to read, so the report is made from the
    // verdict alone, with no fractions and no note.
    if (outcome.NSol < 1)
        return ReportLines(texts, ModelReportContent<mpq_class>(model, outcome.NSol, "", {}, Fractions(digits)),
                           details);
    std::vector<ModelSolution<mpq_class>> solutions;
    std::vector<std::string> notProven;
    std::string optimum;
    Fractions fraction(digits);
    for (int k = 0; k < outcome.NSol; ++k) {
        const ExactSolution exact = SolveBasisExactly(model, form, outcome.certificate.solutionBasis[k]);
        // The objective is taken from the first solution only, as the report shows one optimum for
        // all of them.
        if (k == 0)
            optimum = fraction(exact.objective);
        // An unproven solution stays in the report; a line above names it by its number, counted
        // from 1.
        if (!exact.proven)
            notProven.push_back(Filled(FractionTextsOf(edition).notFeasibleAsTyped, {FormatWholeNumber(k + 1)}));
        solutions.push_back(exact.solution);
    }
    // ModelReportContent takes its formatter by value. std::ref makes it write through this
    // object, since a mark set in a copy would be lost to the Note call below.
    const std::vector<std::string> report =
        ReportLines(texts, ModelReportContent(model, outcome.NSol, optimum, solutions, std::ref(fraction)), details);
    std::vector<std::string> lines = fraction.Note(edition, FractionTextsOf(edition).reportInFractions);
    Append(lines, notProven);
    lines.push_back("");
    Append(lines, report);
    return lines;
}

std::vector<std::string> FractionStepsOf(Edition edition, const LpModel& model, const SolverForm& form,
                                         const SolveRun& run, int digits)
{
    const Problem P(form.records.P, form.records.m, form.records.n);
    return SheetLines(FractionStepsSheet(TextsOf(edition), FractionTextsOf(edition), P, RationalFormOf(model, form),
                                         run, SolverNames(model, form), digits));
}

std::vector<std::string> FractionRangesOf(Edition edition, const LpModel& model, const SolverForm& form,
                                          const Outcome& outcome, int digits)
{
    const EditionTexts& texts = TextsOf(edition);
    if (outcome.NSol < 1)
        return {std::string(texts.noRanges)};
    // The ranges rest on the first solution's basis; if they cannot be proven for the decimals,
    // one line says so and no table follows.
    const std::optional<ExactRanges> ranges = ProveRanges(model, form, outcome.certificate.solutionBasis[0]);
    if (!ranges)
        return {std::string(texts.rangesNotProven)};
    Fractions fraction(digits);
    const auto table = [&](std::string_view nameHeader, std::string_view atHeader,
                           const std::vector<ExactRange>& entries) {
        std::vector<TextRow> rows{{std::string(nameHeader), std::string(atHeader), std::string(texts.lowestColumn),
                                   std::string(texts.highestColumn), std::string(texts.objectiveAtLowestColumn),
                                   std::string(texts.objectiveAtHighestColumn)}};
        for (const ExactRange& e : entries) {
            // A missing limit is written as infinity on its side, and a missing objective at an
            // end as "-".
            rows.push_back({e.name, fraction(e.at), fraction(e.lower.limit, "-inf"), fraction(e.upper.limit, "+inf"),
                            fraction(e.lower.objective, "-"), fraction(e.upper.objective, "-")});
        }
        return AlignedLines(rows, 2);
    };
    // Both tables are formatted before Note is asked, although the note stands above them in the
    // output.
    const std::vector<std::string> columns = table(texts.variableColumn, texts.costColumn, ranges->columns);
    const std::vector<std::string> rows = table(texts.constraintColumn, texts.rhsColumn, ranges->rows);
    std::vector<std::string> lines = SplitLines(texts.rangesNote);
    Append(lines, fraction.Note(edition, FractionTextsOf(edition).rangesInFractions));
    lines.push_back("");
    Append(lines, columns);
    lines.push_back("");
    Append(lines, rows);
    return lines;
}

} // namespace pivora
