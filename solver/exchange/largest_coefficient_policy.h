// The largest-coefficient rule, as the run follows it to the last bit:
// equality slacks leave through the lowest non-zero entry, phase 1 pivots on
// the lowest infeasible row itself through its lowest positive entry, phase 2
// enters the largest objective entry and leaves by the ratio test; every
// exchange is Pivot, with its flush. Nothing in the rule stops it from
// returning to an earlier basis, so a cycling guard watches each phase.
// Once it fires, a tableau whose values no longer meet the problem is made
// afresh from it at the basis reached, and every later step is then the
// stable exchange step; phase 1 goes on
// with the largest entry of the lowest infeasible row and a ratio test that
// keeps feasible rows feasible, watched again, and phase 2 with the
// lowest-label rule; the lowest-label rule is the backstop of phase 1 too.
// It cannot cycle, so every phase ends.
#pragma once

#include "solver/exchange/cycling_guard.h"
#include "solver/exchange/pivoting_policy.h"
#include "solver/outcome.h"
#include "solver/problem.h"

namespace pivora {

// The steps that the second stage of phase 1 may take before the
// lowest-label rule takes over. The guard sees a cycle at its first return;
// this bounds a stage that wanders without repeating.
inline constexpr int FeasibilityKeepingBackstopSteps = 20000;

// When the guard fires, a tableau whose basic values meet the problem within
// this fraction of the terms of each constraint goes on as it is. Measured
// there on 50 x 50 problems: small integers at most 1.1e-14 (48 problems),
// and their outcomes held their check; binary-scaled ones from 8.5e-13 up to
// 1 (57), and the outcomes of all but two failed it.
inline constexpr Extended FreshTableauTolerance = 1e-12L;

class LargestCoefficientPolicy final : public ExtendedPivotingPolicy {
public:
    // The certificate is the run's: which column holds which equality's
    // slack changes when the tableau is made afresh.
    LargestCoefficientPolicy(const Problem& P, Tableau& t, Certificate& certificate, int backstopSteps);

    void StartPhase(RunPhase phase) override;
    Choice EqualityExchange(int r) override;
    Choice RaisingExchange(int r) override;
    Choice ImprovingExchange() override;
    Progress Exchange(const Choice& step) override;
    DeadEnd NoColumnRaises(int) override { return DeadEnd::Proof; }
    DeadEnd NoRowLimits(int) override { return DeadEnd::Proof; }

    // Whether the guard took over phase 1 or phase 2.
    bool GuardFired(RunPhase phase) const { return guardFired_[phase]; }
    bool GuardHasTakenOver() const override { return stage_ != Stage::LargestCoefficient; }
    // Whether the tableau was made afresh when the guard fired.
    bool MadeAfresh() const { return madeAfresh_; }

private:
    enum class Stage { LargestCoefficient, FeasibilityKeeping, LowestLabel };

    // Moves to the next stage when the guard has fired.
    void FollowGuard();
    void MakeTableauAfresh();
    int RaisingColumn(int r) const;
    int RaisingRow(int r, int s) const;
    int EnteringColumn() const;
    int LeavingRow(int s) const;

    Problem P_;
    Certificate& certificate_;
    // Watches the rule's own steps, then those of the feasibility-keeping
    // stage.
    int backstopSteps_;
    CyclingGuard guard_;
    // Where the tableau is made afresh; it replaces the run's only once it
    // has reached the basis, and the steps from then on are stable ones.
    Tableau fresh_;
    bool madeAfresh_ = false;
    RunPhase phase_ = EqualityPhase;
    Stage stage_ = Stage::LargestCoefficient;
    bool guardFired_[RunPhaseCount] = {};
};

} // namespace pivora
