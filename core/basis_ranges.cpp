/*
 * Works out how far a cost or a right-hand side can move before one basis stops being optimal or
 * feasible, and sets the results out as two tables. The constructor rebuilds the basis's tableau,
 * and the queries read it, so they mean something only once Valid() has answered true. CostRange
 * and RhsRange first gather how fast each entry changes per unit of the move, then let Limits
 * narrow the move entry by entry. WindowRanges asks for one figure at a time and RangesLines turns
 * the report into text.
 */
#include "core/basis_ranges.h"

#include "core/number_text.h"
#include "core/text_table.h"
#include "solver/floating_point.h"
#include "solver/replay.h"

#include <cmath>

namespace pivora {
namespace {

// Limits on the change d from rows that must keep value + d * rate on one
// side of 0: at least 0 (`atLeast`) or at most 0.
struct Limits {
    std::optional<Extended> lower;
    std::optional<Extended> upper;

    // The entry reaches 0 at d = -value / rate, which becomes a lower or an upper limit by the
    // sign of the rate and the side to keep. With value 6, rate -2 and atLeast, the limit is 3 and
    // caps d from above, since 6 - 2 * 3 = 0.
    void Keep(Extended value, Extended rate, bool atLeast)
    {
        // An entry that does not move sets no limit, and dividing by its rate would fail.
        if (rate == 0)
            return;
        const Extended limit = -value / rate;
        if ((rate > 0) == atLeast) {
            // Several entries may limit the same end; the tightest wins, here the largest and for
            // the upper end the smallest.
            lower = lower ? std::max(*lower, limit) : limit;
        } else {
            upper = upper ? std::min(*upper, limit) : limit;
        }
    }

    // Allows no move at all, whatever limits were gathered before.
    void Freeze()
    {
        lower = 0;
        upper = 0;
    }
};

std::string LimitText(const std::optional<Extended>& value, bool lower, int digits)
{
    // A missing limit means the figure may move without end, so the text depends on which end is
    // asked for.
    if (!value)
        return lower ? "-inf" : "+inf";
    return FormatNumber(*value, digits, '.');
}

std::string ObjectiveText(const std::optional<Extended>& value, int digits)
{
    return value ? FormatNumber(*value, digits, '.') : "-";
}

} // namespace

BasisRanges::BasisRanges(const Problem& P, const BasisLabels& basis) : P_(P), t_(std::make_unique<Tableau>())
{
    valid_ = TableauOfBasis(P, basis, *t_, equalityOfColumn_);
}

// Labels are j for variable j and -i for the slack of constraint i; the answer is negative when
// the label is not basic.
int BasisRanges::RowOf(int label) const
{
    return BasicRow(*t_, label);
}

int BasisRanges::ColumnOf(int label) const
{
    return NonBasicColumn(*t_, equalityOfColumn_, label);
}

Extended BasisRanges::ValueOf(int label) const
{
    // A variable outside the basis is 0; a basic one has its value in column n of its row.
    const int r = RowOf(label);
    return r >= 0 ? t_->T[r][t_->n] : 0;
}

Extended BasisRanges::ReducedCost(int j) const
{
    // A basic variable skips the column search and gets 0. Otherwise Sigma() turns the entry of
    // the maximising objective row back into the problem's own sense.
    const int s = RowOf(j) >= 0 ? -1 : ColumnOf(j);
    return s >= 0 ? P_.Sigma() * t_->T[t_->m][s] : 0;
}

// A cost moved by d changes the objective row (in maximising form) by
// sigma * d times the variable's row, or its own entry where it is not basic.
// The basis stays optimal while no column that may enter gets a positive
// entry.
Range BasisRanges::CostRange(const std::vector<Weighted>& costs) const
{
    const FlagsScope flags;
    const Tableau& t = *t_;
    // Holds the change per unit for each column, and in entry n that of the objective value.
    Extended change[TableauSize] = {};
    for (const Weighted& cost : costs) {
        const int r = RowOf(cost.index);
        if (r >= 0) {
            // Running up to and including n also adds weight times the variable's value, which is
            // the objective's slope: a basic variable at 4 with weight 1 gives 4.
            for (int k = 0; k <= t.n; ++k)
                change[k] += cost.weight * t.T[r][k];
        } else if (const int s = ColumnOf(cost.index); s >= 0) {
            // Only the variable's own column moves. The slope gains nothing, because the variable
            // is 0.
            change[s] += cost.weight;
        }
    }
    Limits limits;
    for (int k = 0; k < t.n; ++k) {
        // Columns that may not enter cannot spoil optimality, so they set no limit. With Sigma()
        // 1, an entry of -3 and a change of 1, the cost may rise by 3 and fall without end.
        if (t.IsEligible(k))
            limits.Keep(t.T[t.m][k], P_.Sigma() * change[k], false);
    }
    // The slope needs no Sigma(): it is a weighted sum of variable values, already in the
    // problem's own sense.
    return {limits.lower, limits.upper, change[t.n]};
}

// A right-hand side moved by d moves the slack of its constraint by
// side * d: where the slack is basic, its own value; where it is not, every
// basic variable by minus its column's entry. The basis stays feasible while
// no basic variable turns negative, and an equality's slack that is basic
// stays 0.
Range BasisRanges::RhsRange(const std::vector<Weighted>& sides) const
{
    const FlagsScope flags;
    const Tableau& t = *t_;
    Extended change[TableauSize] = {};
    for (const Weighted& side : sides) {
        // Constraint indices count from 1 in Weighted but from 0 in the problem.
        const Extended shift = P_.Side(side.index - 1) * side.weight;
        const int r = RowOf(-side.index);
        if (r >= 0) {
            change[r] += shift;
        } else if (const int s = ColumnOf(-side.index); s >= 0) {
            // Row m is included so that change[m] collects the objective's change; with a basic
            // slack it stays 0, and so does the shadow price.
            for (int k = 0; k <= t.m; ++k)
                change[k] -= shift * t.T[k][s];
        }
    }
    Limits limits;
    bool frozen = false;
    for (int k = 0; k < t.m; ++k) {
        const int label = int(t.RowLabel(k));
        // A slack label -i becomes the constraint index i - 1. This slack may move neither up nor
        // down, which a one-sided limit cannot express, so a change in it rules out the whole
        // move.
        if (label < 0 && P_.IsEquality(-label - 1)) {
            frozen = frozen || change[k] != 0;
        } else {
            limits.Keep(t.T[k][t.n], change[k], true);
        }
    }
    if (frozen)
        limits.Freeze();
    return {limits.lower, limits.upper, P_.Sigma() * change[t.m]};
}

// The objective is linear within the range: a figure at 5 moved by -2, with objective 20 and slope
// 3, ends at 3 with objective 14.
RangeEnd EndAt(std::optional<Extended> change, Extended at, Extended objective, Extended slope)
{
    if (!change)
        return {};
    return {at + *change, objective + *change * slope};
}

std::optional<RangesReport> WindowRanges(const EditionTexts& texts, const SolveRecords& records)
{
    if (records.NSol < 1 || !records.run)
        return std::nullopt;
    const Problem P(records.P, records.m, records.n);
    // Ranges are taken at the first solution's basis, which exists because NSol is at least 1
    // here.
    const BasisRanges basis(P, records.run->outcome.certificate.solutionBasis[0]);
    if (!basis.Valid())
        return std::nullopt;
    const Extended z = records.S[0][0];
    RangesReport report;
    for (int j = 1; j <= P.n(); ++j) {
        ColumnRanges column;
        column.name = std::string(texts.variableLetter) + FormatWholeNumber(j);
        column.value = basis.VariableValue(j);
        column.reducedCost = basis.ReducedCost(j);
        column.cost = P[P.m()][j - 1];
        // With a single figure at weight 1 the change d is the move of the cost itself, so EndAt
        // can add it directly.
        const Range range = basis.CostRange({{j, 1}});
        column.lower = EndAt(range.lower, column.cost, z, range.slope);
        column.upper = EndAt(range.upper, column.cost, z, range.slope);
        report.columns.push_back(column);
    }
    for (int i = 1; i <= P.m(); ++i) {
        RowRanges row;
        row.name = std::string(texts.slackLetter) + FormatWholeNumber(i);
        row.rhs = P[i - 1][P.n()];
        // The slack is side * (rhs - activity), solved here for the activity: with rhs 10 and
        // slack 3 it is 7 for side 1 and 13 for side -1.
        row.activity = row.rhs - P.Side(i - 1) * basis.SlackValue(i);
        const Range range = basis.RhsRange({{i, 1}});
        row.shadowPrice = range.slope;
        row.lower = EndAt(range.lower, row.rhs, z, range.slope);
        row.upper = EndAt(range.upper, row.rhs, z, range.slope);
        report.rows.push_back(row);
    }
    return report;
}

std::vector<std::string> RangesLines(const EditionTexts& texts, const std::optional<RangesReport>& report, int digits)
{
    if (!report)
        return {std::string(texts.noRanges)};
    auto number = [digits](Extended v) { return FormatNumber(v, digits, '.'); };
    std::vector<TextRow> columns{
        {std::string(texts.variableColumn), std::string(texts.valueColumn), std::string(texts.reducedCostColumn),
         std::string(texts.costColumn), std::string(texts.lowestColumn), std::string(texts.highestColumn),
         std::string(texts.objectiveAtLowestColumn), std::string(texts.objectiveAtHighestColumn)}};
    for (const ColumnRanges& c : report->columns) {
        columns.push_back({c.name, number(c.value), number(c.reducedCost), number(c.cost),
                           LimitText(c.lower.limit, true, digits), LimitText(c.upper.limit, false, digits),
                           ObjectiveText(c.lower.objective, digits), ObjectiveText(c.upper.objective, digits)});
    }
    std::vector<TextRow> rows{
        {std::string(texts.constraintColumn), std::string(texts.activityColumn), std::string(texts.shadowPriceColumn),
         std::string(texts.rhsColumn), std::string(texts.lowestColumn), std::string(texts.highestColumn),
         std::string(texts.objectiveAtLowestColumn), std::string(texts.objectiveAtHighestColumn)}};
    for (const RowRanges& r : report->rows) {
        rows.push_back({r.name, number(r.activity), number(r.shadowPrice), number(r.rhs),
                        LimitText(r.lower.limit, true, digits), LimitText(r.upper.limit, false, digits),
                        ObjectiveText(r.lower.objective, digits), ObjectiveText(r.upper.objective, digits)});
    }
    // The note may span several lines; blank lines then set the two tables apart, and each table
    // is aligned on its own.
    std::vector<std::string> lines = SplitLines(texts.rangesNote);
    lines.push_back("");
    for (const std::string& line : AlignedLines(columns, 2))
        lines.push_back(line);
    lines.push_back("");
    for (const std::string& line : AlignedLines(rows, 2))
        lines.push_back(line);
    return lines;
}

} // namespace pivora
