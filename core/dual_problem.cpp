/*
 * Turns a linear problem into its dual and, where the primal has an optimum, reads the dual's
 * solution off the final basis, as 80-bit decimals or exact fractions. WindowDual makes the names
 * and calls DualContentOf, which turns the numbers into strings in a DualContent; DualLines then
 * arranges those strings into the table, the solution and the pairs. Without an optimum the
 * solution's lists stay empty, so NSol has to be looked at before they are read.
 */
#include "core/dual_problem.h"

#include "core/basis_ranges.h"
#include "core/exact_problem.h"
#include "core/fraction_report.h"
#include "core/fraction_text.h"
#include "core/fraction_texts.h"
#include "core/number_text.h"
#include "core/result_report.h"
#include "core/text_table.h"

namespace pivora {
namespace {

// Free leaves the switch for the last return, so there is a text on each path without a default
// case.
std::string SignText(const DualTexts& texts, DualSign sign)
{
    switch (sign) {
    case DualSign::AtLeastZero:
        return std::string(texts.atLeastZero);
    case DualSign::AtMostZero:
        return std::string(texts.atMostZero);
    case DualSign::Free:
        break;
    }
    return std::string(texts.free);
}

// The dual in the grid's form: a row per dual constraint, a column per u,
// then the relation and the right-hand side; the objective and the signs
// below.
std::vector<std::string> DualTable(const DualTexts& texts, const DualContent& content)
{
    const size_t m = content.variableNames.size();
    std::vector<TextRow> rows;
    TextRow header{""};
    header.insert(header.end(), content.variableNames.begin(), content.variableNames.end());
    rows.push_back(header);
    // One relation serves all the rows because the primal's variables all have the bound x >= 0.
    // Maximising 3 x1 with 2 x1 <= 8 gives the dual row 2 u1 >= 3.
    const std::string relation = content.primalMaximizes ? ">=" : "<=";
    for (size_t j = 0; j < content.constraintNames.size(); ++j) {
        TextRow row{content.constraintNames[j]};
        // The matrix is stored by primal row, so holding j and running over i reads a column of
        // it: that is the transposition.
        for (size_t i = 0; i < m; ++i)
            row.push_back(content.a[i][j]);
        row.push_back(relation);
        row.push_back(content.c[j]);
        rows.push_back(row);
    }
    TextRow objective{std::string(content.primalMaximizes ? texts.minimiseLabel : texts.maximiseLabel)};
    objective.insert(objective.end(), content.b.begin(), content.b.end());
    // The two extra cells fall under the relation and the right-hand side of the rows above. An
    // empty string means that the objective has no constant.
    if (!content.constant.empty()) {
        objective.push_back("+");
        objective.push_back(content.constant);
    }
    rows.push_back(objective);
    TextRow signs{std::string(texts.signRow)};
    for (const DualSign sign : content.sign)
        signs.push_back(SignText(texts, sign));
    rows.push_back(signs);
    return AlignedLines(rows, 3);
}

// Names and values are matched by position, so there must be at least as many values as names.
std::string ItemsText(const EditionTexts& texts, const std::vector<std::string>& names,
                      const std::vector<std::string>& values)
{
    std::string line;
    for (size_t k = 0; k < names.size(); ++k) {
        if (k > 0)
            line += texts.itemSeparator;
        line += names[k] + std::string(texts.equals) + values[k];
    }
    return line;
}

// Each line sets a primal quantity beside the dual one it belongs to: the slack of row i with u_i,
// x_j with the surplus of dual constraint j. At an optimum at least one of the two is 0
// (complementary slackness).
std::vector<std::string> PairsTable(const DualTexts& texts, const DualContent& content)
{
    std::vector<TextRow> rows{{std::string(texts.primalColumn), std::string(texts.valueColumn),
                               std::string(texts.dualColumn), std::string(texts.valueColumn)}};
    for (size_t i = 0; i < content.slackNames.size(); ++i)
        rows.push_back({content.slackNames[i], content.slack[i], content.variableNames[i], content.u[i]});
    for (size_t j = 0; j < content.constraintNames.size(); ++j) {
        rows.push_back({content.constraintNames[j], content.x[j], content.surplusNames[j], content.v[j]});
    }
    return AlignedLines(rows, 3);
}

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

// The quantities of the 80-bit solution 1 as the report shows them.
std::string ShownValue(Extended entry, int digits)
{
    return FormatNumber(CleanEntry(entry).value, digits, '.');
}

} // namespace

// The equality has to be tested first, since the comparison below would give it a sign. A "<=" row
// of a maximisation gives true == true, so u >= 0; in a minimisation it gives true == false, so u
// <= 0, and a ">=" row there gives u >= 0.
DualSign SignOfDual(int relation, bool maximize)
{
    if (relation == 0)
        return DualSign::Free;
    return (relation < 0) == maximize ? DualSign::AtLeastZero : DualSign::AtMostZero;
}

// u_i is the optimum's change per unit of b_i: minus sigma * side times the
// objective-row entry of the slack's column; v_j minus the entry of x_j's.
DualSolution<mpq_class> ExactDualSolution(const RationalProblem& d, const IntegerTableau& t)
{
    DualSolution<mpq_class> dual;
    const int sigma = d.maximize ? 1 : -1;
    // Starting from the objective's constant makes the sum of b_i * u_i come out at the primal
    // optimum itself, not at the optimum less the constant.
    dual.objective = d.constant;
    for (int i = 1; i <= d.m; ++i) {
        const int s = t.ColumnOf(-i);
        const int side = d.relation[size_t(i - 1)] > 0 ? -1 : 1;
        // Sigma undoes the tableau's objective being kept negated for a minimisation, side the
        // turned slack of a ">=" row. Minimising 3 x1 with 2 x1 >= 8 ends with x1 = 4 + s/2 and
        // the objective row -12 - 3/2 s, so u = -(-1)(-1)(-3/2) = 3/2, and 8 * 3/2 = 12 is the
        // optimum. A slack without a column is basic, and its u is 0.
        dual.u.push_back(s >= 0 ? mpq_class(-sigma * side * t.Value(t.m(), s)) : mpq_class(0));
        dual.objective += d.b[size_t(i - 1)] * dual.u.back();
    }
    for (int j = 1; j <= d.n; ++j) {
        const int s = t.ColumnOf(j);
        // No sigma here: at the optimum the objective row's entries are at most 0 in either
        // direction, so the surplus comes out at least 0.
        dual.v.push_back(s >= 0 ? mpq_class(-t.Value(t.m(), s)) : mpq_class(0));
    }
    return dual;
}

DualSolution<Extended> DualSolutionOf(const Problem& P, const BasisLabels& basis)
{
    const BasisRanges ranges(P, basis);
    DualSolution<Extended> dual;
    dual.objective = P[P.m()][P.n()];
    for (int i = 1; i <= P.m(); ++i) {
        // The slope for raising b_i by 1 is u_i. If the ranges are not valid, every u and v
        // becomes 0 and the objective stays at the constant.
        dual.u.push_back(ranges.Valid() ? ranges.RhsRange({{i, 1}}).slope : 0);
        dual.objective += P[i - 1][P.n()] * dual.u.back();
    }
    // A reduced cost of 0 turns into -0, which is no surplus.
    for (int j = 1; j <= P.n(); ++j)
        dual.v.push_back(ranges.Valid() ? 0 - P.Sigma() * ranges.ReducedCost(j) : 0);
    return dual;
}

std::vector<std::string> DualLines(const EditionTexts& texts, const DualTexts& dualTexts, const DualContent& content)
{
    std::vector<std::string> lines{std::string(dualTexts.heading)};
    Append(lines, content.note);
    lines.push_back("");
    Append(lines, DualTable(dualTexts, content));
    lines.push_back("");
    // Both early returns come before the first use of u, x, slack and v, which DualContentOf
    // leaves empty when NSol is below 1.
    if (content.NSol == 0) {
        lines.push_back(std::string(dualTexts.primalInfeasible));
        return lines;
    }
    if (content.NSol < 0) {
        lines.push_back(std::string(dualTexts.primalUnbounded));
        return lines;
    }
    lines.push_back(std::string(dualTexts.solutionHeading));
    lines.push_back(ItemsText(texts, content.variableNames, content.u));
    const std::string primal =
        std::string(content.primalMaximizes ? texts.maximumLabel : texts.minimumLabel) + " = " + content.primalOptimum;
    // The dual's objective and the primal's optimum share a line so that the reader sees them
    // agree (strong duality).
    lines.push_back(Filled(dualTexts.objectiveLine, {content.objective, primal}));
    lines.push_back("");
    lines.push_back(std::string(dualTexts.pairsHeading));
    Append(lines, PairsTable(dualTexts, content));
    lines.push_back(std::string(dualTexts.surplusNote));
    return lines;
}

// With `fractions` the numbers come from the exact problem and an exact tableau, otherwise from P
// and the run's own solution. The directions and signs come from the exact problem either way.
DualContent DualContentOf(Edition edition, const Problem& P, const RationalProblem& exact, const Outcome& outcome,
                          const DualNames& names, bool fractions, int digits)
{
    const auto decimal = [digits](Extended v) { return FormatNumber(v, digits, '.'); };
    bool marked = false;
    // Besides giving the text, this remembers in `marked` whether a number came out as a decimal,
    // which decides whether the legend is needed.
    const auto fraction = [digits, &marked](const mpq_class& q) {
        const FractionText f = FractionOf(q, digits);
        marked = marked || f.decimal;
        return f.text;
    };
    DualContent content;
    content.variableNames = names.duals;
    content.constraintNames = names.variables;
    content.slackNames = names.slacks;
    content.surplusNames = names.surpluses;
    content.primalMaximizes = exact.maximize;
    content.NSol = outcome.NSol;
    content.a.assign(size_t(exact.m), {});
    for (int i = 0; i < exact.m; ++i) {
        for (int j = 0; j < exact.n; ++j)
            content.a[size_t(i)].push_back(fractions ? fraction(exact.a[size_t(i)][size_t(j)]) : decimal(P[i][j]));
        content.b.push_back(fractions ? fraction(exact.b[size_t(i)]) : decimal(P[i][P.n()]));
        content.sign.push_back(SignOfDual(exact.relation[size_t(i)], exact.maximize));
    }
    for (int j = 0; j < exact.n; ++j)
        content.c.push_back(fractions ? fraction(exact.c[size_t(j)]) : decimal(P[P.m()][j]));
    if (exact.constant != 0)
        content.constant = fractions ? fraction(exact.constant) : decimal(P[P.m()][P.n()]);
    const FractionTexts& fractionTexts = FractionTextsOf(edition);
    // This reads `marked` when it is called, so it has to run after the last call of `fraction` on
    // its path; a number formatted later could carry the mark without its legend.
    const auto legend = [&] {
        if (marked)
            content.note.push_back(Filled(fractionTexts.decimalLegend, {std::string(DecimalMark)}));
    };
    if (outcome.NSol < 1) {
        legend();
        return content;
    }
    if (!fractions) {
        const DualSolution<Extended> dual = DualSolutionOf(P, outcome.certificate.solutionBasis[0]);
        for (const Extended u : dual.u)
            content.u.push_back(decimal(u));
        for (const Extended v : dual.v)
            content.v.push_back(decimal(v));
        content.objective = decimal(dual.objective);
        // Column 0 of S is solution 1: the optimum in row 0, then x1..xn, then the slacks from row
        // n + 1.
        content.primalOptimum = decimal(outcome.S[0][0]);
        for (int j = 1; j <= P.n(); ++j)
            content.x.push_back(ShownValue(outcome.S[j][0], digits));
        for (int i = 1; i <= P.m(); ++i)
            content.slack.push_back(ShownValue(outcome.S[P.n() + i][0], digits));
        return content;
    }
    SolutionTableaus tableaus(exact, outcome, std::chrono::seconds(2));
    const IntegerTableau* t = tableaus.Of(1);
    if (t == nullptr) {
        // Without a tableau the content is built anew in decimals, so that the table and the
        // solution don't mix two kinds of number. The call passes false for `fractions` and
        // returns in the branch above, so it goes no deeper than once.
        DualContent decimals = DualContentOf(edition, P, exact, outcome, names, false, digits);
        decimals.note.push_back(std::string(fractionTexts.noFractions));
        return decimals;
    }
    const DualSolution<mpq_class> dual = ExactDualSolution(exact, *t);
    for (const mpq_class& u : dual.u)
        content.u.push_back(fraction(u));
    for (const mpq_class& v : dual.v)
        content.v.push_back(fraction(v));
    content.objective = fraction(dual.objective);
    // The tableau holds the objective negated for a minimisation; an entry of -12 there is an
    // optimum of 12.
    content.primalOptimum = fraction((exact.maximize ? 1 : -1) * t->Value(t->m(), t->n()));
    const auto value = [&](int variable) {
        // A variable that has no row is non-basic and therefore 0 at this solution; -i stands for
        // the slack of row i.
        const int r = t->RowOf(variable);
        return fraction(r >= 0 ? t->Value(r, t->n()) : mpq_class(0));
    };
    for (int j = 1; j <= exact.n; ++j)
        content.x.push_back(value(j));
    for (int i = 1; i <= exact.m; ++i)
        content.slack.push_back(value(-i));
    legend();
    return content;
}

// The records must hold a run, as its outcome is read without a test. The names are numbered from
// 1 and their lists match the problem's sizes: n variables and surpluses, m slacks and dual
// variables.
DualContent WindowDual(Edition edition, const SolveRecords& records, bool fractions, int digits)
{
    const EditionTexts& texts = TextsOf(edition);
    const DualTexts& dualTexts = DualTextsOf(edition);
    DualNames names;
    for (int j = 1; j <= records.n; ++j) {
        names.variables.push_back(std::string(texts.variableLetter) + FormatWholeNumber(j));
        names.surpluses.push_back(std::string(dualTexts.surplusLetter) + FormatWholeNumber(j));
    }
    for (int i = 1; i <= records.m; ++i) {
        names.slacks.push_back(std::string(texts.slackLetter) + FormatWholeNumber(i));
        names.duals.push_back(std::string(dualTexts.variableLetter) + FormatWholeNumber(i));
    }
    return DualContentOf(edition, Problem(records.P, records.m, records.n), ExactProblemOf(records),
                         records.run->outcome, names, fractions, digits);
}

} // namespace pivora
