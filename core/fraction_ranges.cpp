/*
 * Works out how far each cost and each right-hand side can move while solution 1's basis stays in
 * place, and what the optimum is at those ends. The exact tableau is first brought to that basis;
 * a read-only view then turns its entries into values, prices and limits in the problem's own
 * signs. Each limits call also hands back a slope, the optimum's change per unit moved. A
 * formatter writes the ends as text and remembers whether a decimal was needed, so the notes are
 * put together after both tables.
 */
#include "core/fraction_ranges.h"

#include "core/exact_limits.h"
#include "core/fraction_report.h"
#include "core/fraction_text.h"
#include "core/number_text.h"
#include "core/text_table.h"

#include <optional>

namespace pivora {
namespace {

// What the ranges read from the basis's tableau, in the problem's terms.
class ExactBasisView {
public:
    // Keeps references: the problem and the tableau must outlive the view, and moving the tableau
    // to another basis changes what the view reads.
    ExactBasisView(const RationalProblem& d, const IntegerTableau& t) : d_(d), t_(t) {}

    // The objective row is kept as for a maximum; the factor -1 gives a minimum's figures back in
    // its own sign.
    int Sigma() const { return d_.maximize ? 1 : -1; }
    // A slack is side * (right-hand side - activity), so it is not negative while its constraint
    // holds: activity 12 against a minimum of 10 gives -1 * (10 - 12) = 2.
    int Side(int i) const { return d_.relation[size_t(i - 1)] > 0 ? -1 : 1; }
    bool IsEqualitySlack(int variable) const { return variable < 0 && d_.relation[size_t(-variable - 1)] == 0; }

    mpq_class ValueOf(int variable) const
    {
        const int r = t_.RowOf(variable);
        return r >= 0 ? t_.Value(r, t_.n()) : mpq_class(0);
    }
    mpq_class Optimum() const { return Sigma() * t_.Value(t_.m(), t_.n()); }
    mpq_class ReducedCost(int j) const
    {
        // A basic variable has no column to read, and its reduced cost is 0.
        const int s = t_.RowOf(j) >= 0 ? -1 : t_.ColumnOf(j);
        return s >= 0 ? mpq_class(Sigma() * t_.Value(t_.m(), s)) : mpq_class(0);
    }

    // A cost moved by d: the objective row changes by sigma * d times the
    // variable's row, or its own entry where it is not basic.
    ExactLimits CostLimits(int j, mpq_class& slope) const
    {
        // One entry per column and one more for the value column, which becomes the slope: a basic
        // variable worth 3 gives slope 3, one outside the basis gives 0.
        Vector change(size_t(t_.n() + 1), 0);
        if (const int r = t_.RowOf(j); r >= 0) {
            for (int k = 0; k <= t_.n(); ++k)
                change[size_t(k)] = t_.Value(r, k);
        } else {
            change[size_t(t_.ColumnOf(j))] = 1;
        }
        ExactLimits limits;
        for (int k = 0; k < t_.n(); ++k) {
            // An equality's slack may not come back into the basis, so the sign of its objective
            // entry sets no limit.
            if (!IsEqualitySlack(t_.ColumnVariable(k)))
                limits.Keep(t_.Value(t_.m(), k), Sigma() * change[size_t(k)], false);
        }
        slope = change[size_t(t_.n())];
        return limits;
    }

    // A right-hand side moved by d moves its slack by side * d; a basic
    // equality's slack must stay 0.
    ExactLimits RhsLimits(int i, mpq_class& slope) const
    {
        Vector change(size_t(t_.m() + 1), 0);
        if (const int r = t_.RowOf(-i); r >= 0) {
            // A basic slack takes up the whole move itself; the objective's entry stays 0, and so
            // does the slope.
            change[size_t(r)] = Side(i);
        } else {
            // With the slack held at 0, a move of d acts like giving the old slack the value -side
            // * d, so each row changes by that times its entry in the slack's column. The loop
            // runs through row m to catch the objective's change as well.
            const int s = t_.ColumnOf(-i);
            for (int k = 0; k <= t_.m(); ++k)
                change[size_t(k)] = -Side(i) * t_.Value(k, s);
        }
        ExactLimits limits;
        bool frozen = false;
        for (int k = 0; k < t_.m(); ++k) {
            if (IsEqualitySlack(t_.RowVariable(k)))
                frozen = frozen || change[size_t(k)] != 0;
            else
                limits.Keep(t_.Value(k, t_.n()), change[size_t(k)], true);
        }
        // Two changes of 0 pin the range to the present right-hand side, whatever the other rows
        // would allow.
        if (frozen)
            limits = {mpq_class(0), mpq_class(0)};
        slope = Sigma() * change[size_t(t_.m())];
        return limits;
    }

private:
    const RationalProblem& d_;
    const IntegerTableau& t_;
};

class RangeTexts {
public:
    explicit RangeTexts(int digits) : digits_(digits) {}

    std::string Of(const mpq_class& v)
    {
        const FractionText f = FractionOf(v, digits_);
        marked = marked || f.decimal;
        return f.text;
    }
    // The two ends of a figure at `at`: the limits, then the objective at
    // each, "-inf", "+inf" and "-" where there is no limit.
    std::vector<std::string> Ends(const ExactLimits& limits, const mpq_class& at, const mpq_class& objective,
                                  const mpq_class& slope)
    {
        // The limits are changes, not positions: cost 3, a lower change of -1, no upper one,
        // objective 12 and slope 2 give "2", "+inf", "10" and "-".
        const auto limit = [&](const std::optional<mpq_class>& change, const char* none) {
            return change ? Of(at + *change) : std::string(none);
        };
        const auto objectiveAt = [&](const std::optional<mpq_class>& change) {
            return change ? Of(objective + *change * slope) : std::string("-");
        };
        return {limit(limits.lower, "-inf"), limit(limits.upper, "+inf"), objectiveAt(limits.lower),
                objectiveAt(limits.upper)};
    }

    bool marked = false;

private:
    int digits_;
};

TextRow Joined(TextRow row, const std::vector<std::string>& more)
{
    row.insert(row.end(), more.begin(), more.end());
    return row;
}

} // namespace

std::vector<std::string> FractionRangesLines(const EditionTexts& texts, const FractionTexts& fractionTexts,
                                             const RationalProblem& exact, const Outcome& outcome, int digits,
                                             std::chrono::steady_clock::duration budget)
{
    if (outcome.NSol < 1)
        return {std::string(texts.noRanges)};
    // Owns the tableau that t and basis refer to, so it has to live until both tables are filled.
    SolutionTableaus tableaus(exact, outcome, budget);
    const IntegerTableau* t = tableaus.Of(1);
    if (t == nullptr)
        return {std::string(fractionTexts.noFractions)};
    const ExactBasisView basis(exact, *t);
    const mpq_class z = basis.Optimum();
    RangeTexts text(digits);
    const TextRow endHeaders{std::string(texts.lowestColumn), std::string(texts.highestColumn),
                             std::string(texts.objectiveAtLowestColumn), std::string(texts.objectiveAtHighestColumn)};
    std::vector<TextRow> columns{Joined({std::string(texts.variableColumn), std::string(texts.valueColumn),
                                         std::string(texts.reducedCostColumn), std::string(texts.costColumn)},
                                        endHeaders)};
    for (int j = 1; j <= exact.n; ++j) {
        mpq_class slope;
        const ExactLimits limits = basis.CostLimits(j, slope);
        const mpq_class& cost = exact.c[size_t(j - 1)];
        columns.push_back(Joined({std::string(texts.variableLetter) + FormatWholeNumber(j), text.Of(basis.ValueOf(j)),
                                  text.Of(basis.ReducedCost(j)), text.Of(cost)},
                                 text.Ends(limits, cost, z, slope)));
    }
    std::vector<TextRow> rows{Joined({std::string(texts.constraintColumn), std::string(texts.activityColumn),
                                      std::string(texts.shadowPriceColumn), std::string(texts.rhsColumn)},
                                     endHeaders)};
    for (int i = 1; i <= exact.m; ++i) {
        mpq_class slope;
        const ExactLimits limits = basis.RhsLimits(i, slope);
        const mpq_class& rhs = exact.b[size_t(i - 1)];
        // The activity is the slack's formula turned round: right-hand side 10, side -1 and slack
        // 2 give 10 + 2 = 12. The slope serves as the shadow price.
        rows.push_back(Joined({std::string(texts.slackLetter) + FormatWholeNumber(i),
                               text.Of(rhs - basis.Side(i) * basis.ValueOf(-i)), text.Of(slope), text.Of(rhs)},
                              text.Ends(limits, rhs, z, slope)));
    }
    std::vector<std::string> lines = SplitLines(texts.rangesNote);
    lines.push_back(std::string(fractionTexts.rangesInFractions));
    // Read after both tables are written, since a cell of either may have set it.
    if (text.marked)
        lines.push_back(Filled(fractionTexts.decimalLegend, {std::string(DecimalMark)}));
    lines.push_back("");
    for (const std::string& line : AlignedLines(columns, 2))
        lines.push_back(line);
    lines.push_back("");
    for (const std::string& line : AlignedLines(rows, 2))
        lines.push_back(line);
    return lines;
}

} // namespace pivora
