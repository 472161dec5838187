#include "solver/replay.h"

#include <cmath>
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

bool BasicIn(const BasisLabels& basis, int m, int label)
{
    for (int i = 0; i < m; ++i) {
        if (basis.rowLabel[i] == label) {
            return true;
        }
    }
    return false;
}

// The row through which the variable of column s enters on the way to
// `basis`: of the rows whose variable is not basic there, the one with the
// largest entry in column s; -1 if all of them are 0.
int LeavingRowToward(const Tableau& t, const BasisLabels& basis, int s)
{
    int r = -1;
    for (int k = 0; k < t.m; ++k) {
        if (!BasicIn(basis, t.m, static_cast<int>(t.RowLabel(k))) && t.T[k][s] != 0 &&
            (r < 0 || std::fabs(t.T[k][s]) > std::fabs(t.T[r][s]))) {
            r = k;
        }
    }
    return r;
}

bool StepsToward(const BasisLabels& basis, Tableau& t, int* equalityOfColumn)
{
    for (int i = 0; i < t.m; ++i) {
        const int label = basis.rowLabel[i];
        if (label == 0) {
            return false;
        }
        if (BasicRow(t, label) >= 0) {
            continue;
        }
        const int s = NonBasicColumn(t, equalityOfColumn, label);
        const int r = s < 0 ? -1 : LeavingRowToward(t, basis, s);
        if (r < 0) {
            return false;
        }
        // An equality's slack keeps its row's number once it has left.
        if (t.RowLabel(r) == 0) {
            equalityOfColumn[s] = r + 1;
        }
        Pivot(t, r, s);
    }
    return true;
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
    SetUp(t, P);
    for (int j = 0; j < t.n; ++j) {
        equalityOfColumn[j] = 0;
    }
    try {
        return StepsToward(basis, t, equalityOfColumn);
    } catch (const ArithmeticFault&) {
        return false;
    }
}

int BasicRow(const Tableau& t, int label)
{
    for (int i = 0; i < t.m; ++i) {
        if (static_cast<int>(t.RowLabel(i)) == label) {
            return i;
        }
    }
    return -1;
}

int NonBasicColumn(const Tableau& t, const int* equalityOfColumn, int label)
{
    for (int j = 0; j < t.n; ++j) {
        const int column = static_cast<int>(t.ColumnLabel(j));
        if (column == label && label != 0) {
            return j;
        }
        if (column == 0 && label < 0 && equalityOfColumn[j] == -label) {
            return j;
        }
    }
    return -1;
}

} // namespace pivora
