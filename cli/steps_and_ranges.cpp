/*
 * Translates a finished run from the solver's rows and variables back to the model's: it names
 * them, computes sensitivity ranges for the first solution's basis, and writes steps and ranges as
 * JSON. The maps in SolverForm drive it, telling for each column and row which solver variables
 * and rows stand for it. Maps count from 0 while basis labels count from 1, hence the repeated +
 * 1. ModelRanges handles the rows first, because the reduced cost of a fixed column is worked out
 * from the row prices already in the report.
 */
#include "cli/steps_and_ranges.h"

#include "cli/json_report.h"

namespace pivora {
namespace {

Extended ValueOf(const FileNumber& v)
{
    return v.value;
}

// Which solver row stands for a model row's right-hand side, and the value
// of that side.
struct RowSideChoice {
    // Counts from 0 like the maps; -1 means the model row has no solver row.
    int solverRow = -1;
    Extended rhs = 0;
};

// With one side present that side is taken; with both, the smaller slack wins and a tie goes to
// the upper side. For a row from 2 to 10 whose slacks are 7 and 1, the upper side and right-hand
// side 10 are chosen. With neither side the result has solverRow -1, so callers must skip such
// rows first.
RowSideChoice ChosenSide(const ModelRow& row, const RowMap& map, const BasisRanges& basis)
{
    const RowSideChoice lower{map.lowerRow, map.lowerRow >= 0 ? SideValue<Extended>(row.lower, ValueOf) : 0};
    const RowSideChoice upper{map.upperRow, map.upperRow >= 0 ? SideValue<Extended>(row.upper, ValueOf) : 0};
    if (map.upperRow < 0)
        return lower;
    if (map.lowerRow < 0)
        return upper;
    const Extended lowerSlack = basis.SlackValue(map.lowerRow + 1);
    const Extended upperSlack = basis.SlackValue(map.upperRow + 1);
    return upperSlack <= lowerSlack ? upper : lower;
}

} // namespace

std::vector<Weighted> CostMove(const ColumnMap& map)
{
    switch (map.form) {
    case ColumnForm::Shifted:
        return {{map.z + 1, 1}};
    case ColumnForm::Mirrored:
        // The variable runs down from the upper bound, so a column cost of 5 is a cost of -5 on
        // it.
        return {{map.z + 1, -1}};
    case ColumnForm::Split:
        // The column is the difference of two variables, so a cost of 5 puts 5 on the first and -5
        // on the second, and both have to move together.
        return {{map.z + 1, 1}, {map.zMinus + 1, -1}};
    case ColumnForm::Fixed:
        break;
    }
    return {};
}

namespace {

// The objective's change per unit increase of the column: of its solver
// variable where that is not basic, of its upper bound where the column
// rests on it; for a fixed column its cost less what its rows' prices take.
Extended ColumnReducedCost(const LpModel& model, const SolverForm& form, size_t j, const BasisRanges& basis,
                           const std::vector<RowRanges>& rows, const std::vector<size_t>& rowOf)
{
    const ColumnMap& map = form.columns[j];
    switch (map.form) {
    case ColumnForm::Shifted:
        // A nonzero reduced cost answers directly. A zero may mean that the column sits on its
        // upper bound, where the price is carried by the bound's own row, so that row's slope is
        // used if there is one.
        if (basis.ReducedCost(map.z + 1) != 0 || map.boundRow < 0)
            return basis.ReducedCost(map.z + 1);
        return basis.RhsRange({{map.boundRow + 1, 1}}).slope;
    case ColumnForm::Mirrored:
        // Raising the column lowers its variable, which turns the sign.
        return -basis.ReducedCost(map.z + 1);
    case ColumnForm::Split:
        return basis.ReducedCost(map.z + 1);
    case ColumnForm::Fixed:
        break;
    }
    Extended cost = model.columns[j].cost.value;
    // No solver variable exists to ask, so the price is summed by hand: cost 7 with coefficient 3
    // in a row priced at 2 leaves 7 - 6 = 1.
    for (size_t r = 0; r < model.rows.size(); ++r) {
        // Rows left out of the report hold size_t(-1) in rowOf, which is larger than any index and
        // is skipped here.
        if (rowOf[r] >= rows.size())
            continue;
        for (const auto& [column, coefficient] : model.rows[r].entries) {
            if (size_t(column) == j)
                cost -= rows[rowOf[r]].shadowPrice * coefficient.value;
        }
    }
    return cost;
}

std::string PhaseWord(RunPhase phase)
{
    switch (phase) {
    case EqualityPhase:
        return "equality";
    case Phase1:
        return "phase 1";
    case Phase2:
        return "phase 2";
    case Walk:
    case RunPhaseCount:
        break;
    }
    return "walk";
}

std::string ReachedBy(const Trace& trace)
{
    switch (trace.endedBy) {
    case EndingStep::Bases:
        return "bases";
    case EndingStep::OptimalBasis:
        return "optimal basis";
    case EndingStep::Proposal:
    // Both endings share one wording, so the JSON does not tell them apart.
    case EndingStep::Repair:
        return "stable method";
    case EndingStep::HigherPrecision:
        return "stable method in higher precision";
    case EndingStep::Exact:
        return "exact method";
    case EndingStep::Check:
    case EndingStep::RuleAlone:
    case EndingStep::Stopped:
        break;
    }
    return "steps";
}

std::string NumberOrNull(const std::optional<Extended>& v)
{
    // An end without a limit becomes null, which keeps it distinct from a limit of 0.
    return v ? JsonNumber(*v) : "null";
}

} // namespace

LabelNames SolverNames(const LpModel& model, const SolverForm& form)
{
    LabelNames names;
    names.variables.resize(size_t(form.records.n));
    names.slacks.resize(size_t(form.records.m));
    for (size_t j = 0; j < form.columns.size(); ++j) {
        const ColumnMap& map = form.columns[j];
        const std::string name = model.columnName(j);
        switch (map.form) {
        case ColumnForm::Shifted:
            names.variables[size_t(map.z)] = name;
            break;
        case ColumnForm::Mirrored:
            names.variables[size_t(map.z)] = name + "~";
            break;
        case ColumnForm::Split:
            names.variables[size_t(map.z)] = name + "+";
            names.variables[size_t(map.zMinus)] = name + "-";
            break;
        case ColumnForm::Fixed:
            break;
        }
        // Outside the switch because the bound row is recorded apart from the column's form.
        if (map.boundRow >= 0)
            names.slacks[size_t(map.boundRow)] = name + "<=";
    }
    for (size_t r = 0; r < form.rows.size(); ++r) {
        const RowMap& map = form.rows[r];
        const bool ranged = map.lowerRow >= 0 && map.upperRow >= 0;
        if (map.lowerRow >= 0)
            names.slacks[size_t(map.lowerRow)] = model.rowName(r) + (ranged ? ">=" : "");
        if (map.upperRow >= 0)
            names.slacks[size_t(map.upperRow)] = model.rowName(r) + (ranged ? "<=" : "");
    }
    return names;
}

std::optional<RangesReport> ModelRanges(const LpModel& model, const SolverForm& form, const SolveRun& run,
                                        const ModelSolution<Extended>& first)
{
    if (run.outcome.NSol < 1)
        return std::nullopt;
    const Problem P(form.records.P, form.records.m, form.records.n);
    const BasisRanges basis(P, run.outcome.certificate.solutionBasis[0]);
    // A basis that BasisRanges cannot use gives the same empty result as a run without an optimum,
    // and RangesJson writes null for it.
    if (!basis.Valid())
        return std::nullopt;
    const Extended z = run.outcome.S[0][0];
    RangesReport report;
    // Maps model rows to report rows, which differ once a row without a solver row is left out.
    // size_t(-1) marks those.
    std::vector<size_t> rowOf(model.rows.size(), size_t(-1));
    for (size_t r = 0; r < model.rows.size(); ++r) {
        const RowMap& map = form.rows[r];
        if (map.lowerRow < 0 && map.upperRow < 0)
            continue;
        const RowSideChoice side = ChosenSide(model.rows[r], map, basis);
        RowRanges row;
        row.name = model.rowName(r);
        row.rhs = side.rhs;
        // Recovers the row's activity from the chosen side and its slack. With right-hand side 10
        // and slack 4, a Side of 1 gives 6 and a Side of -1 gives 14.
        row.activity = side.rhs - P.Side(side.solverRow) * basis.SlackValue(side.solverRow + 1);
        const Range range = basis.RhsRange({{side.solverRow + 1, 1}});
        row.shadowPrice = range.slope;
        // The objective changes by the shadow price per unit of right-hand side, so the slope is
        // the rate for both ends.
        row.lower = EndAt(range.lower, row.rhs, z, range.slope);
        row.upper = EndAt(range.upper, row.rhs, z, range.slope);
        rowOf[r] = report.rows.size();
        report.rows.push_back(row);
    }
    for (size_t j = 0; j < model.columns.size(); ++j) {
        ColumnRanges column;
        column.name = model.columnName(j);
        column.value = first.columns[j].value;
        column.cost = model.columns[j].cost.value;
        column.reducedCost = ColumnReducedCost(model, form, j, basis, report.rows, rowOf);
        const std::vector<Weighted> move = CostMove(form.columns[j]);
        // A fixed column moves no solver variable, so its two ends stay at their defaults.
        if (!move.empty()) {
            const Range range = basis.CostRange(move);
            // Here the rate is the column's value: one more unit of cost changes the objective by
            // that amount.
            column.lower = EndAt(range.lower, column.cost, z, column.value);
            column.upper = EndAt(range.upper, column.cost, z, column.value);
        }
        report.columns.push_back(column);
    }
    return report;
}

std::string StepsJson(const SolveRun& run, const LabelNames& names)
{
    const ExchangeRecord& rule = run.trace.rule;
    // May be less than the number of steps kept. With 50 steps in total, 40 kept and 35 shown, the
    // output says 15 not shown and guarded true.
    const int shown = ShownSteps(run.trace);
    std::string out = ", \"steps\": [";
    for (int k = 0; k < shown; ++k) {
        const ExchangeStep& step = rule.first[k];
        out += std::string(k > 0 ? ", " : "") + "{\"phase\": " + JsonString(PhaseWord(step.phase)) +
            ", \"row\": " + std::to_string(step.row) + ", \"column\": " + std::to_string(step.column) +
            ", \"entering\": " + JsonString(names.Of(step.entering)) +
            ", \"leaving\": " + JsonString(names.Of(step.leaving)) + "}";
    }
    out += "], \"steps_not_shown\": " + std::to_string(rule.Total() - shown);
    out += ", \"steps_guarded\": " + std::string(shown < rule.kept ? "true" : "false");
    return out + ", \"outcome_reached_by\": " + JsonString(ReachedBy(run.trace));
}

std::string RangesJson(const std::optional<RangesReport>& ranges)
{
    if (!ranges)
        return ", \"ranges\": null";
    std::string columns;
    for (const ColumnRanges& c : ranges->columns) {
        columns += std::string(columns.empty() ? "" : ", ") + JsonString(c.name) +
            ": {\"cost_lower\": " + NumberOrNull(c.lower.limit) + ", \"cost_upper\": " + NumberOrNull(c.upper.limit) +
            "}";
    }
    std::string rows;
    for (const RowRanges& r : ranges->rows) {
        rows += std::string(rows.empty() ? "" : ", ") + JsonString(r.name) +
            ": {\"rhs_lower\": " + NumberOrNull(r.lower.limit) + ", \"rhs_upper\": " + NumberOrNull(r.upper.limit) +
            "}";
    }
    return ", \"ranges\": {\"columns\": {" + columns + "}, \"rows\": {" + rows + "}}";
}

} // namespace pivora
