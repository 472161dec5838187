/*
 * Puts a model into the solver's form with exact fractions, running the conversion with ExactOf as
 * its reader of numbers.
 */
#include "core/model/rational_form.h"

#include "core/exact_decimal.h"
#include "solver/proof/exact_values.h"

namespace pivora {

mpq_class ExactOf(const FileNumber& v)
{
    // A text of 0.1 gives 1/10, which no binary value equals.
    return v.text.empty() ? ExactValue(v.value) : ExactDecimal(v.text);
}

RationalProblem RationalFormOf(const LpModel& model, const SolverForm& form)
{
    ConvertedData<mpq_class> d = ConvertData<mpq_class>(model, form, ExactOf);
    return {d.m,
            d.n,
            std::move(d.a),
            std::move(d.b),
            std::move(d.relation),
            std::move(d.c),
            std::move(d.constant),
            model.maximize};
}

} // namespace pivora
