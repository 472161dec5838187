// The phases of the exchange method are the same however they are run; what
// varies is the pivoting policy: which row and column each phase picks, how
// the exchange step is made, and what a row that nothing can raise or a
// column that nothing limits is taken to mean. The largest-coefficient rule
// with its cycling guard, the stable method and the exact method are the
// three policies (largest_coefficient_policy.h, stable_policy.h,
// exact_policy.h); phases.h runs any of them.
#pragma once

#include "solver/exchange/signed_tableau.h"
#include "solver/run_statistics.h"

namespace pivora {

// What a phase does with a row that no column raises, or a column that no
// row limits.
enum class DeadEnd {
    Proof,  // it proves the outcome: no solution, or unbounded
    Retry,  // the policy has cleared what was rounding residue; go on
    GiveUp, // the policy cannot tell: the outcome carries no proof
};

class PivotingPolicy : public SignedTableau {
public:
    using SignedTableau::SignedTableau;

    // Phase 1 or phase 2 begins.
    virtual void StartPhase(RunPhase phase) = 0;
    // Equality phase: the column through which the slack of the equality in
    // row r leaves the basis; -1 if no eligible entry of the row is non-zero.
    virtual int EqualityColumn(int r) = 0;
    // Phase 1: the column that raises the infeasible row r; -1 if none can.
    virtual int RaisingColumn(int r) = 0;
    // Phase 1: the row that leaves when column s raises row r.
    virtual int RaisingRow(int r, int s) = 0;
    // Phase 2: the entering column; -1 once the basis is optimal.
    virtual int EnteringColumn() = 0;
    // Phase 2: the leaving row for column s; -1 if no row limits it.
    virtual int LeavingRow(int s) = 0;
    // The exchange step at (r, s).
    virtual void Exchange(int r, int s) = 0;

    virtual DeadEnd NoColumnRaises(int r) = 0;
    virtual DeadEnd NoRowLimits(int s) = 0;

    // The phases have ended; the Extended tableau must show where they ended.
    virtual void PhasesEnded() {}

protected:
    ~PivotingPolicy() = default;
};

// A policy that decides on the Extended tableau's own numbers.
class ExtendedPivotingPolicy : public PivotingPolicy {
public:
    using PivotingPolicy::PivotingPolicy;

    int Sign(int i, int j) const final { return ExtendedSign(t, i, j); }
    int CompareRatios(int a, int b, int s) const final { return CompareExtendedRatios(t, a, b, s); }

protected:
    ~ExtendedPivotingPolicy() = default;
};

} // namespace pivora
