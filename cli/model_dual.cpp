/*
 * Writes the dual of a converted model, as content for the report or as a JSON member. Both ways
 * rebuild the problem from the solver's records and label it with SolverNames, so ranges and upper
 * bounds appear as solver rows. The JSON way computes the solution in extended precision first and
 * adds a rational one on request, passing both through the same object writer.
 */
#include "cli/model_dual.h"

#include "cli/json_report.h"
#include "cli/steps_and_ranges.h"
#include "core/dual_texts.h"
#include "core/fraction_report.h"
#include "core/model/rational_form.h"

namespace pivora {
namespace {

// With the letters u and v, row c1 and column x give the labels u[c1] and v[x].
DualNames SolverDualNames(Edition edition, const LpModel& model, const SolverForm& form)
{
    const DualTexts& texts = DualTextsOf(edition);
    const LabelNames solver = SolverNames(model, form);
    DualNames names{solver.variables, solver.slacks, {}, {}};
    for (const std::string& row : solver.slacks)
        names.duals.push_back(std::string(texts.variableLetter) + "[" + row + "]");
    for (const std::string& column : solver.variables)
        names.surpluses.push_back(std::string(texts.surplusLetter) + "[" + column + "]");
    return names;
}

// Names and values are paired by index, so values must hold at least as many entries as names.
template <class Number, class Write>
std::string JsonMembers(const std::vector<std::string>& names, const std::vector<Number>& values, Write write)
{
    std::string out = "{";
    for (size_t k = 0; k < names.size(); ++k)
        out += (k > 0 ? ", " : "") + JsonString(names[k]) + ": " + write(values[k]);
    return out + "}";
}

template <class Number, class Write>
std::string DualObject(const LabelNames& names, const DualSolution<Number>& dual, Write write)
{
    return "{\"objective\": " + write(dual.objective) + ", \"variables\": " + JsonMembers(names.slacks, dual.u, write) +
        ", \"surplus\": " + JsonMembers(names.variables, dual.v, write) + "}";
}

} // namespace

DualContent ModelDual(Edition edition, const LpModel& model, const SolverForm& form, const Outcome& outcome,
                      const DualRequest& request)
{
    const Problem P(form.records.P, form.records.m, form.records.n);
    return DualContentOf(edition, P, RationalFormOf(model, form), outcome, SolverDualNames(edition, model, form),
                         request.fractions || request.exact, request.digits);
}

std::string DualJson(const LpModel& model, const SolverForm& form, const Outcome& outcome, bool exact)
{
    // By duality, a model without a feasible point leaves two cases open for its dual, while an
    // unbounded one (NSol below 0) leaves only infeasibility.
    if (outcome.NSol == 0)
        return ", \"dual\": {\"status\": \"infeasible or unbounded\"}";
    if (outcome.NSol < 0)
        return ", \"dual\": {\"status\": \"infeasible\"}";
    const LabelNames names = SolverNames(model, form);
    const Problem P(form.records.P, form.records.m, form.records.n);
    std::string out = DualObject(names, DualSolutionOf(P, outcome.certificate.solutionBasis[0]), JsonNumber);
    // Position 1 is just behind the opening brace, so the status becomes the first member.
    out.insert(1, "\"status\": \"optimal\", ");
    if (exact) {
        const RationalProblem d = RationalFormOf(model, form);
        SolutionTableaus tableaus(d, outcome, std::chrono::seconds(2));
        // Solutions count from 1 here, so this is the one whose basis is solutionBasis[0] above;
        // without a tableau, "exact" is null.
        const IntegerTableau* t = tableaus.Of(1);
        const std::string fractions = t == nullptr
            ? "null"
            : DualObject(names, ExactDualSolution(d, *t), [](const mpq_class& q) { return JsonString(q.get_str()); });
        out.insert(out.size() - 1, ", \"exact\": " + fractions);
    }
    return ", \"dual\": " + out;
}

} // namespace pivora
