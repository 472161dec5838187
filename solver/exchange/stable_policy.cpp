#include "solver/exchange/stable_policy.h"

#include <cmath>
#include <memory>

#include "solver/check/outcome_check.h"
#include "solver/exchange/greatest_rise_rule.h"
#include "solver/exchange/lowest_label_rule.h"
#include "solver/exchange/phases.h"
#include "solver/exchange/pivot.h"
#include "solver/exchange/selection_rules.h"
#include "solver/set_up.h"
#include "solver/exchange/wide_tableau.h"
#include "solver/proof/outcome_proof.h"
#include "solver/proof/power_of_two_scaling.h"

namespace pivora {
namespace {

// The lowest-label rule ends from any tableau, so a phase ends between two
// resets of residue; bounding the resets bounds the whole run.
constexpr int MaxResidueResets = MaxConstraints + MaxVariables;

// The stable method's phase 1 and phase 2 choices, written once over the
// signs and ratios of whichever tableau it runs on.
Choice RaiseKeepingFeasibility(const SignedTableau& view, int r)
{
    const int s = LowestLabelPositiveColumn(view, r);
    return s < 0 ? Choice::DeadEndAtRow(r) : Choice::ExchangeAt(FeasibilityKeepingRow(view, r, s), s);
}

Choice ImproveByLowestLabel(const SignedTableau& view)
{
    const Tableau& t = view.tableau();
    const int s = LowestLabelPositiveColumn(view, t.m);
    if (s < 0) {
        return Choice::NoneLeft();
    }
    const int r = LowestLabelRatioRow(view, s);
    return r < 0 ? Choice::DeadEndAtColumn(s) : Choice::ExchangeAt(r, s);
}

// Exchange steps that the greatest-rise rule chooses in one run of the phases
// in higher precision; after them, the lowest-label rule alone. Measured at
// 50 x 50 on coefficients spread over 1e-160..1e160, a run took 50 steps on
// average and 139 at most (209 runs): the bound is there should rounding let
// a run of steps lift nothing without a constant of 0 to show it.
int GreatestRiseSteps(const Tableau& t)
{
    return 4 * (t.m + t.n);
}

// The stable method on the wide tableau: its choices on the wide numbers,
// its dead ends judged against the problem as the Extended run judges them,
// on the wide numbers rounded. It enters by the greatest rise where a column
// lifts the row (greatest_rise_rule.h), else by the lowest label.
class WideStablePolicy final : public PivotingPolicy {
public:
    WideStablePolicy(const Problem& P, WideTableau& wide, const Certificate& certificate)
        : PivotingPolicy(wide.t), P_(P), wide_(wide), certificate_(certificate), resetsLeft_(MaxResidueResets),
          greatestRiseStepsLeft_(GreatestRiseSteps(wide.t))
    {
    }

    int Sign(int i, int j) const override { return wide_.Sign(i, j); }
    int CompareRatios(int a, int b, int s) const override { return wide_.CompareRatios(a, b, s); }

    void StartPhase(RunPhase) override {}

    Choice EqualityExchange(int r) override
    {
        const int s = wide_.LargestMagnitudeColumn(r);
        return s < 0 ? Choice::DeadEndAtRow(r) : Choice::ExchangeAt(r, s);
    }

    Choice RaisingExchange(int r) override
    {
        const int s = GreatestRise(r);
        return s < 0 ? RaiseKeepingFeasibility(*this, r) : Choice::ExchangeAt(FeasibilityKeepingRow(*this, r, s), s);
    }

    Choice ImprovingExchange() override
    {
        const int s = GreatestRise(t.m);
        if (s < 0) {
            return ImproveByLowestLabel(*this);
        }
        const int r = LowestLabelRatioRow(*this, s);
        return r < 0 ? Choice::DeadEndAtColumn(s) : Choice::ExchangeAt(r, s);
    }

    Progress Exchange(const Choice& step) override
    {
        wide_.Pivot(step.row, step.column);
        greatestRiseStepsLeft_ -= greatestRiseStepsLeft_ > 0;
        return Progress::GoOn;
    }

    DeadEnd NoColumnRaises(int r) override
    {
        wide_.RoundInto(t);
        return RowProvesInfeasibility(P_, t, certificate_, r) ? DeadEnd::Proof
                                                              : Judged({Claim::Kind::NoSolution, r}, r, t.n);
    }

    DeadEnd NoRowLimits(int s) override
    {
        wide_.RoundInto(t);
        return ColumnProvesUnboundedness(P_, t, s) ? DeadEnd::Proof : Judged({Claim::Kind::Unbounded, s}, t.m, s);
    }

    void PhasesEnded() override { wide_.RoundInto(t); }

private:
    // A dead end that the check on the wide numbers rounded to Extended does
    // not confirm, judged by the proof of the basis. The check holds the
    // combination of P to a tolerance, and on coefficients spread over
    // hundreds of orders of magnitude a true certificate can cancel below it
    // (92 of 6,000 problems without a solution had every proposal in higher
    // precision clear a true certificate as residue and end refuted). Where
    // the proof shows the entry to be cleared, T[i][j], to be no 0, it is no
    // residue either: the wide numbers have strayed from the exact ones on
    // the long path of this run, and it gives up, so that the next proposal
    // starts afresh from this basis (at 25 x 25 none of 248 entries cleared
    // in 100 Solves was 0; giving up instead made the slowest of 100 Solves
    // at 50 x 50 take 61 ms instead of 176). Where the proof shows a 0, or
    // cannot tell, the entry is cleared as residue.
    DeadEnd Judged(const Claim& claim, int i, int j)
    {
        BasisProof proof;
        if (!proof.Prove(P_, t.Labels(), certificate_.equalityOfColumn)) {
            return Reset(i, j);
        }
        if (VerdictOn(claim, proof, P_, t) == BasisVerdict::Proven) {
            return DeadEnd::Proof;
        }
        const ProvenValue cleared = i == t.m ? proof.ObjectiveEntry(j) : proof.Constant(i);
        const bool noResidue = cleared.sign == ProvenSign::Negative || cleared.sign == ProvenSign::Positive;
        return noResidue ? DeadEnd::GiveUp : Reset(i, j);
    }

    // The greatest-rise rule's column, -1 once its steps are spent.
    int GreatestRise(int row) const { return greatestRiseStepsLeft_ > 0 ? GreatestRiseColumn(wide_, row) : -1; }

    DeadEnd Reset(int i, int j)
    {
        if (resetsLeft_ == 0) {
            return DeadEnd::GiveUp;
        }
        --resetsLeft_;
        wide_.Clear(i, j);
        return DeadEnd::Retry;
    }

    Problem P_;
    WideTableau& wide_;
    const Certificate& certificate_;
    int resetsLeft_;
    int greatestRiseStepsLeft_;
};

bool BasicIn(const BasisLabels& basis, int m, int label)
{
    for (int i = 0; i < m; ++i) {
        if (basis.rowLabel[i] == label) {
            return true;
        }
    }
    return false;
}

// Moves the wide tableau toward `start`: each row whose basic variable is not
// basic there (an equality's slack never is) exchanges it for one that is,
// through the entry of largest magnitude. The proposal then goes on from a
// basis near its end, and needs a few exchange steps where a run from the
// set-up took hundreds, each costlier the more bits it carries. Which column
// holds which equality's slack is recorded as the phases would record it.
void MoveToward(WideTableau& wide, const BasisLabels& start, Certificate& certificate)
{
    Tableau& t = wide.t;
    for (int r = 0; r < t.m; ++r) {
        const int label = static_cast<int>(t.RowLabel(r));
        if (label != 0 && BasicIn(start, t.m, label)) {
            continue;
        }
        int s = -1;
        for (int j = 0; j < t.n; ++j) {
            const int entering = static_cast<int>(t.ColumnLabel(j));
            if (entering != 0 && wide.Sign(r, j) != 0 && BasicIn(start, t.m, entering) &&
                (s < 0 || wide.CompareMagnitudes(r, j, s) > 0)) {
                s = j;
            }
        }
        if (s >= 0) {
            if (label == 0) {
                certificate.equalityOfColumn[s] = r + 1;
            }
            wide.Pivot(r, s);
        }
    }
}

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
    return RaiseKeepingFeasibility(*this, r);
}

Choice StablePolicy::ImprovingExchange()
{
    return ImproveByLowestLabel(*this);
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

PhasesEnd ProposeInPrecision(const Problem& P, const Precision& precision, Tableau& t, Recording& run)
{
    auto matrix = std::make_unique<TProblem>();
    const Problem scaled = ScaledByPowersOfTwo(P, *matrix);
    SetUp(t, scaled);
    run.outcome.certificate.ClearEqualityColumns(P.n());
    auto wide = std::make_unique<WideTableau>(t, precision.bits);
    MoveToward(*wide, precision.start, run.outcome.certificate);
    WideStablePolicy proposer(scaled, *wide, run.outcome.certificate);
    return RunPhases(proposer, run);
}

PhasesEnd RepairFrom(const BasisProof& proof, const Problem& P, Tableau& t, Recording& run)
{
    LoadRepairTableau(proof, t);
    StablePolicy repair(P, t, run.outcome.certificate);
    return RunPhases(repair, run);
}

} // namespace pivora
