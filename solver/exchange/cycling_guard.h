// Watches the exchange steps of phase 1 or phase 2 for a run that can no
// longer end by itself. The phases as given have no rule against returning
// to an earlier basis, and degenerate problems do return and then repeat the
// same cycle of steps for ever.
#pragma once

#include <cstdint>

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
    // The most steps a phase is watched for: every basis of the phase up to
    // the backstop is kept. A larger backstop is cut to this.
    static constexpr int MaxSteps = CyclingBackstopSteps;

    // Starts watching a new phase from tableau t, for `backstopSteps` steps
    // at most.
    void StartPhase(const Tableau& t, int backstopSteps);

    // Call after every exchange step of the phase, with its row and column;
    // once the guard has fired, nothing more is watched.
    void AfterStep(int r, int s);

    // True once the phase has come back to an earlier basis, with the same
    // labels in the same rows and columns, or has taken the backstop number
    // of steps. A basis fixes its tableau, and the phase's rules look at
    // nothing else, so a phase that returns to a basis repeats the steps in
    // between for ever. (Rounding can make the numbers differ in their last
    // bits between two visits; they never settle, so comparing labels is
    // what finds these cycles.) Every basis of the phase is kept, so the
    // first return is seen at once: on random 50 x 50 problems phase 1
    // returns after a median of about 300 steps, to a basis 6 to 24 steps
    // back.
    bool Fired() const { return cycleFound_ || steps_ >= backstopSteps_; }

private:
    // Room for twice as many slots as the phase can have bases, so that a
    // probe meets few others.
    static constexpr int SlotCapacity = 1 << 16;
    static_assert(SlotCapacity >= 2 * (MaxSteps + 1));
    // What the slots of a new phase start with; a phase that takes more
    // steps doubles them as it goes, so a short phase clears only a few.
    static constexpr int InitialSlots = 64;

    using Hash = std::uint64_t;

    void Swap(int r, int s);
    bool SeenBefore() const;
    bool SameBasisAfter(int step) const;
    void Remember();
    void Insert(int step);
    void GrowSlots();

    int backstopSteps_ = 0;
    int steps_ = 0;
    bool cycleFound_ = false;

    // The current basis: the labels of rows 0..m-1, then of columns 0..n-1,
    // and the hash of it: the XOR of one key per position and label.
    int m_ = 0;
    int n_ = 0;
    std::int8_t labels_[MaxConstraints + MaxVariables];
    Hash hash_ = 0;

    // The hash of the basis after each step of the phase (step 0: its
    // start), and the row and column of each step, from which any earlier
    // basis is found again to confirm a match on the labels themselves.
    Hash hashes_[MaxSteps + 1];
    std::uint8_t rows_[MaxSteps];
    std::uint8_t columns_[MaxSteps];

    // Open addressing on the hash: 0 for an empty slot, else the step + 1.
    std::uint16_t slots_[SlotCapacity];
    int slotCount_ = 0;
};

} // namespace pivora
