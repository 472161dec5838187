// The last resort, when the outcome of the largest-coefficient rule fails
// its check and its bases cannot prove it: a basis proposed in floating
// point and proven against P.
// 1. The stable method (stable_policy.h) runs on the problem scaled by
//    powers of two and proposes a basis with its verdict.
// 2. The basis is proven from P (basis_proof.h): optimal, or the proving row
//    an exact Farkas proof, or the proving column an exact improving ray.
// 3. Where a sign is proven wrong or left open, the tableau is rebuilt from
//    the proof and the stable phases go on from it, for a bounded number of
//    rounds, each proven again.
// 4. Still unproven, the proven method (proven_policy.h) goes on from the
//    last basis whose matrix was proven, each of its steps proven afresh,
//    for a bounded number of proofs.
// 5. Still unproven, the exact method (exact_policy.h) goes on from the last
//    basis of the stable method, within its budget, then past it.
// An optimum is recorded from the proofs of its bases, every quantity the
// exact value of its basis (correctly rounded where the proof decides it),
// and the walk over alternative optima moves on proven signs. Every outcome
// is proven; the proven method and the exact method take long, and the
// statistics say when they ran.
#pragma once

#include "solver/exchange/tableau.h"
#include "solver/problem.h"
#include "solver/records.h"
#include "solver/run_certificate.h"
#include "solver/run_statistics.h"

namespace pivora {

// Rounds of rebuilding the tableau from the proof and going on.
inline constexpr int MaxRepairRounds = 3;

// Solves P again on t, recording the outcome in S, NSol and the certificate.
// Returns the number of columns of S written.
int SolveProvenly(const Problem& P, TSolutions& S, int& NSol, Tableau& t, RunCertificate& certificate,
                  RunStatistics& statistics);

} // namespace pivora
