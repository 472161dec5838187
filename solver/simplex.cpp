/*
 * Runs a Solve on the caller's arrays and keeps only S and NSol.
 */
#include "solver/simplex.h"

#include "solver/solve.h"

namespace pivora {

void RunSimplex(const TProblem& P, const int& m, const int& n, TSolutions& S, int& NSol)
{
    Outcome outcome;
    SolveIntoRecords(Problem(P, m, n), S, NSol, outcome);
}

} // namespace pivora
