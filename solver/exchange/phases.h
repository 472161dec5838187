// The exchange method's phases, written once over a pivoting policy:
// equality phase, phase 1 (feasibility), phase 2 (optimality).
#pragma once

#include "solver/exchange/pivoting_policy.h"
#include "solver/exchange/recording.h"

namespace pivora {

// How the phases ended.
enum class PhasesEnd {
    Optimal,    // no column improves the objective
    NoSolution, // the certificate's proving row shows that no solution exists
    Unbounded,  // the certificate's proving column rises without limit
    NoProof,    // the policy gave up on a row or column it could not tell: no outcome
    CannotGoOn, // the policy could not choose or pay for a step: no outcome
    Stopped,    // the run was asked to stop: no outcome
};

// The tableau is set up, and the outcome's certificate knows which column
// holds which equality's slack (none, straight after the set-up). Runs the
// phases on it by `policy`, logging each exchange step, setting the outcome's
// NSol as it goes (0, then -1 from phase 2 on, so that a fault leaves what a
// run stopped there reports) and its proving row or column. Before every
// exchange step it heeds a request to stop.
PhasesEnd RunPhases(PivotingPolicy& policy, Recording& run);

} // namespace pivora
