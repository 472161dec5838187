#include "solver/exchange/stable_policy.h"

#include <cmath>

#include "solver/check/outcome_check.h"
#include "solver/exchange/lowest_label_rule.h"
#include "solver/exchange/phases.h"
#include "solver/exchange/pivot.h"
#include "solver/exchange/set_up.h"

namespace pivora {
namespace {

// The lowest-label rule ends from any tableau, so a phase ends between two
// resets of residue; bounding the resets bounds the whole run.
constexpr int MaxResidueResets = MaxConstraints + MaxVariables;

// The eligible column with the largest |T[r][j]|; the lowest on ties.
int LargestMagnitudeColumn(const Tableau& t, int r)
{
    Extended largest = 0;
    int s = -1;
    for (int j = 0; j < t.n; ++j) {
        if (t.IsEligible(j) && std::fabs(t.T[r][j]) > largest) {
            largest = std::fabs(t.T[r][j]);
            s = j;
        }
    }
    return s;
}

} // namespace

StablePolicy::StablePolicy(const Problem& P, Tableau& t, const RunCertificate& certificate)
    : ExtendedPivotingPolicy(t), P_(P), certificate_(certificate), resetsLeft_(MaxResidueResets)
{
}

Choice StablePolicy::EqualityExchange(int r)
{
    const int s = LargestMagnitudeColumn(t, r);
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

} // namespace pivora
