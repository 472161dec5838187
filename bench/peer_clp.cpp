/*
 * Solves a benchmark problem with CLP's primal simplex and lists the numbers CLP holds after
 * loading. Both entry points build their own model through the same loader, so the listed entries
 * are those a solve starts from. The loader expects constraints in rows 0..m-1 of P, with the
 * right-hand side in column n and the relation code in column n + 1, and the objective in row m.
 */
#include <ClpSimplex.hpp>

#include "bench/peer_solvers.h"

namespace pivora {

namespace {

// Columns x >= 0 (CLP's default bounds); a row's relation becomes its
// bounds: "<=" (-inf, b], ">=" [b, inf), "=" [b, b].
void LoadIntoClp(const PeerProblem& problem, ClpSimplex& model)
{
    const int m = problem.m;
    const int n = problem.n;
    std::vector<CoinBigIndex> starts{0};
    std::vector<int> rows;
    std::vector<double> values;
    // CLP takes the matrix by columns: the entries of column j lie at starts[j] up to starts[j +
    // 1]. Zeros are left out, so columns (2, 0) and (0, 3) give starts 0, 1, 2 and rows 0, 1.
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < m; ++i) {
            if (problem.P[i][j] != 0) {
                rows.push_back(i);
                values.push_back(static_cast<double>(problem.P[i][j]));
            }
        }
        starts.push_back(static_cast<CoinBigIndex>(rows.size()));
    }
    std::vector<double> lower(m);
    std::vector<double> upper(m);
    for (int i = 0; i < m; ++i) {
        const double b = static_cast<double>(problem.P[i][n]);
        const Extended code = problem.P[i][n + 1];
        lower[i] = code < 0 ? -COIN_DBL_MAX : b;
        upper[i] = code > 0 ? COIN_DBL_MAX : b;
    }
    std::vector<double> objective(n);
    for (int j = 0; j < n; ++j) {
        objective[j] = static_cast<double>(problem.P[m][j]);
    }
    model.setLogLevel(0);
    model.loadProblem(n, m, starts.data(), rows.data(), values.data(), nullptr, nullptr, objective.data(), lower.data(),
                      upper.data());
    // CLP maximises on -1 and minimises on 1, the reverse of the sign kept in P.
    model.setOptimizationDirection(problem.P[m][n + 1] > 0 ? -1 : 1);
}

// Codes past 2, such as a stop at an iteration limit, prove nothing about the problem and become
// Other.
Outcome ClpOutcome(int status)
{
    switch (status) {
    case 0:
        return Optimal;
    case 1:
        return Infeasible;
    case 2:
        return Unbounded;
    default:
        return Other;
    }
}

} // namespace

Result SolveWithClp(const PeerProblem& problem)
{
    ClpSimplex model;
    LoadIntoClp(problem, model);
    model.primal();
    // CLP is given no constant term: it is added here.
    return {ClpOutcome(model.status()), model.objectiveValue() + static_cast<double>(problem.P[problem.m][problem.n])};
}

std::vector<double> EntriesClpHolds(const PeerProblem& problem)
{
    ClpSimplex model;
    LoadIntoClp(problem, model);
    std::vector<double> entries;
    const CoinPackedMatrix& matrix = *model.matrix();
    // Zeros dropped on loading come back as 0 here, so the list stays dense.
    for (int i = 0; i < problem.m; ++i) {
        for (int j = 0; j < problem.n; ++j) {
            entries.push_back(matrix.getCoefficient(i, j));
        }
    }
    for (int i = 0; i < problem.m; ++i) {
        // The right-hand side sits in the one bound that is finite for the relation; "=" has it in
        // both.
        const bool atLeast = problem.P[i][problem.n + 1] > 0;
        entries.push_back(atLeast ? model.getRowLower()[i] : model.getRowUpper()[i]);
    }
    for (int j = 0; j < problem.n; ++j) {
        entries.push_back(model.getObjCoefficients()[j]);
    }
    return entries;
}

} // namespace pivora
