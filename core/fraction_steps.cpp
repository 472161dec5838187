/*
 * Replays the run's recorded exchanges on an exact tableau while the shared sheet builder asks for
 * the cells of one table after another. The replay has two ways to stop: past the deadline the
 * remaining tables use the run's decimals, and at a pivot that is exactly 0 the sheet is dropped
 * for one table of the final basis. That single table is also used when the steps are not all the
 * rule's own. If even the final basis cannot be reached, the decimal sheet is returned with a
 * note.
 */
#include "core/fraction_steps.h"

#include "core/fraction_text.h"
#include "core/integer_tableau.h"
#include "core/number_text.h"
#include "core/text_table.h"

namespace pivora {
namespace {

using Clock = std::chrono::steady_clock;

// The entries of the exact tableau as it stands when the writer is called.
CellWriter FractionCells(const IntegerTableau& x, int digits, bool& marked)
{
    // Holds references to the tableau and the flag, so the cells must be written before the
    // tableau's next pivot and while both still exist.
    return [&x, digits, &marked](int i, int j) {
        const FractionText f = FractionOf(x.Value(i, j), digits);
        marked = marked || f.decimal;
        return f.text;
    };
}

void AddLegend(std::vector<std::string>& note, const FractionTexts& texts, bool marked)
{
    if (marked)
        note.push_back(Filled(texts.decimalLegend, {std::string(DecimalMark)}));
}

// The final basis as the run left it, its rows and columns in the run's
// order, in place of steps the fractions cannot follow.
StepsSheet FinalBasisSheet(const EditionTexts& texts, const FractionTexts& fractionTexts, const Problem& P,
                           const RationalProblem& exact, const SolveRun& run, const LabelNames& names, int digits,
                           const std::string& reason, Clock::time_point deadline)
{
    // Built first because it is needed either way: whole if the exact basis cannot be reached,
    // otherwise for its closing.
    StepsSheet decimals = StepsSheetOf(texts, P, run, names, DecimalCells(digits));
    const Certificate& certificate = run.outcome.certificate;
    const BasisLabels& basis = certificate.finalBasis;
    IntegerTableau x(exact);
    if (!MoveToRecordedBasis(x, basis, certificate.equalityOfColumn, deadline)) {
        decimals.note.insert(decimals.note.begin(), std::string(fractionTexts.noFractions));
        return decimals;
    }
    StepsSheet sheet;
    sheet.note = {reason};
    bool marked = false;
    // The cells are read by position, so the labels fit only while the exact tableau has its rows
    // and columns in the recorded order. Writing the table sets marked, which is why the legend is
    // added after it.
    sheet.blocks.push_back({std::string(fractionTexts.finalBasisHeading),
                            TableOf(std::vector<int>(basis.rowLabel, basis.rowLabel + P.m()),
                                    std::vector<int>(basis.columnLabel, basis.columnLabel + P.n()), names, P.Sigma(),
                                    FractionCells(x, digits, marked))});
    AddLegend(sheet.note, fractionTexts, marked);
    sheet.closing = decimals.closing;
    return sheet;
}

} // namespace

bool StepsAreTheRules(const Trace& trace)
{
    // A guard that fired in either phase rules the steps out, whichever step ended the run.
    if (trace.guardFired[Phase1] || trace.guardFired[Phase2])
        return false;
    return trace.endedBy == EndingStep::RuleAlone || trace.endedBy == EndingStep::Check ||
        trace.endedBy == EndingStep::Bases;
}

StepsSheet FractionStepsSheet(const EditionTexts& texts, const FractionTexts& fractionTexts, const Problem& P,
                              const RationalProblem& exact, const SolveRun& run, const LabelNames& names, int digits,
                              Clock::duration budget)
{
    // A fixed point in time, passed on to the final basis too: falling back gets what is left of
    // the budget, not a new one.
    const Clock::time_point deadline = Clock::now() + budget;
    if (!StepsAreTheRules(run.trace)) {
        return FinalBasisSheet(texts, fractionTexts, P, exact, run, names, digits,
                               std::string(fractionTexts.finalBasisOnly), deadline);
    }
    const ExchangeRecord& rule = run.trace.rule;
    const TableauCells decimals = DecimalCells(digits);
    IntegerTableau x(exact);
    bool marked = false;
    int pivotZeroAt = 0;  // the step whose exact pivot is 0
    int decimalsFrom = 0; // the first step past the deadline
    StepsSheet sheet = StepsSheetOf(texts, P, run, names, [&](const Tableau& t, int done) {
        // The table after done exchanges needs exactly one more pivot than the table before it, so
        // the tables must be asked for in order, once each: done = 3 makes the step at index 2,
        // and done = 0 makes none. Once either stop is set, the exact tableau is not moved again.
        if (done > 0 && pivotZeroAt == 0 && decimalsFrom == 0) {
            const ExchangeStep& step = rule.first[done - 1];
            if (Clock::now() > deadline)
                decimalsFrom = done;
            else if (!x.Pivot(step.row, step.column))
                pivotZeroAt = done;
        }
        return pivotZeroAt > 0 || decimalsFrom > 0 ? decimals(t, done) : FractionCells(x, digits, marked);
    });
    if (pivotZeroAt > 0) {
        return FinalBasisSheet(texts, fractionTexts, P, exact, run, names, digits,
                               Filled(fractionTexts.pivotZeroExactly, {FormatWholeNumber(pivotZeroAt)}), deadline);
    }
    sheet.note.push_back(std::string(fractionTexts.stepsInFractions));
    AddLegend(sheet.note, fractionTexts, marked);
    // With decimalsFrom = 4 the tables up to step 3 keep their fractions and the note names step
    // 4.
    if (decimalsFrom > 0)
        sheet.note.push_back(Filled(fractionTexts.decimalsFromStep, {FormatWholeNumber(decimalsFrom)}));
    return sheet;
}

} // namespace pivora
