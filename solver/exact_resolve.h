// The last resort when even the stable re-solve fails its check: the
// phases run in exact rational arithmetic (GMP), so no rounding can give a
// wrong basis. The walk over alternative optima follows the rules' moves,
// also exactly: the rules' flush could carry it off the feasible set on the
// very problems that come here. Each solution is rounded to Extended. This
// path allocates (GMP numbers live on the heap); it runs only on problems
// where both Extended methods have failed their check.
#pragma once

#include "solver/records.h"
#include "solver/run_certificate.h"
#include "solver/run_statistics.h"
#include "solver/tableau.h"

namespace pivora {

// Solves P on t, starting by moving toward `start` (the basis the stable
// method ended on): equality phase by the lowest non-zero eligible entry,
// phase 1 by Bland's rule with a ratio test that keeps feasible rows
// feasible, phase 2 by Bland's rule; Bland's rule cannot return to a basis,
// so each phase ends. Records the outcome in S, NSol and the certificate
// and returns the number of columns of S written.
int SolveExactly(const TProblem& P, int m, int n, const BasisLabels& start, TSolutions& S, int& NSol, Tableau& t,
                 RunCertificate& certificate, RunStatistics& statistics);

} // namespace pivora
