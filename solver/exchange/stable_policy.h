// The stable method: the last resort's proposal where the outcome of the
// largest-coefficient rule fails its check and its bases prove nothing. The
// problem is solved again from the start, one method in rising precision:
// first in Extended arithmetic, then in binary floating point of more bits,
// written once over the tableau's view (stable_tableau.h):
// - equality phase: each equality's slack leaves through the eligible entry
//   of largest magnitude in its row (partial pivoting), never through a
//   small one that may be residue;
// - phase 1: the lowest infeasible row is raised through the column that
//   lifts it furthest (greatest_rise_rule.h), else by the lowest-label rule,
//   with a ratio test that keeps every feasible row feasible, so entries do
//   not grow without bound as they do when pivoting on the row itself;
// - phase 2: the column that lifts the objective furthest, else the lowest
//   label; every ratio counting however large.
// Every exchange is the view's stable step. The greatest-rise rule never
// makes a step that lifts nothing and has a bounded number of steps, and the
// lowest-label rule cannot return to a basis, so each phase ends. A row or
// column that no exchange can help, and that proves nothing against P or by
// the proof of its basis, holds residue of a 0, which is cleared; after a
// bounded number of such clearings, or where the proof shows the entry no 0,
// the method gives up, with an outcome that carries no proof.
#pragma once

#include "solver/exchange/phases.h"
#include "solver/exchange/recording.h"
#include "solver/problem.h"
#include "solver/proof/basis_proof.h"
#include "solver/tableau.h"

namespace pivora {

// The precision of Extended's significand, in bits.
inline constexpr int ExtendedBits = 64;

// How the stable method runs: in Extended arithmetic (ExtendedBits) or in
// binary floating point of more bits, from the set-up, or from the set-up
// moved toward `start` (the basis an earlier run ended on) where one is given.
struct Precision {
    int bits;
    const BasisLabels* start = nullptr;
};

// A proposal of the last resort: the stable method on P scaled by powers of
// two, in `precision`, into t and the record.
PhasesEnd Propose(const Problem& P, const Precision& precision, Tableau& t, Recording& run);

// The stable phases once more on P, in Extended arithmetic, from the tableau
// of the proof's basis (labels in t) rebuilt from the proof and its
// approximate inverse.
PhasesEnd RepairFrom(const BasisProof& proof, const Problem& P, Tableau& t, Recording& run);

} // namespace pivora
