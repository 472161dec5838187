/*
 * Solves a benchmark problem with GLPK's primal simplex and lists the numbers GLPK holds after
 * loading. Solving and listing share one loader, which returns a problem object that its caller
 * must delete. GLPK counts rows and columns from 1, so indices shift by one between P and the
 * library.
 */
#include <glpk.h>

#include "bench/peer_solvers.h"

namespace pivora {

namespace {

// GLPK's primal simplex cycles on some binary-scaled problems and by default
// has no limit; this one lies far above what any of these problems needs.
// A run that reaches it ends without an outcome and counts as "other".
constexpr int GlpkIterationLimit = 2000;

// Rows are the constraints, columns x >= 0.
glp_prob* LoadIntoGlpk(const PeerProblem& problem)
{
    const int m = problem.m;
    const int n = problem.n;
    glp_prob* lp = glp_create_prob();
    glp_set_obj_dir(lp, problem.P[m][n + 1] > 0 ? GLP_MAX : GLP_MIN);
    glp_add_rows(lp, m);
    glp_add_cols(lp, n);
    // GLPK ignores element 0 of these arrays, so a filler takes that place and the first real
    // entry lands at index 1.
    std::vector<int> ia{0};
    std::vector<int> ja{0};
    std::vector<double> ar{0};
    for (int i = 0; i < m; ++i) {
        const double b = static_cast<double>(problem.P[i][n]);
        const Extended code = problem.P[i][n + 1];
        // b is passed as both bounds, and GLPK uses only what the row type calls for: the lower
        // for GLP_LO, the upper for GLP_UP, one value for GLP_FX.
        glp_set_row_bnds(lp, i + 1, code > 0 ? GLP_LO : code == 0 ? GLP_FX : GLP_UP, b, b);
        for (int j = 0; j < n; ++j) {
            if (problem.P[i][j] != 0) {
                ia.push_back(i + 1);
                ja.push_back(j + 1);
                ar.push_back(static_cast<double>(problem.P[i][j]));
            }
        }
    }
    for (int j = 0; j < n; ++j) {
        glp_set_col_bnds(lp, j + 1, GLP_LO, 0, 0);
        glp_set_obj_coef(lp, j + 1, static_cast<double>(problem.P[m][j]));
    }
    // Coefficient 0 is the objective's constant term, so the value GLPK reports already includes
    // it.
    glp_set_obj_coef(lp, 0, static_cast<double>(problem.P[m][n]));
    // The count leaves out the filler: three nonzeros make arrays of size 4 and a count of 3.
    glp_load_matrix(lp, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
    return lp;
}

} // namespace

Result SolveWithGlpk(const PeerProblem& problem)
{
    glp_prob* lp = LoadIntoGlpk(problem);
    glp_smcp parameters;
    glp_init_smcp(&parameters);
    parameters.msg_lev = GLP_MSG_OFF;
    parameters.it_lim = GlpkIterationLimit;
    Result result{Other, 0};
    // A nonzero return means the run ended early, for example at the iteration limit; the result
    // then stays Other with optimum 0.
    if (glp_simplex(lp, &parameters) == 0) {
        const int status = glp_get_status(lp);
        result.outcome = status == GLP_OPT ? Optimal
            : status == GLP_NOFEAS         ? Infeasible
            : status == GLP_UNBND          ? Unbounded
                                           : Other;
        result.optimum = glp_get_obj_val(lp);
    }
    glp_delete_prob(lp);
    return result;
}

std::vector<double> EntriesGlpkHolds(const PeerProblem& problem)
{
    glp_prob* lp = LoadIntoGlpk(problem);
    std::vector<double> entries;
    std::vector<int> columns(problem.n + 1);
    std::vector<double> values(problem.n + 1);
    for (int i = 1; i <= problem.m; ++i) {
        // GLPK returns only the stored nonzeros, in elements 1..count, so they are spread over a
        // row of zeros to get the dense order of GivenEntries.
        std::vector<double> row(problem.n, 0.0);
        const int count = glp_get_mat_row(lp, i, columns.data(), values.data());
        for (int k = 1; k <= count; ++k) {
            row[columns[k] - 1] = values[k];
        }
        entries.insert(entries.end(), row.begin(), row.end());
    }
    for (int i = 1; i <= problem.m; ++i) {
        // GLP_UP and GLP_FX rows both give b as their upper bound; a GLP_LO row has none.
        entries.push_back(glp_get_row_type(lp, i) == GLP_LO ? glp_get_row_lb(lp, i) : glp_get_row_ub(lp, i));
    }
    for (int j = 1; j <= problem.n; ++j) {
        entries.push_back(glp_get_obj_coef(lp, j));
    }
    glp_delete_prob(lp);
    return entries;
}

} // namespace pivora
