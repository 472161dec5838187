#include "solver/exchange/stable_policy.h"

#include <cmath>
#include <memory>

#include "solver/check/outcome_check.h"
#include "solver/exchange/lowest_label_rule.h"
#include "solver/exchange/phases.h"
#include "solver/exchange/pivot.h"
#include "solver/exchange/selection_rules.h"
#include "solver/exchange/set_up.h"
#include "solver/proof/outcome_proof.h"
#include "solver/proof/power_of_two_scaling.h"

namespace pivora {
namespace {

// The lowest-label rule ends from any tableau, so a phase ends between two
// resets of residue; bounding the resets bounds the whole run.
constexpr int MaxResidueResets = MaxConstraints + MaxVariables;

} // namespace

StablePolicy::StablePolicy(const Problem& P, Tableau& t, const Certificate& certificate)
    : ExtendedPivotingPolicy(t), P_(P), certificate_(certificate), resetsLeft_(MaxResidueResets)
{
}

Choice StablePolicy::EqualityExchange(int r)
{
    const int s = LargestEntryColumn(t, r, Largest::Magnitude);
    return s < 0 ? Choice::DeadEndAtRow(r) : Choice::ExchangeAt(r, s);
}

Choice StablePolicy::RaisingExchange(int r)
{
    const int s = LowestLabelPositiveColumn(*this, r);
    return s < 0 ? Choice::DeadEndAtRow(r) : Choice::ExchangeAt(FeasibilityKeepingRow(*this, r, s), s);
}

Choice StablePolicy::ImprovingExchange()
{
    const int s = LowestLabelPositiveColumn(*this, t.m);
    if (s < 0) {
        return Choice::NoneLeft();
    }
    const int r = LowestLabelRatioRow(*this, s);
    return r < 0 ? Choice::DeadEndAtColumn(s) : Choice::ExchangeAt(r, s);
}

Progress StablePolicy::Exchange(const Choice& step)
{
    StablePivot(t, step.row, step.column);
    return Progress::GoOn;
}

DeadEnd StablePolicy::Reset(Extended& residue)
{
    if (resetsLeft_ == 0) {
        return DeadEnd::GiveUp;
    }
    --resetsLeft_;
    residue = 0;
    return DeadEnd::Retry;
}

// A row that no column can raise but that proves nothing against P has a
// negative constant that is what rounding left of a 0.
DeadEnd StablePolicy::NoColumnRaises(int r)
{
    return RowProvesInfeasibility(P_, t, certificate_, r) ? DeadEnd::Proof : Reset(t.T[r][t.n]);
}

// A column that no row limits but that is no direction of unbounded rise
// against P has an objective entry that is what rounding left of a 0.
DeadEnd StablePolicy::NoRowLimits(int s)
{
    return ColumnProvesUnboundedness(P_, t, s) ? DeadEnd::Proof : Reset(t.T[t.m][s]);
}

PhasesEnd ProposeOnScaledProblem(const Problem& P, Tableau& t, Recording& run)
{
    auto matrix = std::make_unique<TProblem>();
    const Problem scaled = ScaledByPowersOfTwo(P, *matrix);
    SetUp(t, scaled);
    run.outcome.certificate.ClearEqualityColumns(P.n());
    StablePolicy proposer(scaled, t, run.outcome.certificate);
    return RunPhases(proposer, run);
}

PhasesEnd RepairFrom(const BasisProof& proof, const Problem& P, Tableau& t, Recording& run)
{
    LoadRepairTableau(proof, t);
    StablePolicy repair(P, t, run.outcome.certificate);
    return RunPhases(repair, run);
}

} // namespace pivora
