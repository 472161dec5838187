#include "solver/exchange/largest_coefficient_policy.h"

#include <algorithm>

#include "solver/exchange/lowest_label_rule.h"
#include "solver/exchange/pivot.h"
#include "solver/exchange/selection_rules.h"
#include "solver/tableau_of_basis.h"

namespace pivora {

LargestCoefficientPolicy::LargestCoefficientPolicy(const Problem& P, Tableau& t, Certificate& certificate,
                                                   int backstopSteps)
    : ExtendedPivotingPolicy(t), P_(P), certificate_(certificate), backstopSteps_(backstopSteps)
{
}

void LargestCoefficientPolicy::StartPhase(RunPhase phase)
{
    phase_ = phase;
    stage_ = Stage::LargestCoefficient;
    guard_.StartPhase(t, backstopSteps_);
}

void LargestCoefficientPolicy::FollowGuard()
{
    if (stage_ == Stage::LargestCoefficient && guard_.Fired()) {
        guardFired_[phase_] = true;
        stage_ = phase_ == Phase1 ? Stage::FeasibilityKeeping : Stage::LowestLabel;
        MakeTableauAfresh();
        guard_.StartPhase(t, FeasibilityKeepingBackstopSteps);
    } else if (stage_ == Stage::FeasibilityKeeping && guard_.Fired()) {
        stage_ = Stage::LowestLabel;
    }
}

// Before the guard fired, the rule's flush may have wiped out genuine entries
// (it takes a new value below 1e-9 of the old one for residue), and every
// later step built on the wrong zeros: on binary-scaled 50 x 50 problems the
// outcome then failed its check on 55 of 57 whose guard fired, where made
// afresh at the basis the guard found it held on all but one.
void LargestCoefficientPolicy::MakeTableauAfresh()
{
    if (BasicValuesMeetProblem(P_, t, FreshTableauTolerance)) {
        return;
    }
    int equalityOfColumn[MaxVariables];
    if (MoveToBasis(P_, t.Labels(), StablePivot, fresh_, equalityOfColumn)) {
        t = fresh_;
        std::copy_n(equalityOfColumn, t.n, certificate_.equalityOfColumn);
        madeAfresh_ = true;
    }
}

Choice LargestCoefficientPolicy::EqualityExchange(int r)
{
    const int s = LowestNonZeroColumn(t, r);
    return s < 0 ? Choice::DeadEndAtRow(r) : Choice::ExchangeAt(r, s);
}

Choice LargestCoefficientPolicy::RaisingExchange(int r)
{
    // The stage changes only here and in ImprovingExchange, before a choice. GuardHasTakenOver,
    // read for the log after the exchange, thus still tells which rule chose that step.
    FollowGuard();
    const int s = RaisingColumn(r);
    return s < 0 ? Choice::DeadEndAtRow(r) : Choice::ExchangeAt(RaisingRow(r, s), s);
}

Choice LargestCoefficientPolicy::ImprovingExchange()
{
    FollowGuard();
    const int s = EnteringColumn();
    if (s < 0) {
        return Choice::NoneLeft();
    }
    const int r = LeavingRow(s);
    return r < 0 ? Choice::DeadEndAtColumn(s) : Choice::ExchangeAt(r, s);
}

int LargestCoefficientPolicy::RaisingColumn(int r) const
{
    switch (stage_) {
    case Stage::LargestCoefficient:
        return LowestRaisingColumn(t, r);
    case Stage::FeasibilityKeeping:
        return LargestPositiveColumn(t, r);
    case Stage::LowestLabel:
        break;
    }
    return LowestLabelPositiveColumn(*this, r);
}

// The rule pivots on the raised row itself, with no ratio test; other rows
// may turn infeasible and are taken up by later passes.
int LargestCoefficientPolicy::RaisingRow(int r, int s) const
{
    return stage_ == Stage::LargestCoefficient ? r : FeasibilityKeepingRow(*this, r, s);
}

int LargestCoefficientPolicy::EnteringColumn() const
{
    return stage_ == Stage::LargestCoefficient ? LargestPositiveColumn(t, t.m) : LowestLabelPositiveColumn(*this, t.m);
}

// Must switch on the same stage as EnteringColumn: Bland's rule excludes a return to a basis only
// if both the entering and the leaving variable go by lowest label.
int LargestCoefficientPolicy::LeavingRow(int s) const
{
    return stage_ == Stage::LargestCoefficient ? RatioTestRow(t, s) : LowestLabelRatioRow(*this, s);
}

Progress LargestCoefficientPolicy::Exchange(const Choice& step)
{
    if (madeAfresh_) {
        StablePivot(t, step.row, step.column);
    } else {
        Pivot(t, step.row, step.column);
    }
    if (phase_ == EqualityPhase) {
        return Progress::GoOn;
    }
    if (stage_ != Stage::LowestLabel) {
        guard_.AfterStep(step.row, step.column);
    }
    return Progress::GoOn;
}

} // namespace pivora
