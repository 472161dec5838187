/*
 * Solves a benchmark problem with lp_solve and lists the numbers lp_solve holds after loading.
 * Both entry points go through one loader, whose model the caller must free with delete_lp.
 * Constraints and columns count from 1 in the library, and row 0 is the objective.
 */
#include <lpsolve/lp_lib.h>

#include "bench/peer_solvers.h"

namespace pivora {

namespace {

// Columns x >= 0 (lp_solve's default bounds), one constraint a row.
lprec* LoadIntoLpSolve(const PeerProblem& problem)
{
    const int m = problem.m;
    const int n = problem.n;
    // The model starts with no rows; each constraint is appended below.
    lprec* lp = make_lp(0, n);
    set_verbose(lp, NEUTRAL);
    std::vector<REAL> values;
    std::vector<int> columns;
    // Collects the nonzeros of row i of P in the two shared buffers, overwriting the row before,
    // so each row must be handed over before the next call. A row 0, 5, -2 gives values 5, -2 and
    // columns 2, 3.
    auto takeRow = [&](int i) {
        values.clear();
        columns.clear();
        for (int j = 0; j < n; ++j) {
            if (problem.P[i][j] != 0) {
                values.push_back(static_cast<REAL>(problem.P[i][j]));
                columns.push_back(j + 1);
            }
        }
    };
    takeRow(m);
    set_obj_fnex(lp, static_cast<int>(values.size()), values.data(), columns.data());
    // Row entry mode makes appending constraints one by one fast; it has to be switched off before
    // the model is used in other ways.
    set_add_rowmode(lp, TRUE);
    for (int i = 0; i < m; ++i) {
        takeRow(i);
        const Extended code = problem.P[i][n + 1];
        add_constraintex(lp, static_cast<int>(values.size()), values.data(), columns.data(),
                         code > 0       ? GE
                             : code < 0 ? LE
                                        : EQ,
                         static_cast<REAL>(problem.P[i][n]));
    }
    set_add_rowmode(lp, FALSE);
    if (problem.P[m][n + 1] > 0) {
        set_maxim(lp);
    } else {
        set_minim(lp);
    }
    return lp;
}

// Other codes, such as a numerical failure or a timeout, settle nothing about the problem and
// become Other.
Outcome LpSolveOutcome(int status)
{
    switch (status) {
    case OPTIMAL:
        return Optimal;
    case INFEASIBLE:
        return Infeasible;
    case UNBOUNDED:
        return Unbounded;
    default:
        return Other;
    }
}

} // namespace

Result SolveWithLpSolve(const PeerProblem& problem)
{
    lprec* lp = LoadIntoLpSolve(problem);
    const Outcome outcome = LpSolveOutcome(solve(lp));
    // lp_solve is given no constant term: it is added here.
    const Result result{outcome, get_objective(lp) + static_cast<double>(problem.P[problem.m][problem.n])};
    delete_lp(lp);
    return result;
}

std::vector<double> EntriesLpSolveHolds(const PeerProblem& problem)
{
    lprec* lp = LoadIntoLpSolve(problem);
    std::vector<double> entries;
    for (int i = 1; i <= problem.m; ++i) {
        for (int j = 1; j <= problem.n; ++j) {
            entries.push_back(get_mat(lp, i, j));
        }
    }
    for (int i = 1; i <= problem.m; ++i) {
        entries.push_back(get_rh(lp, i));
    }
    // Row 0 holds the objective's coefficients, listed last as in GivenEntries.
    for (int j = 1; j <= problem.n; ++j) {
        entries.push_back(get_mat(lp, 0, j));
    }
    delete_lp(lp);
    return entries;
}

} // namespace pivora
