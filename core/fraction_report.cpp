/*
 * Writes the detailed report from exact tableaus. A single tableau moves from one solution's basis
 * to the next under one deadline, and each basis is read off before the next move overwrites it.
 * Variables and slacks become report items, while two flags collect whether a decimal was needed
 * and whether the basis fails the sign checks. The shared report layout then turns the items into
 * lines, placed below the notes those flags call for.
 */
#include "core/fraction_report.h"

#include "core/fraction_text.h"
#include "core/number_text.h"
#include "core/result_report.h"
#include "core/text_table.h"

namespace pivora {
namespace {

using Clock = std::chrono::steady_clock;

// A solution's quantity as the report reads it: a basic one its value, one
// that is not basic 0 with the size of its objective-row entry, an equality's
// slack 0 alone. A negative value or a positive entry is not proven.
ReportItem ExactItem(const RationalProblem& exact, const IntegerTableau& t, std::string name, int variable, int digits,
                     bool& marked, bool& notProven)
{
    const auto text = [&](const mpq_class& v) {
        const FractionText f = FractionOf(v, digits);
        marked = marked || f.decimal;
        return f.text;
    };
    ReportItem item{std::move(name), "0", ""};
    const bool equality = variable < 0 && exact.relation[size_t(-variable - 1)] == 0;
    if (const int r = t.RowOf(variable); r >= 0) {
        const mpq_class value = t.Value(r, t.n());
        // The flag only gathers: one bad quantity marks the whole solution, and later good ones do
        // not clear it.
        notProven = notProven || (value < 0 && !equality);
        item.value = text(value);
    } else if (const int s = t.ColumnOf(variable); s >= 0 && !equality) {
        notProven = notProven || t.Sign(t.m(), s) > 0;
        // An entry of 0 leaves the figure empty; an entry of -3/2 is written as its size, 3/2.
        if (t.Sign(t.m(), s) < 0)
            item.figure = text(-t.Value(t.m(), s));
    }
    return item;
}

} // namespace

// The clock starts here, not at the first call of Of, and the one budget covers all solutions
// together. The outcome is kept by reference and must outlive the object.
SolutionTableaus::SolutionTableaus(const RationalProblem& exact, const Outcome& outcome, Clock::duration budget)
    : outcome_(outcome), deadline_(Clock::now() + budget), tableau_(exact)
{
}

const IntegerTableau* SolutionTableaus::Of(int k)
{
    if (at_ < 0)
        return nullptr;
    // Solutions count from 1, so the starting 0 matches none and the first call always moves.
    // Asking for the same solution again costs no pivots. The pointer returned is the same each
    // time, so a move also changes what an earlier caller sees through it.
    if (at_ != k) {
        const Certificate& certificate = outcome_.certificate;
        if (!MoveToRecordedBasis(tableau_, certificate.solutionBasis[k - 1], certificate.equalityOfColumn, deadline_)) {
            at_ = -1;
            return nullptr;
        }
        at_ = k;
    }
    return &tableau_;
}

std::vector<std::string> FractionReportLines(const EditionTexts& texts, const FractionTexts& fractionTexts,
                                             const RationalProblem& exact, const Outcome& outcome, int digits,
                                             Clock::duration budget)
{
    ReportContent content;
    content.NSol = outcome.NSol;
    content.maximum = exact.maximize;
    if (outcome.NSol < 1)
        return ReportLines(texts, content, true);
    SolutionTableaus tableaus(exact, outcome, budget);
    bool marked = false;
    std::vector<std::string> notFeasible;
    for (int k = 1; k <= outcome.NSol; ++k) {
        const IntegerTableau* t = tableaus.Of(k);
        if (t == nullptr)
            return {std::string(fractionTexts.noFractions)};
        if (k == 1) {
            const FractionText optimum = FractionOf((exact.maximize ? 1 : -1) * t->Value(t->m(), t->n()), digits);
            // Assigned, not gathered, so it has to come before the first items are written.
            marked = optimum.decimal;
            content.optimum = optimum.text;
        }
        bool notProven = false;
        ReportSolution solution;
        for (int j = 1; j <= exact.n; ++j) {
            solution.variables.push_back(ExactItem(exact, *t, std::string(texts.variableLetter) + FormatWholeNumber(j),
                                                   j, digits, marked, notProven));
        }
        for (int i = 1; i <= exact.m; ++i) {
            solution.slacks.push_back(ExactItem(exact, *t, std::string(texts.slackLetter) + FormatWholeNumber(i), -i,
                                                digits, marked, notProven));
        }
        if (notProven)
            notFeasible.push_back(Filled(fractionTexts.notFeasibleAsTyped, {FormatWholeNumber(k)}));
        content.solutions.push_back(std::move(solution));
    }
    std::vector<std::string> lines{std::string(fractionTexts.reportInFractions)};
    if (marked)
        lines.push_back(Filled(fractionTexts.decimalLegend, {std::string(DecimalMark)}));
    lines.insert(lines.end(), notFeasible.begin(), notFeasible.end());
    lines.push_back("");
    for (const std::string& line : ReportLines(texts, content, true))
        lines.push_back(line);
    return lines;
}

} // namespace pivora
