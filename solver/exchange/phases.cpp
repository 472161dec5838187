#include "solver/exchange/phases.h"

#include <optional>

#include "solver/exchange/selection_rules.h"

namespace pivora {
namespace {

int LowestInfeasibleRow(const PivotingPolicy& policy)
{
    const Tableau& t = policy.tableau();
    for (int i = 0; i < t.m; ++i) {
        if (policy.Sign(i, t.n) < 0) {
            return i;
        }
    }
    return -1;
}

// The exchange step the policy chose, logged once made.
Progress MakeExchange(PivotingPolicy& policy, Recording& run, RunPhase phase, const Choice& step)
{
    if (policy.Exchange(step) == Progress::CannotGoOn) {
        return Progress::CannotGoOn;
    }
    const Tableau& t = policy.tableau();
    run.log.Record({phase, step.row, step.column, static_cast<int>(t.RowLabel(step.row)),
                    static_cast<int>(t.ColumnLabel(step.column)), policy.GuardHasTakenOver()});
    return Progress::GoOn;
}

// Exchanges the slack of every equality out of the basis. A row with no
// eligible non-zero entry is either contradictory (constant not 0: no
// solution, its row the proof) or redundant, and then becomes an ordinary row
// whose slack is basic at 0. Nothing when every equality's slack has left.
std::optional<PhasesEnd> RemoveEqualitySlacks(PivotingPolicy& policy, Recording& run)
{
    Certificate& certificate = run.outcome.certificate;
    const Tableau& t = policy.tableau();
    for (int r = LowestEqualityRow(t); r >= 0; r = LowestEqualityRow(t)) {
        if (run.stop.Raised()) {
            return PhasesEnd::Stopped;
        }
        const Choice step = policy.EqualityExchange(r);
        switch (step.kind) {
        case Choice::Kind::Exchange:
            certificate.equalityOfColumn[step.column] = r + 1;
            if (MakeExchange(policy, run, EqualityPhase, step) == Progress::CannotGoOn) {
                return PhasesEnd::CannotGoOn;
            }
            break;
        case Choice::Kind::DeadEnd:
        case Choice::Kind::None:
            if (policy.Sign(r, t.n) != 0) {
                certificate.provingRow = r;
                return PhasesEnd::NoSolution;
            }
            policy.KeepAsOrdinaryRow(r);
            break;
        case Choice::Kind::CannotGoOn:
            return PhasesEnd::CannotGoOn;
        }
    }
    return std::nullopt;
}

// A dead end at a row or column that proves the outcome ends the phases with
// `proven`; one that the policy cleared as residue lets the phase go on.
std::optional<PhasesEnd> EndingAt(DeadEnd end, PhasesEnd proven)
{
    switch (end) {
    case DeadEnd::Proof:
        return proven;
    case DeadEnd::GiveUp:
        return PhasesEnd::NoProof;
    case DeadEnd::Retry:
        break;
    }
    return std::nullopt;
}

// Raises the lowest infeasible row until every constant is 0 or more.
// Nothing when that is done; no solution when a row that no column raises
// proves it (its basic variable can never reach 0).
std::optional<PhasesEnd> MakeFeasible(PivotingPolicy& policy, Recording& run)
{
    policy.StartPhase(Phase1);
    for (int r = LowestInfeasibleRow(policy); r >= 0; r = LowestInfeasibleRow(policy)) {
        if (run.stop.Raised()) {
            return PhasesEnd::Stopped;
        }
        const Choice step = policy.RaisingExchange(r);
        if (step.kind == Choice::Kind::CannotGoOn) {
            return PhasesEnd::CannotGoOn;
        }
        if (step.kind == Choice::Kind::Exchange) {
            if (MakeExchange(policy, run, Phase1, step) == Progress::CannotGoOn) {
                return PhasesEnd::CannotGoOn;
            }
            continue;
        }
        if (const auto end = EndingAt(policy.NoColumnRaises(r), PhasesEnd::NoSolution)) {
            if (*end == PhasesEnd::NoSolution) {
                run.outcome.certificate.provingRow = r;
            }
            return end;
        }
    }
    return std::nullopt;
}

// Enters and leaves until no column improves the objective: optimal, or
// unbounded at the entering column that no row limits.
PhasesEnd Optimise(PivotingPolicy& policy, Recording& run)
{
    policy.StartPhase(Phase2);
    for (;;) {
        if (run.stop.Raised()) {
            return PhasesEnd::Stopped;
        }
        const Choice step = policy.ImprovingExchange();
        switch (step.kind) {
        case Choice::Kind::None:
            return PhasesEnd::Optimal;
        case Choice::Kind::CannotGoOn:
            return PhasesEnd::CannotGoOn;
        case Choice::Kind::Exchange:
            if (MakeExchange(policy, run, Phase2, step) == Progress::CannotGoOn) {
                return PhasesEnd::CannotGoOn;
            }
            break;
        case Choice::Kind::DeadEnd:
            if (const auto end = EndingAt(policy.NoRowLimits(step.column), PhasesEnd::Unbounded)) {
                if (*end == PhasesEnd::Unbounded) {
                    run.outcome.certificate.provingColumn = step.column;
                }
                return *end;
            }
            break;
        }
    }
}

PhasesEnd Phases(PivotingPolicy& policy, Recording& run)
{
    if (const auto end = RemoveEqualitySlacks(policy, run)) {
        return *end;
    }
    if (const auto end = MakeFeasible(policy, run)) {
        return *end;
    }
    run.outcome.NSol = -1;
    return Optimise(policy, run);
}

} // namespace

PhasesEnd RunPhases(PivotingPolicy& policy, Recording& run)
{
    run.outcome.certificate.provingRow = -1;
    run.outcome.certificate.provingColumn = -1;
    run.outcome.NSol = 0;
    run.outcome.columns = 0;
    const PhasesEnd end = Phases(policy, run);
    if (end != PhasesEnd::CannotGoOn && end != PhasesEnd::Stopped) {
        policy.PhasesEnded();
    }
    return end;
}

} // namespace pivora
