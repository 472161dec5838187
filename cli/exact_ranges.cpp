/*
 * Works out, in fractions, how far each cost and each right-hand side can move alone while the
 * given basis stays optimal, and the objective at either end. ProveRanges goes on only if the
 * basis is proven and its matrix can be inverted. BasisOf then prepares the inverse, values and
 * prices, CostLimits or RhsLimits turns a move into signed changes, and EndAt turns those into a
 * limit and an objective. The result is printed as tables or as JSON.
 */
#include "cli/exact_ranges.h"

#include "cli/exact_solution.h"
#include "cli/json_report.h"
#include "cli/steps_and_ranges.h"
#include "core/exact_limits.h"
#include "core/text_table.h"
#include "solver/rational/basis_system.h"

namespace pivora {
namespace {

// `change` is signed, and while the basis holds the objective is linear in it. At 5 with objective
// 30 and slope 4, a change of -2 gives the limit 3 and the objective 22. No change means no limit,
// and both members stay empty.
ExactRangeEnd EndAt(const std::optional<mpq_class>& change, const mpq_class& at, const mpq_class& objective,
                    const mpq_class& slope)
{
    if (!change)
        return {};
    return {mpq_class(at + *change), mpq_class(objective + *change * slope)};
}

// The basis system and what its basis gives: the basic columns, the inverse,
// the basic values, the prices y (B^T y = basic prices) and the objective.
struct ExactBasis {
    BasisSystem s;
    std::vector<int> basic;
    std::vector<bool> isBasic;
    Matrix inverse;
    Vector xB;
    Vector y;

    // B^-1 A_q.
    Vector Column(int q) const
    {
        Vector column(size_t(s.m), 0);
        for (int i = 0; i < s.m; ++i) {
            for (int r = 0; r < s.m; ++r)
                column[size_t(i)] += inverse[size_t(i)][size_t(r)] * s.A[size_t(r)][size_t(q)];
        }
        return column;
    }
    bool Eligible(int q) const { return !isBasic[size_t(q)] && s.isVariable(q); }
    mpq_class Reduced(int q) const
    {
        mpq_class reduced = s.price[size_t(q)];
        for (int i = 0; i < s.m; ++i)
            reduced -= y[size_t(i)] * s.A[size_t(i)][size_t(q)];
        return reduced;
    }
    int RowOf(int q) const
    {
        for (int i = 0; i < s.m; ++i) {
            if (basic[size_t(i)] == q)
                return i;
        }
        return -1;
    }
};

std::optional<ExactBasis> BasisOf(const LpModel& model, const SolverForm& form, const BasisLabels& labels)
{
    ExactBasis b{SystemOf(RationalFormOf(model, form)), {}, {}, {}, {}, {}};
    const int m = b.s.m;
    const int n = b.s.n;
    b.isBasic.assign(size_t(n + m), false);
    Matrix B(static_cast<size_t>(m), Vector(static_cast<size_t>(m)));
    for (int i = 0; i < m; ++i) {
        b.basic.push_back(ColumnOfLabel(labels.rowLabel[i], i, n));
        b.isBasic[size_t(b.basic.back())] = true;
        // Column i of B holds the column basic in row i, the order that ties row i of the inverse
        // to basic[i].
        for (int r = 0; r < m; ++r)
            B[size_t(r)][size_t(i)] = b.s.A[size_t(r)][size_t(b.basic.back())];
    }
    std::optional<Matrix> inverse = Inverse(B);
    if (!inverse)
        return std::nullopt;
    b.inverse = std::move(*inverse);
    b.xB.assign(size_t(m), 0);
    b.y.assign(size_t(m), 0);
    // xB = B^-1 rhs runs along the inverse's rows and y = c_B B^-1 down its columns, so one pass
    // fills both.
    for (int i = 0; i < m; ++i) {
        for (int r = 0; r < m; ++r) {
            b.xB[size_t(i)] += b.inverse[size_t(i)][size_t(r)] * b.s.rhs[size_t(r)];
            b.y[size_t(r)] += b.s.price[size_t(b.basic[size_t(i)])] * b.inverse[size_t(i)][size_t(r)];
        }
    }
    return b;
}

// A cost move: the basic prices' change gives u (u = B^-T dprice_B); each
// eligible column's reduced cost changes by dprice_q - u.A_q.
ExactLimits CostLimits(const ExactBasis& b, const std::vector<Weighted>& move)
{
    const int m = b.s.m;
    Vector dprice(size_t(b.s.n + m), 0);
    // Weighted indices count from 1, columns here from 0. The factor sigma puts the change in the
    // same sense as the system's prices.
    for (const Weighted& w : move)
        dprice[size_t(w.index - 1)] += b.s.sigma * mpq_class(int(w.weight));
    Vector u(size_t(m), 0);
    for (int i = 0; i < m; ++i) {
        for (int r = 0; r < m; ++r)
            u[size_t(r)] += dprice[size_t(b.basic[size_t(i)])] * b.inverse[size_t(i)][size_t(r)];
    }
    ExactLimits limits;
    for (int q = 0; q < b.s.n + m; ++q) {
        if (!b.Eligible(q))
            continue;
        mpq_class rate = dprice[size_t(q)];
        for (int r = 0; r < m; ++r)
            rate -= u[size_t(r)] * b.s.A[size_t(r)][size_t(q)];
        // At the optimum these reduced costs are <= 0 and must stay so, which is what `false`
        // selects: one of -3 with rate 1 allows a rise of at most 3.
        limits.Keep(b.Reduced(q), rate, false);
    }
    return limits;
}

// A right-hand side move of solver row r: the basic values change by
// side_r times column r of the inverse; every one stays >= 0, a basic
// equality slack stays 0.
ExactLimits RhsLimits(const ExactBasis& b, int r)
{
    ExactLimits limits;
    bool frozen = false;
    for (int i = 0; i < b.s.m; ++i) {
        const mpq_class rate = b.s.side[size_t(r)] * b.inverse[size_t(i)][size_t(r)];
        const int q = b.basic[size_t(i)];
        // Such a slack may not leave 0 in either direction, so a limit on one side is not enough:
        // a rate other than 0 forbids the move altogether.
        if (q >= b.s.n && b.s.equality[size_t(q - b.s.n)]) {
            frozen = frozen || rate != 0;
        } else {
            // A basic value of 6 with rate -2 lets the right-hand side rise by 3; with rate 2 it
            // lets it fall by 3.
            limits.Keep(b.xB[size_t(i)], rate, true);
        }
    }
    // Applied after the loop, so that it overrides whatever the other rows allowed: the range
    // shrinks to the present value.
    if (frozen) {
        limits.lower = mpq_class(0);
        limits.upper = mpq_class(0);
    }
    return limits;
}

std::string Cell(const std::optional<mpq_class>& v, const char* none)
{
    return v ? v->get_str() : none;
}

std::string JsonFraction(const std::optional<mpq_class>& v)
{
    return v ? JsonString(v->get_str()) : "null";
}

} // namespace

std::optional<ExactRanges> ProveRanges(const LpModel& model, const SolverForm& form, const BasisLabels& labels)
{
    const ExactSolution exact = SolveBasisExactly(model, form, labels);
    if (!exact.proven)
        return std::nullopt;
    const std::optional<ExactBasis> basis = BasisOf(model, form, labels);
    if (!basis)
        return std::nullopt;
    const ExactBasis& b = *basis;
    const int n = b.s.n;
    ExactRanges ranges;
    for (size_t j = 0; j < model.columns.size(); ++j) {
        ExactRange range{model.columnName(j), ExactOf(model.columns[j].cost), {}, {}};
        const std::vector<Weighted> move = CostMove(form.columns[j]);
        // An empty move touches no solver cost, so both ends stay open.
        if (!move.empty()) {
            const ExactLimits limits = CostLimits(b, move);
            // The objective changes by the column's value for each unit of cost: at value 4, a
            // cost 2 higher adds 8.
            const mpq_class& value = exact.solution.columns[j].value;
            range.lower = EndAt(limits.lower, range.at, exact.objective, value);
            range.upper = EndAt(limits.upper, range.at, exact.objective, value);
        }
        ranges.columns.push_back(range);
    }
    for (size_t i = 0; i < model.rows.size(); ++i) {
        const RowMap& map = form.rows[i];
        // Left out of the result, so ranges.rows can be shorter than the model's rows; entries are
        // known by name.
        if (map.lowerRow < 0 && map.upperRow < 0)
            continue;
        // The side the row rests on: its one side, or of a range the side
        // whose slack is smaller (the upper one on a tie), as in 80 bits.
        auto slack = [&](int r) {
            const int row = b.RowOf(n + r);
            return row >= 0 ? b.xB[size_t(row)] : mpq_class(0);
        };
        // A nonbasic slack counts as 0. In 2 <= row <= 10 at 9 the slacks are 7 and 1, so the
        // upper side moves. The tests for a negative row come first, so slack() is never asked
        // about a side that has none.
        const bool upper = map.lowerRow < 0 || (map.upperRow >= 0 && slack(map.upperRow) <= slack(map.lowerRow));
        const int r = upper ? map.upperRow : map.lowerRow;
        const RowSide& side = upper ? model.rows[i].upper : model.rows[i].lower;
        ExactRange range{model.rowName(i), SideValue<mpq_class>(side, ExactOf), {}, {}};
        const ExactLimits limits = RhsLimits(b, r);
        // side turns a change of the model's number into one of the solver's row, y prices it, and
        // sigma turns the result back to the model's sense.
        const mpq_class slope = b.s.sigma * b.s.side[size_t(r)] * b.y[size_t(r)];
        range.lower = EndAt(limits.lower, range.at, exact.objective, slope);
        range.upper = EndAt(limits.upper, range.at, exact.objective, slope);
        ranges.rows.push_back(range);
    }
    return ranges;
}

std::vector<std::string> ExactRangesLines(const EditionTexts& texts, const std::optional<ExactRanges>& ranges, int NSol)
{
    // Without ranges NSol tells the two reasons apart: no optimum at all, or one whose basis was
    // not proven.
    if (!ranges)
        return {std::string(NSol < 1 ? texts.noRanges : texts.rangesNotProven)};
    auto table = [&](std::string_view nameHeader, std::string_view atHeader, const std::vector<ExactRange>& entries) {
        std::vector<TextRow> rows{{std::string(nameHeader), std::string(atHeader), std::string(texts.lowestColumn),
                                   std::string(texts.highestColumn), std::string(texts.objectiveAtLowestColumn),
                                   std::string(texts.objectiveAtHighestColumn)}};
        for (const ExactRange& e : entries) {
            rows.push_back({e.name, e.at.get_str(), Cell(e.lower.limit, "-inf"), Cell(e.upper.limit, "+inf"),
                            Cell(e.lower.objective, "-"), Cell(e.upper.objective, "-")});
        }
        return AlignedLines(rows, 2);
    };
    std::vector<std::string> lines = SplitLines(texts.rangesNote);
    lines.push_back("");
    for (const std::string& line : table(texts.variableColumn, texts.costColumn, ranges->columns))
        lines.push_back(line);
    lines.push_back("");
    for (const std::string& line : table(texts.constraintColumn, texts.rhsColumn, ranges->rows))
        lines.push_back(line);
    return lines;
}

std::string ExactRangesJson(const std::optional<ExactRanges>& ranges)
{
    if (!ranges)
        return ", \"ranges\": null";
    // The objectives at the ends are left out here, unlike in the tables; an open end is null.
    auto members = [](const std::vector<ExactRange>& entries, const char* lower, const char* upper) {
        std::string out;
        for (const ExactRange& e : entries) {
            out += std::string(out.empty() ? "" : ", ") + JsonString(e.name) + ": {\"" + lower +
                "\": " + JsonFraction(e.lower.limit) + ", \"" + upper + "\": " + JsonFraction(e.upper.limit) + "}";
        }
        return out;
    };
    return ", \"ranges\": {\"columns\": {" + members(ranges->columns, "cost_lower", "cost_upper") + "}, \"rows\": {" +
        members(ranges->rows, "rhs_lower", "rhs_upper") + "}}";
}

} // namespace pivora
