#include "solver/exchange/exact_policy.h"

#include <memory>

#include <gmpxx.h>

#include "solver/exchange/exact_tableau.h"
#include "solver/exchange/lowest_label_rule.h"
#include "solver/exchange/phases.h"
#include "solver/exchange/selection_rules.h"
#include "solver/exchange/walk.h"
#include "solver/proof/exact_values.h"
#include "solver/set_up.h"

namespace pivora {
namespace {

class ExactPolicy final : public PivotingPolicy {
public:
    ExactPolicy(ExactTableau& e, StopFlag stop) : PivotingPolicy(e.t), e_(e), stop_(stop) {}

    int Sign(int i, int j) const override { return e_.Sign(i, j); }
    int CompareRatios(int a, int b, int s) const override { return e_.CompareRatios(a, b, s); }

    void StartPhase(RunPhase) override {}

    Choice EqualityExchange(int r) override
    {
        for (int j = 0; j < t.n; ++j) {
            if (t.IsEligible(j) && Sign(r, j) != 0) {
                return Choice::ExchangeAt(r, j);
            }
        }
        return Choice::DeadEndAtRow(r);
    }

    Choice RaisingExchange(int r) override
    {
        const int s = LowestLabelPositiveColumn(*this, r);
        return s < 0 ? Choice::DeadEndAtRow(r) : Choice::ExchangeAt(FeasibilityKeepingRow(*this, r, s), s);
    }

    Choice ImprovingExchange() override
    {
        const int s = LowestLabelPositiveColumn(*this, t.m);
        if (s < 0) {
            return Choice::NoneLeft();
        }
        const int r = LowestLabelRatioRow(*this, s);
        return r < 0 ? Choice::DeadEndAtColumn(s) : Choice::ExchangeAt(r, s);
    }

    // Asked to stop, it makes no further step: the phases end there.
    Progress Exchange(const Choice& step) override
    {
        if (stop_.Raised()) {
            return Progress::CannotGoOn;
        }
        e_.Pivot(step.row, step.column);
        return Progress::GoOn;
    }
    DeadEnd NoColumnRaises(int) override { return DeadEnd::Proof; }
    DeadEnd NoRowLimits(int) override { return DeadEnd::Proof; }
    void PhasesEnded() override { e_.RoundInto(t); }

private:
    ExactTableau& e_;
    StopFlag stop_;
};

// The walk's moves in exact arithmetic: the same candidate test, ratio test
// and exchange step as on the Extended tableau, without their rounding and
// flush. The Extended tableau receives the rounded outcome of each step, for
// the record.
class ExactWalk final : public OptimaWalk {
public:
    ExactWalk(ExactTableau& e, StopFlag stop) : e_(e), stop_(stop) {}

    int CandidateColumn(int previous) const override
    {
        for (int j = 0; j < e_.n(); ++j) {
            if (j != previous && e_.t.IsEligible(j) && e_.Sign(e_.m(), j) == 0) {
                return j;
            }
        }
        return -1;
    }

    // The walk's ratio test on exact ratios, below the same limit.
    int LeavingRow(int c) const override
    {
        return SmallestRatioRow(
            e_.m(), ExactValue(NoLimitingRow), [&](int i) { return e_.Sign(i, c) < 0; },
            [&](int i) { return e_.Ratio(i, c); });
    }

    // Asked to stop, the walk ends with the solutions it has recorded.
    bool MoveTo(int r, int c) override
    {
        if (stop_.Raised()) {
            return false;
        }
        e_.Pivot(r, c);
        e_.RoundInto(e_.t);
        return true;
    }

private:
    ExactTableau& e_;
    StopFlag stop_;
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

// Moves toward `start`, the basis the stable method ended on: each row whose
// basic variable is not basic there (an equality's slack never is) exchanges
// it for one that is, through a non-zero entry. The exact exchange steps are
// the costly part of this path, and a start near the end saves most of them;
// the phases then finish from wherever this leaves the tableau. Which column
// holds which equality's slack is recorded as the phases would record it.
// Stops where it is asked to. Counts its steps.
Progress MoveToward(ExactTableau& e, const BasisLabels& start, Certificate& certificate, int& steps, StopFlag stop)
{
    for (int r = 0; r < e.m(); ++r) {
        const int label = static_cast<int>(e.t.RowLabel(r));
        if (label != 0 && BasicIn(start, e.m(), label)) {
            continue;
        }
        for (int j = 0; j < e.n(); ++j) {
            const int entering = static_cast<int>(e.t.ColumnLabel(j));
            if (entering != 0 && e.Sign(r, j) != 0 && BasicIn(start, e.m(), entering)) {
                if (label == 0) {
                    certificate.equalityOfColumn[j] = r + 1;
                }
                if (stop.Raised()) {
                    return Progress::CannotGoOn;
                }
                e.Pivot(r, j);
                ++steps;
                break;
            }
        }
    }
    return Progress::GoOn;
}

} // namespace

ExactRun SolveExactly(const Problem& P, const BasisLabels& start, Tableau& t, Recording& run)
{
    SetUp(t, P);
    auto e = std::make_unique<ExactTableau>(t);
    ExactPolicy policy(*e, run.stop);
    ExactWalk walk(*e, run.stop);
    run.outcome.certificate.ClearEqualityColumns(P.n());
    ExactRun exact{false, 0};
    if (MoveToward(*e, start, run.outcome.certificate, exact.stepsTowardStart, run.stop) == Progress::GoOn) {
        const PhasesEnd end = RunPhases(policy, run);
        if (end == PhasesEnd::Optimal) {
            RecordOptimaAlong(walk, t, P.Sigma(), run);
        }
        exact.ended = end != PhasesEnd::CannotGoOn && end != PhasesEnd::Stopped;
    }
    return exact;
}

} // namespace pivora
