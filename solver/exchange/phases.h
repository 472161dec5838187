// The exchange method's phases, written once over a pivoting policy:
// equality phase, phase 1 (feasibility), phase 2 (optimality), then the walk
// over alternative optima.
#pragma once

#include "solver/exchange/pivoting_policy.h"
#include "solver/exchange/walk.h"
#include "solver/records.h"
#include "solver/run_certificate.h"
#include "solver/run_statistics.h"

namespace pivora {

// A phase ended without a proof of failure.
inline constexpr int NoProof = -1;
// The policy gave up: the outcome carries no proof and fails its check.
inline constexpr int GaveUp = -2;

// The tableau is set up, and the certificate knows which column holds which
// equality's slack (none, straight after the set-up). Runs the phases on it
// by `policy`, setting NSol as it goes (0, then -1 from phase 2 on) and the
// certificate's proving row or column. Returns true when the tableau is
// optimal.
bool RunPhases(PivotingPolicy& policy, int& NSol, RunStatistics& statistics, RunCertificate& certificate);

// RunPhases, then, at an optimum, the solutions recorded along `walk` (NSol
// becomes their number). Returns the number of columns of S written, a
// dropped repeat included.
int RunPhasesAndRecord(PivotingPolicy& policy, OptimaWalk& walk, int sigma, TSolutions& S, int& NSol,
                       RunStatistics& statistics, RunCertificate& certificate);

} // namespace pivora
