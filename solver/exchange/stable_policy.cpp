#include "solver/exchange/stable_policy.h"

#include <cmath>
#include <memory>

#include "solver/check/outcome_check.h"
#include "solver/exchange/greatest_rise_rule.h"
#include "solver/exchange/lowest_label_rule.h"
#include "solver/exchange/phases.h"
#include "solver/exchange/pivot.h"
#include "solver/exchange/selection_rules.h"
#include "solver/exchange/wide_tableau.h"
#include "solver/proof/outcome_proof.h"
#include "solver/proof/power_of_two_scaling.h"
#include "solver/set_up.h"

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

// Exchange steps that the greatest-rise rule chooses in one run of the
// phases; after them, the lowest-label rule alone. Measured at
// 50 x 50 on coefficients spread over 1e-160..1e160, a run took 50 steps on
// average and 139 at most (209 runs): the bound is there should rounding let
// a run of steps lift nothing without a constant of 0 to show it.
int GreatestRiseSteps(const Tableau& t)
{
    return 4 * (t.m + t.n);
}

// What a dead end that the check on the numbers rounded to Extended does not
// confirm is taken for. In Extended arithmetic, residue, cleared at once: a
// proof of the basis at each of them cost more than the rest of the run
// (measured at 45 x 45 on coefficients spread over 1e-160..1e160: 204 ms
// where clearing took 56), and the proof of where the run ends decides
// anyway. In more bits, where every exchange step costs far more than a
// proof, the proof of the basis judges it (StablePolicy::Judged).
enum class DeadEnds { Cleared, JudgedByProof };

// The stable method on the tableau's own numbers, whatever their type; its
// dead ends judged against the problem on the numbers rounded to Extended,
// and as `deadEnds` says where that does not confirm them.
class StablePolicy final : public PivotingPolicy {
public:
    StablePolicy(const Problem& P, StableTableau& numbers, const Certificate& certificate, DeadEnds deadEnds)
        : PivotingPolicy(numbers.t), P_(P), numbers_(numbers), certificate_(certificate), deadEnds_(deadEnds),
          resetsLeft_(MaxResidueResets), greatestRiseStepsLeft_(GreatestRiseSteps(numbers.t))
    {
    }

    int Sign(int i, int j) const override { return numbers_.Sign(i, j); }
    int CompareRatios(int a, int b, int s) const override { return numbers_.CompareRatios(a, b, s); }

    void StartPhase(RunPhase) override {}

    Choice EqualityExchange(int r) override
    {
        const int s = LargestMagnitudeColumn(numbers_, r);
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
        numbers_.Pivot(step.row, step.column);
        greatestRiseStepsLeft_ -= greatestRiseStepsLeft_ > 0;
        return Progress::GoOn;
    }

    DeadEnd NoColumnRaises(int r) override
    {
        numbers_.RoundInto(t);
        return RowProvesInfeasibility(P_, t, certificate_, r) ? DeadEnd::Proof
                                                              : Judged({Claim::Kind::NoSolution, r}, r, t.n);
    }

    DeadEnd NoRowLimits(int s) override
    {
        numbers_.RoundInto(t);
        return ColumnProvesUnboundedness(P_, t, s) ? DeadEnd::Proof : Judged({Claim::Kind::Unbounded, s}, t.m, s);
    }

    void PhasesEnded() override { numbers_.RoundInto(t); }

private:
    // A dead end that the check on the numbers rounded to Extended does not
    // confirm, judged by the proof of the basis. The check holds the
    // combination of P to a tolerance, and on coefficients spread over
    // hundreds of orders of magnitude a true certificate can cancel below it
    // (92 of 6,000 problems without a solution had every proposal in higher
    // precision clear a true certificate as residue and end refuted). Where
    // the proof shows the entry to be cleared, T[i][j], to be no 0, it is no
    // residue either: the numbers have strayed from the exact ones on the
    // long path of this run, and it gives up, so that the next proposal
    // starts afresh from this basis (at 25 x 25 none of 248 entries cleared
    // in 100 Solves was 0; giving up instead made the slowest of 100 Solves
    // at 50 x 50 take 61 ms instead of 176). Where the proof shows a 0, or
    // cannot tell, the entry is cleared as residue.
    DeadEnd Judged(const Claim& claim, int i, int j)
    {
        if (deadEnds_ == DeadEnds::Cleared) {
            return Reset(i, j);
        }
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
    int GreatestRise(int row) const { return greatestRiseStepsLeft_ > 0 ? GreatestRiseColumn(numbers_, row) : -1; }

    DeadEnd Reset(int i, int j)
    {
        if (resetsLeft_ == 0) {
            return DeadEnd::GiveUp;
        }
        --resetsLeft_;
        numbers_.Clear(i, j);
        return DeadEnd::Retry;
    }

    Problem P_;
    StableTableau& numbers_;
    const Certificate& certificate_;
    DeadEnds deadEnds_;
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
void MoveToward(StableTableau& numbers, const BasisLabels& start, Certificate& certificate)
{
    Tableau& t = numbers.t;
    for (int r = 0; r < t.m; ++r) {
        const int label = static_cast<int>(t.RowLabel(r));
        if (label != 0 && BasicIn(start, t.m, label)) {
            continue;
        }
        int s = -1;
        for (int j = 0; j < t.n; ++j) {
            const int entering = static_cast<int>(t.ColumnLabel(j));
            if (entering != 0 && numbers.Sign(r, j) != 0 && BasicIn(start, t.m, entering) &&
                (s < 0 || numbers.CompareMagnitudes(r, j, s) > 0)) {
                s = j;
            }
        }
        if (s >= 0) {
            if (label == 0) {
                certificate.equalityOfColumn[s] = r + 1;
            }
            numbers.Pivot(r, s);
        }
    }
}

// The stable phases on `numbers`, from the set-up moved toward `start`
// where one is given.
PhasesEnd RunStableMethod(const Problem& P, StableTableau& numbers, const BasisLabels* start, DeadEnds deadEnds,
                          Recording& run)
{
    if (start != nullptr) {
        MoveToward(numbers, *start, run.outcome.certificate);
    }
    StablePolicy policy(P, numbers, run.outcome.certificate, deadEnds);
    return RunPhases(policy, run);
}

} // namespace

PhasesEnd Propose(const Problem& P, const Precision& precision, Tableau& t, Recording& run)
{
    auto matrix = std::make_unique<TProblem>();
    const Problem scaled = ScaledByPowersOfTwo(P, *matrix);
    SetUp(t, scaled);
    run.outcome.certificate.ClearEqualityColumns(P.n());
    if (precision.bits <= ExtendedBits) {
        ExtendedStableTableau numbers(t);
        return RunStableMethod(scaled, numbers, precision.start, DeadEnds::Cleared, run);
    }
    auto wide = std::make_unique<WideTableau>(t, precision.bits);
    return RunStableMethod(scaled, *wide, precision.start, DeadEnds::JudgedByProof, run);
}

PhasesEnd RepairFrom(const BasisProof& proof, const Problem& P, Tableau& t, Recording& run)
{
    LoadRepairTableau(proof, t);
    ExtendedStableTableau numbers(t);
    return RunStableMethod(P, numbers, nullptr, DeadEnds::Cleared, run);
}

} // namespace pivora
