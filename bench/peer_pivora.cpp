/*
 * Solves a peer problem with RunSimplex and turns its solution count, or an arithmetic fault, into
 * a verdict and optimum.
 */
#include <memory>

#include "bench/peer_solvers.h"
#include "solver/simplex.h"

namespace pivora {

Result SolveWithPivora(const PeerProblem& problem)
{
    // Allocated once and reused by later calls, so calls must not overlap.
    static const auto table = std::make_unique<TSolutions>();
    TSolutions& S = *table;
    int NSol = 0;
    try {
        RunSimplex(problem.P, problem.m, problem.n, S, NSol);
    } catch (const ArithmeticFault&) {
        return {Other, 0};
    }
    if (NSol == 0) {
        return {Infeasible, 0};
    }
    if (NSol == -1) {
        return {Unbounded, 0};
    }
    return {Optimal, static_cast<double>(S[0][0])};
}

} // namespace pivora
