/*
 * Recomputes a simplex basis in rational arithmetic and judges it. The labels pick m columns of
 * the basis system; one linear solve gives their values, a second with the transposed matrix gives
 * the multipliers, and the signs found decide feasibility and optimality. Values and duals are
 * then carried back to the model's rows and columns, and UnrecordedDuals rounds those duals for
 * the JSON report.
 */
#include "cli/exact_solution.h"

#include "core/number_text.h"
#include "solver/proof/exact_values.h"
#include "solver/rational/basis_system.h"

#include <string>

namespace pivora {

ExactSolution SolveBasisExactly(const LpModel& model, const SolverForm& form, const BasisLabels& basis)
{
    ExactSolution exact;
    const RationalProblem d = RationalFormOf(model, form);
    const BasisSystem s = SystemOf(d);
    const int m = s.m;
    const int n = s.n;

    std::vector<int> basic(m);
    std::vector<bool> isBasic(n + m, false);
    for (int i = 0; i < m; ++i) {
        basic[i] = ColumnOfLabel(basis.rowLabel[i], i, n);
        isBasic[basic[i]] = true;
    }
    Matrix B(m, Vector(m));
    Matrix Bt(m, Vector(m));
    Vector basicPrice(m);
    for (int i = 0; i < m; ++i) {
        for (int r = 0; r < m; ++r) {
            B[r][i] = s.A[r][basic[i]];
            Bt[i][r] = s.A[r][basic[i]];
        }
        basicPrice[i] = s.price[basic[i]];
    }
    Vector xB;
    Vector y;
    // A singular matrix ends the work here, with proven false and rowPrice and columnCost still
    // empty.
    if (!SolveSystem(B, s.rhs, xB) || !SolveSystem(Bt, basicPrice, y)) {
        exact.reason = "its basis matrix is singular";
        return exact;
    }

    // The solution column in the solver's form: values of basic quantities,
    // objective-row entries of the others.
    std::vector<Entry<mpq_class>> entries(1 + n + m);
    Vector z(n, 0);
    for (int i = 0; i < m; ++i) {
        entries[1 + basic[i]].value = xB[i];
        if (basic[i] < n)
            z[basic[i]] = xB[i];
        // An equality row's slack must be exactly zero, so even 1/3 makes the basis infeasible.
        // The loops go on after a failure, and a later finding replaces the reason.
        const bool equalitySlack = basic[i] >= n && s.equality[basic[i] - n];
        if (xB[i] < 0 || (equalitySlack && xB[i] != 0))
            exact.reason = "its basis is not feasible";
    }
    for (int q = 0; q < n + m; ++q) {
        if (isBasic[q] || (q >= n && s.equality[q - n]))
            continue;
        // A positive price_q - y.A_q could still improve the objective. With price 3, y = (2) and
        // A_q = (2) it is 3 - 4 = -1, stored as the figure 1.
        mpq_class reduced = s.price[q];
        for (int i = 0; i < m; ++i)
            reduced -= y[i] * s.A[i][q];
        if (reduced > 0)
            exact.reason = "its basis is not optimal";
        if (reduced < 0)
            entries[1 + q] = {0, true, -reduced};
    }
    exact.proven = exact.reason.empty();

    exact.objective = d.constant;
    for (int j = 0; j < n; ++j)
        exact.objective += d.c[j] * z[j];
    exact.solution = ReadBack<mpq_class>(form, entries, ExactOf);

    // d obj / d b of solver row r, then of the model's rows and columns.
    Vector rowDual(m);
    for (int r = 0; r < m; ++r)
        rowDual[r] = s.sigma * s.side[r] * y[r];
    exact.rowPrice.assign(model.rows.size(), 0);
    exact.columnCost.assign(model.columns.size(), 0);
    for (size_t j = 0; j < model.columns.size(); ++j)
        exact.columnCost[j] = ExactOf(model.columns[j].cost);
    for (size_t i = 0; i < model.rows.size(); ++i) {
        // A negative index means that side has no solver row. Each entry takes a times the price
        // off the column's cost: 5 - 2 * 3 = -1.
        const RowMap& map = form.rows[i];
        mpq_class price = 0;
        if (map.lowerRow >= 0)
            price += rowDual[map.lowerRow];
        if (map.upperRow >= 0)
            price += rowDual[map.upperRow];
        exact.rowPrice[i] = price;
        for (const auto& [j, a] : model.rows[i].entries)
            exact.columnCost[j] -= ExactOf(a) * price;
    }
    return exact;
}

EqualityDuals UnrecordedDuals(const ExactSolution& exact)
{
    EqualityDuals duals;
    for (const mpq_class& p : exact.rowPrice)
        duals.rowPrice.push_back(RoundedToExtended(p));
    for (const mpq_class& c : exact.columnCost)
        duals.columnCost.push_back(RoundedToExtended(c));
    return duals;
}

} // namespace pivora
