// The stable method: the fallback when the outcome of the largest-coefficient
// rule fails its check. The problem is solved again from the start:
// - equality phase: each equality's slack leaves through the eligible entry
//   of largest magnitude in its row (partial pivoting), never through a
//   small one that may be residue;
// - phase 1: the lowest infeasible row is raised by the lowest-label rule
//   with a ratio test that keeps every feasible row feasible, so entries do
//   not grow without bound as they do when pivoting on the row itself;
// - phase 2: the lowest-label rule, every ratio counting however large.
// Every exchange is StablePivot. The lowest-label rule cannot return to a
// basis, so each phase ends. A row or column that no exchange can help but
// that proves nothing against P holds residue of a 0, which is set to 0;
// after a bounded number of such resets the method gives up, with an outcome
// that carries no proof and so fails its check.
#pragma once

#include "solver/exchange/phases.h"
#include "solver/exchange/pivoting_policy.h"
#include "solver/exchange/recording.h"
#include "solver/outcome.h"
#include "solver/problem.h"
#include "solver/proof/basis_proof.h"

namespace pivora {

class StablePolicy final : public ExtendedPivotingPolicy {
public:
    StablePolicy(const Problem& P, Tableau& t, const Certificate& certificate);

    void StartPhase(RunPhase) override {}
    Choice EqualityExchange(int r) override;
    Choice RaisingExchange(int r) override;
    Choice ImprovingExchange() override;
    Progress Exchange(const Choice& step) override;
    DeadEnd NoColumnRaises(int r) override;
    DeadEnd NoRowLimits(int s) override;

private:
    // Clears the residue that a dead end proved to be; GiveUp when the
    // resets are spent.
    DeadEnd Reset(Extended& residue);

    Problem P_;
    const Certificate& certificate_;
    int resetsLeft_;
};

// The proposal of the last resort: the stable method on P scaled by powers of
// two, from the set-up, into t and the record.
PhasesEnd ProposeOnScaledProblem(const Problem& P, Tableau& t, Recording& run);

// How the stable method runs in higher precision: in binary floating point of
// `bits` bits (64 or more), from the set-up moved toward `start` (the basis an
// earlier run ended on).
struct Precision {
    int bits;
    const BasisLabels& start;
};

// The stable method again, as ProposeOnScaledProblem, but in higher
// precision: where rounding misled the Extended run. It enters by the
// greatest rise (greatest_rise_rule.h) where a column lifts the row, else by
// the lowest label.
PhasesEnd ProposeInPrecision(const Problem& P, const Precision& precision, Tableau& t, Recording& run);

// The stable phases once more on P, from the tableau of the proof's basis
// (labels in t) rebuilt from the proof and its approximate inverse.
PhasesEnd RepairFrom(const BasisProof& proof, const Problem& P, Tableau& t, Recording& run);

} // namespace pivora
