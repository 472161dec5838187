// The solvers of the peer benchmark, each behind one interface: solve a
// problem from scratch (loading it is part of the solve), and say which
// entries it holds once the problem is loaded, to show what its reading of
// the numbers changed.
#pragma once

#include <vector>

#include "bench/peer_problems.h"
#include "solver/records.h"

namespace pivora {

enum Outcome { Optimal, Infeasible, Unbounded, Other };

struct Result {
    Outcome outcome;
    double optimum;
};

// RunSimplex. Its solution table is allocated once and kept, as a caller
// of RunSimplex keeps it outside the solve.
Result SolveWithPivora(const PeerProblem& problem);

// GLPK's primal simplex (glp_simplex), presolver off.
Result SolveWithGlpk(const PeerProblem& problem);
std::vector<double> EntriesGlpkHolds(const PeerProblem& problem);

// COIN-OR CLP's primal simplex (ClpSimplex::primal), no presolve.
Result SolveWithClp(const PeerProblem& problem);
std::vector<double> EntriesClpHolds(const PeerProblem& problem);

// lp_solve 5.5 (solve) with its default settings.
Result SolveWithLpSolve(const PeerProblem& problem);
std::vector<double> EntriesLpSolveHolds(const PeerProblem& problem);

} // namespace pivora
