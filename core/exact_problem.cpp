/*
 * Rebuilds the recorded problem in rationals: the numbers come from the records, the relations and
 * the direction from a Problem made of the same records.
 */
#include "core/exact_problem.h"

#include "core/exact_decimal.h"
#include "solver/problem.h"
#include "solver/proof/exact_values.h"

namespace pivora {
namespace {

int RelationCode(Relation relation)
{
    // Any relation but >= and = gets -1.
    return relation == Relation::AtLeast ? 1 : relation == Relation::Equal ? 0 : -1;
}

} // namespace

RationalProblem ExactProblemOf(const SolveRecords& records)
{
    const Problem P(records.P, records.m, records.n);
    // The texts are indexed as the numbers are: column d.n holds the right-hand sides, row d.m the
    // objective's coefficients.
    const bool typed = !records.typed.empty();
    const auto exact = [&](int i, int j) {
        return typed ? ExactDecimal(records.typed[i][j]) : ExactValue(records.P[i][j]);
    };
    RationalProblem d;
    d.m = P.m();
    d.n = P.n();
    d.a.assign(d.m, Vector(d.n));
    for (int i = 0; i < d.m; ++i) {
        for (int j = 0; j < d.n; ++j)
            d.a[i][j] = exact(i, j);
        d.b.push_back(exact(i, d.n));
        d.relation.push_back(RelationCode(P.RelationOf(i)));
    }
    for (int j = 0; j < d.n; ++j)
        d.c.push_back(exact(d.m, j));
    d.constant = ExactValue(records.P[d.m][d.n]);
    d.maximize = P.Sigma() > 0;
    return d;
}

} // namespace pivora
