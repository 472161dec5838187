#include "solver/exchange/phases.h"

#include "solver/exchange/selection_rules.h"

namespace pivora {
namespace {

int LowestInfeasibleRow(const PivotingPolicy& policy)
{
    for (int i = 0; i < policy.t.m; ++i) {
        if (policy.Sign(i, policy.t.n) < 0) {
            return i;
        }
    }
    return -1;
}

void Exchange(PivotingPolicy& policy, RunStatistics& statistics, RunPhase phase, int r, int s)
{
    policy.Exchange(r, s);
    statistics.RecordExchange(phase, r, s);
}

// Exchanges the slack of every equality out of the basis. A row with no
// eligible non-zero entry is either contradictory (constant not 0) or
// redundant, and then becomes an ordinary row whose slack is basic at 0.
// Returns the contradictory row, or NoProof.
int RemoveEqualitySlacks(PivotingPolicy& policy, RunStatistics& statistics, RunCertificate& certificate)
{
    Tableau& t = policy.t;
    for (int r = LowestEqualityRow(t); r >= 0; r = LowestEqualityRow(t)) {
        const int s = policy.EqualityColumn(r);
        if (s >= 0) {
            certificate.equalityOfColumn[s] = r + 1;
            Exchange(policy, statistics, EqualityPhase, r, s);
        } else if (policy.Sign(r, t.n) != 0) {
            return r;
        } else {
            t.RowLabel(r) = -(r + 1);
        }
    }
    return NoProof;
}

// A phase retries after its policy cleared residue; otherwise a dead end at
// `proving` (a row or column) ends it with that proof, or with GaveUp.
constexpr int GoOn = -3;

int EndingOf(DeadEnd end, int proving)
{
    switch (end) {
    case DeadEnd::Proof:
        return proving;
    case DeadEnd::GiveUp:
        return GaveUp;
    case DeadEnd::Retry:
        break;
    }
    return GoOn;
}

// Raises the lowest infeasible row until every constant is 0 or more.
// Returns the row that no column can raise (its basic variable can never
// reach 0), NoProof, or GaveUp.
int MakeFeasible(PivotingPolicy& policy, RunStatistics& statistics)
{
    policy.StartPhase(Phase1);
    for (int r = LowestInfeasibleRow(policy); r >= 0; r = LowestInfeasibleRow(policy)) {
        const int s = policy.RaisingColumn(r);
        if (s >= 0) {
            Exchange(policy, statistics, Phase1, policy.RaisingRow(r, s), s);
            continue;
        }
        if (const int ending = EndingOf(policy.NoColumnRaises(r), r); ending != GoOn) {
            return ending;
        }
    }
    return NoProof;
}

// Enters and leaves until no column improves the objective. Returns the
// entering column that no row limits (the objective is unbounded), NoProof,
// or GaveUp.
int Optimise(PivotingPolicy& policy, RunStatistics& statistics)
{
    policy.StartPhase(Phase2);
    for (int s = policy.EnteringColumn(); s >= 0; s = policy.EnteringColumn()) {
        const int r = policy.LeavingRow(s);
        if (r >= 0) {
            Exchange(policy, statistics, Phase2, r, s);
            continue;
        }
        if (const int ending = EndingOf(policy.NoRowLimits(s), s); ending != GoOn) {
            return ending;
        }
    }
    return NoProof;
}

} // namespace

bool RunPhases(PivotingPolicy& policy, int& NSol, RunStatistics& statistics, RunCertificate& certificate)
{
    certificate.provingColumn = NoProof;
    NSol = 0;
    certificate.provingRow = RemoveEqualitySlacks(policy, statistics, certificate);
    if (certificate.provingRow == NoProof) {
        certificate.provingRow = MakeFeasible(policy, statistics);
    }
    if (certificate.provingRow == NoProof) {
        NSol = -1;
        certificate.provingColumn = Optimise(policy, statistics);
    }
    policy.PhasesEnded();
    return NSol == -1 && certificate.provingColumn == NoProof;
}

int RunPhasesAndRecord(PivotingPolicy& policy, OptimaWalk& walk, int sigma, TSolutions& S, int& NSol,
                       RunStatistics& statistics, RunCertificate& certificate)
{
    if (!RunPhases(policy, NSol, statistics, certificate)) {
        return 0;
    }
    return RecordOptimaAlong(walk, policy.t, sigma, S, NSol, statistics, certificate);
}

} // namespace pivora
