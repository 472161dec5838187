// Watches the exchange steps of phase 1 or phase 2 for a run that can no
// longer end by itself. The phases as given have no rule against returning
// to an earlier basis, and degenerate problems do return and then repeat the
// same cycle of steps for ever.
#pragma once

#include "solver/tableau.h"

namespace pivora {

// Fourteen times the longest phase measured on random problems up to 50 x 50
// that end by themselves (about 2,100 steps); only a run that wanders
// without repeating an arrangement of its basis in any regular way gets
// here, such as Klee and Minty's cube, on which the largest-coefficient rule
// takes 2^n - 1 steps. At 50 x 50 the backstop costs well under a second.
inline constexpr int CyclingBackstopSteps = 30000;

class CyclingGuard {
public:
    explicit CyclingGuard(int backstopSteps);

    // Starts watching a new phase from tableau t.
    void StartPhase(const Tableau& t);

    // Call after every exchange step of the phase.
    void AfterStep(const Tableau& t);

    // True once the phase has come back to an earlier basis, with the same
    // labels in the same rows and columns, or has taken the backstop number
    // of steps. A basis fixes its tableau, and the phase's rules look at
    // nothing else, so a phase that returns to a basis repeats the steps in
    // between for ever. (Rounding can make the numbers differ in their last
    // bits between two visits; they never settle, so comparing labels is
    // what finds these cycles.)
    bool Fired() const { return cycleFound_ || steps_ >= backstopSteps_; }

private:
    bool SameAsSnapshot(const Tableau& t) const;
    void TakeSnapshot(const Tableau& t);

    int backstopSteps_;
    int steps_ = 0;
    bool cycleFound_ = false;
    // Brent's cycle detection: the basis at the last power of two steps is
    // kept and compared with every later one; the snapshot moves on when the
    // distance reaches the next power of two. A cycle of any length is found
    // within a few of its rounds, with one fixed-size copy.
    int power_ = 1;
    int distance_ = 0;
    Extended rowLabels_[MaxConstraints];
    Extended columnLabels_[MaxVariables];
};

} // namespace pivora
