// The phases of the exchange method are the same however they are run; what
// varies is the pivoting policy: which exchange step each phase takes next,
// how the step is made, and what a row that nothing can raise or a column
// that nothing limits is taken to mean. The largest-coefficient rule with its
// cycling guard, the stable method and the exact method are the policies
// (largest_coefficient_policy.h, stable_policy.h, exact_policy.h); phases.h
// runs any of them.
#pragma once

#include "solver/exchange/signed_tableau.h"
#include "solver/trace.h"

namespace pivora {

// What a policy chose for a phase: the exchange step at (row, column); or
// none, because the phase has reached its goal (phase 2: no column improves
// the objective); or a dead end at a row that no column raises (phase 1) or
// whose equality slack no column can take (equality phase), or at a column
// that no row limits (phase 2); or nothing at all, because the policy cannot
// go on (its work or its proofs spent).
struct Choice {
    enum class Kind { Exchange, None, DeadEnd, CannotGoOn };

    Kind kind;
    int row = -1;
    int column = -1;

    static Choice ExchangeAt(int row, int column) { return {Kind::Exchange, row, column}; }
    static Choice NoneLeft() { return {Kind::None}; }
    static Choice DeadEndAtRow(int row) { return {Kind::DeadEnd, row, -1}; }
    static Choice DeadEndAtColumn(int column) { return {Kind::DeadEnd, -1, column}; }
    static Choice CannotGoOn() { return {Kind::CannotGoOn}; }
};

// Whether the phases can go on after an exchange step the policy was asked to
// make: not when it cannot pay for the step (which is then not made) or has
// come back to a basis it must not see again.
enum class Progress { GoOn, CannotGoOn };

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
    // Equality phase: the exchange through which the slack of the equality
    // in row r leaves the basis; a dead end if no eligible entry of the row
    // is non-zero.
    virtual Choice EqualityExchange(int r) = 0;
    // Phase 1: the exchange that raises the infeasible row r.
    virtual Choice RaisingExchange(int r) = 0;
    // Phase 2: the next exchange that improves the objective; none once the
    // basis is optimal.
    virtual Choice ImprovingExchange() = 0;
    // The exchange step the policy chose.
    virtual Progress Exchange(const Choice& step) = 0;

    virtual DeadEnd NoColumnRaises(int r) = 0;
    virtual DeadEnd NoRowLimits(int s) = 0;

    // The phases have ended; the Extended tableau must show where they ended.
    virtual void PhasesEnded() {}

    // Whether the steps the policy now chooses are its cycling guard's
    // rather than its own rule's.
    virtual bool GuardHasTakenOver() const { return false; }

    // An equality whose row no column can take is redundant: its row becomes
    // an ordinary one, its slack basic at 0.
    void KeepAsOrdinaryRow(int r) { t.RowLabel(r) = -(r + 1); }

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
