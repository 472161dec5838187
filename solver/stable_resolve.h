// The fallback when the outcome of the rules fails its check: the problem
// solved again from the start by a method that is numerically stable and
// provably ends, then the first optimum recorded and the walk over
// alternative optima taken from there, as the rules would.
#pragma once

#include "solver/records.h"
#include "solver/run_certificate.h"
#include "solver/run_statistics.h"
#include "solver/tableau.h"

namespace pivora {

// Solves P again on t and records the outcome in S, NSol and the
// certificate (its proving row or column and the bases of the solutions).
// - Equality phase: each equality's slack leaves through the eligible entry
//   of largest magnitude in its row (partial pivoting), never through a
//   small one that may be residue.
// - Phase 1: the lowest infeasible row is raised by Bland's rule with a
//   ratio test that keeps every feasible row feasible, so entries do not
//   grow without bound as they do when pivoting on the row itself.
// - Phase 2: Bland's rule, every ratio counting however large.
// Every exchange is StablePivot. Bland's rule cannot return to a basis, so
// each phase ends. A row or column that no exchange can help but that
// proves nothing against P holds residue of a 0, which is set to 0; after
// a bounded number of such resets the method gives up, with an outcome that
// carries no proof and so fails its check. Walk steps go to `statistics`.
// Returns the number of columns of S written.
int SolveStably(const TProblem& P, int m, int n, TSolutions& S, int& NSol, Tableau& t,
                 RunCertificate& certificate, RunStatistics& statistics);

} // namespace pivora
