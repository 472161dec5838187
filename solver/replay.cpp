#include "solver/replay.h"

#include <algorithm>
#include <memory>

#include "solver/exchange/pivot.h"
#include "solver/floating_point.h"
#include "solver/set_up.h"

namespace pivora {
namespace {

// An equality whose row no column could take became an ordinary row when the
// equality phase reached it, lowest row first: every such row below `row`
// has been reached.
void RelabelRedundantRowsBelow(Tableau& t, int row)
{
    for (int i = 0; i < row && i < t.m; ++i) {
        if (t.RowLabel(i) == 0) {
            t.RowLabel(i) = -(i + 1);
        }
    }
}

// Once the equality phase is over, it had reached every row, unless it ended
// at a row that proves there is no solution.
void RelabelAfterTheEqualityPhase(Tableau& t, const Outcome& outcome, const Trace& trace, bool laterSteps)
{
    const Certificate& certificate = outcome.certificate;
    if (trace.ruleNSol != 0 || laterSteps) {
        RelabelRedundantRowsBelow(t, t.m);
    } else if (!certificate.solvedAgain && certificate.provingRow >= 0) {
        const bool endedInEqualityPhase = t.RowLabel(certificate.provingRow) == 0;
        RelabelRedundantRowsBelow(t, endedInEqualityPhase ? certificate.provingRow : t.m);
    }
}

} // namespace

void ReplaySteps(const Problem& P, const Outcome& outcome, const Trace& trace, int steps,
                 const std::function<void(const Tableau& t, int stepsDone)>& visit)
{
    // The same arithmetic as the run, and its faults would have been the run's.
    const FlagsScope flags;
    const auto t = std::make_unique<Tableau>();
    SetUp(*t, P);
    const ExchangeRecord& rule = trace.rule;
    const int made = std::min(steps, rule.kept);
    // The equality phase comes first and takes at most m steps: all are kept.
    int equalitySteps = 0;
    while (equalitySteps < rule.kept && rule.first[equalitySteps].phase == EqualityPhase) {
        ++equalitySteps;
    }
    const bool laterSteps = rule.Total() > equalitySteps;
    for (int done = 0;; ++done) {
        if (done >= equalitySteps) {
            RelabelAfterTheEqualityPhase(*t, outcome, trace, laterSteps);
        }
        visit(*t, done);
        if (done == made) {
            break;
        }
        const ExchangeStep& step = rule.first[done];
        if (step.phase == EqualityPhase) {
            RelabelRedundantRowsBelow(*t, step.row);
        }
        Pivot(*t, step.row, step.column);
    }
}

bool TableauOfBasis(const Problem& P, const BasisLabels& basis, Tableau& t, int* equalityOfColumn)
{
    const FlagsScope flags;
    try {
        return MoveToBasis(P, basis, Pivot, t, equalityOfColumn);
    } catch (const ArithmeticFault&) {
        return false;
    }
}

} // namespace pivora
