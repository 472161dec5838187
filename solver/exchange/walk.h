// The walk from the first optimum over neighbouring optimal bases: each step
// brings in a non-basic variable whose objective-row entry is exactly 0, so
// the optimum stays the same to the last bit, and records the basis reached.
#pragma once

#include "solver/exchange/tableau.h"
#include "solver/records.h"
#include "solver/run_certificate.h"
#include "solver/run_statistics.h"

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
    // The exchange step; the Extended tableau shows its outcome afterwards.
    // False when the step cannot be made good (the walk then ends where it
    // stands, with the tableau unchanged).
    virtual bool Exchange(int r, int c) = 0;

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
    bool Exchange(int r, int c) override;

private:
    Tableau& t_;
};

// Starts with the tableau optimal: records solution 1 (NSol = 1), then walks
// by the moves of `walk`, which keeps t up to date. The walk ends when no
// candidate column is left, the chosen column is unbounded, the new solution
// repeats solution 1 (which is then dropped), or 50 are recorded. The basis
// of each solution goes to the certificate. Returns the number of columns of
// S written, a dropped repeat included.
int RecordOptimaAlong(OptimaWalk& walk, Tableau& t, int sigma, TSolutions& S, int& NSol, RunStatistics& statistics,
                      RunCertificate& certificate);

} // namespace pivora
