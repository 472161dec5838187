/*
 * Finds a repeated basis by comparing all row and column labels with one stored copy. StartPhase
 * must come before the first AfterStep, because it fills that copy.
 */
#include "solver/exchange/cycling_guard.h"

namespace pivora {

CyclingGuard::CyclingGuard(int backstopSteps) : backstopSteps_(backstopSteps)
{
}

void CyclingGuard::StartPhase(const Tableau& t)
{
    steps_ = 0;
    cycleFound_ = false;
    power_ = 1;
    distance_ = 0;
    TakeSnapshot(t);
}

void CyclingGuard::AfterStep(const Tableau& t)
{
    ++steps_;
    ++distance_;
    if (SameAsSnapshot(t)) {
        cycleFound_ = true;
        return;
    }
    // Comes after the comparison, so a cycle exactly power_ steps long is still caught. Copies are
    // taken after steps 1, 3, 7 and so on; a 3-step cycle from the start shows at step 6.
    if (distance_ == power_) {
        TakeSnapshot(t);
        power_ *= 2;
        distance_ = 0;
    }
}

bool CyclingGuard::SameAsSnapshot(const Tableau& t) const
{
    for (int i = 0; i < t.m; ++i) {
        if (t.RowLabel(i) != rowLabels_[i]) {
            return false;
        }
    }
    for (int j = 0; j < t.n; ++j) {
        if (t.ColumnLabel(j) != columnLabels_[j]) {
            return false;
        }
    }
    return true;
}

void CyclingGuard::TakeSnapshot(const Tableau& t)
{
    for (int i = 0; i < t.m; ++i) {
        rowLabels_[i] = t.RowLabel(i);
    }
    for (int j = 0; j < t.n; ++j) {
        columnLabels_[j] = t.ColumnLabel(j);
    }
}

} // namespace pivora
