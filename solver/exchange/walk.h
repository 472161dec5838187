// The walk from the first optimum over neighbouring optimal bases: each step
// brings in a non-basic variable whose objective-row entry is exactly 0, so
// the optimum stays the same to the last bit, and records the basis reached.
#pragma once

#include <memory>

#include "solver/exchange/recording.h"
#include "solver/problem.h"
#include "solver/proof/basis_proof.h"
#include "solver/tableau.h"

namespace pivora {

// The moves of the walk. The largest-coefficient rule makes them on the
// Extended tableau; the exact method in exact arithmetic and the last resort
// on proven signs, where the exchange step's flush cannot carry the walk off
// the feasible set.
class OptimaWalk {
public:
    // The lowest eligible column other than `previous` whose objective entry
    // is exactly 0; -1 if there is none. `previous` holds the variable that
    // has just left; excluding it keeps the walk from undoing its last step.
    virtual int CandidateColumn(int previous) const = 0;
    // The row the ratio test picks for column c; -1 if no row limits it.
    virtual int LeavingRow(int c) const = 0;
    // The exchange step at (r, c); the Extended tableau shows its outcome
    // afterwards. False when the step cannot be made good (the walk then ends
    // where it stands, with the tableau unchanged).
    virtual bool MoveTo(int r, int c) = 0;

protected:
    ~OptimaWalk() = default;
};

// The walk's moves on the Extended tableau: exact-zero candidates, the ratio
// test of phase 2, and Pivot.
class ExtendedWalk final : public OptimaWalk {
public:
    explicit ExtendedWalk(Tableau& t) : t_(t) {}

    int CandidateColumn(int previous) const override;
    int LeavingRow(int c) const override;
    bool MoveTo(int r, int c) override;

private:
    Tableau& t_;
};

// The walk's moves on proven signs: a candidate is a column whose objective
// entry is proven 0, the ratio test runs over the entries of its column
// proven negative, and each step is proven before it is taken. t holds the
// labels and the proven values of the current basis, proven by `proof`.
class ProvenWalk final : public OptimaWalk {
public:
    ProvenWalk(const Problem& P, Tableau& t, const Certificate& certificate, std::unique_ptr<BasisProof> proof);

    int CandidateColumn(int previous) const override;
    int LeavingRow(int c) const override;
    bool MoveTo(int r, int c) override;

private:
    void SwapLabels(int r, int c);

    Problem P_;
    Tableau& t_;
    const Certificate& certificate_;
    std::unique_ptr<BasisProof> current_;
    std::unique_ptr<BasisProof> next_;
};

// Starts with the tableau optimal: records solution 1 (NSol = 1), then walks
// by the moves of `walk`, which keeps t up to date, and logs each step. The
// walk ends when no candidate column is left, the chosen column is
// unbounded, the new solution repeats solution 1 (which is then dropped,
// though its column stays written), 50 are recorded, or the run is asked to
// stop. The basis of each solution goes to the certificate. sigma is +1 to
// maximise, -1 to minimise.
void RecordOptimaAlong(OptimaWalk& walk, Tableau& t, int sigma, Recording& run);

} // namespace pivora
