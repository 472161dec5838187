// What the proof of a basis (basis_proof.h) says of an outcome that rests on
// it: whether the basis proves the ending claimed for it (optimal, feasible,
// no solution by a row, unbounded by a column), the outcome of a run proven
// from its bases, its solutions written afresh from exact values, and the
// tableau entries a proof gives for the exchange method to go on from.
#pragma once

#include "solver/outcome.h"
#include "solver/problem.h"
#include "solver/proof/basis_proof.h"
#include "solver/tableau.h"

namespace pivora {

enum class BasisVerdict { Proven, Refuted, Undecided };

// What an outcome claims of the basis it rests on.
struct Claim {
    enum class Kind {
        Optimal,    // feasible, and no eligible column improves the objective
        Feasible,   // every basic value >= 0, and 0 for the slack of an equality
        NoSolution, // row `at` proves that no solution exists
        Unbounded,  // column `at` rises without limit from a feasible basis
        Nothing,    // the run ended without an outcome: nothing to prove
    };
    Kind kind;
    int at = -1;
};

// Whether the proof of the basis of t (whose labels name it) proves the
// claim. A row or column claim is proven or undecided, never refuted.
BasisVerdict VerdictOn(const Claim& claim, const BasisProof& proof, const Problem& P, const Tableau& t);

// What the bases of an outcome prove when the check against P could not keep
// it: the outcome itself;
// - NSol >= 1: the basis of solution 1 is proven optimal and the basis of
//   every solution proven feasible, and every recorded value and optimum
//   lies within BasisValueTolerance of the exact one of its basis;
// - NSol = 0: the proving row of the final basis proves no solution;
// - NSol = -1: the proving column of the final basis proves unboundedness;
// or, for NSol >= 1, only that the basis of solution 1 is optimal (a value,
// or a later basis, fell short); or nothing, also when asked to stop before
// every basis is proven.
enum class BasesProve { Outcome, FirstOptimum, Nothing };

BasesProve WhatBasesProve(const Problem& P, const Outcome& outcome, StopFlag stop);

// Values within this of the exact ones show the same first six digits: an
// outcome off by more is replaced, whatever its bases.
inline constexpr Extended BasisValueTolerance = 1e-6L;

// Rewrites solutions 1..NSol of the outcome from the proofs of their bases:
// every quantity whose exact value the proof rounds correctly becomes that
// value; the others keep what was recorded. Asked to stop, it stops between
// two solutions.
void RewriteFromBases(const Problem& P, Outcome& outcome, StopFlag stop);

// The proof's constants, objective row and objective value into t, whose
// labels name the basis proven; the other entries are left as they are.
void LoadProvenValues(const BasisProof& proof, Tableau& t);

// The tableau of the proof's basis for the stable method to go on from: the
// constants and the objective row proven, the other entries from the
// approximate inverse alone. Proving every entry cost as many refined solves
// as there are columns, each an exact residual per correction, and bought
// nothing where the stable method's next outcome fails its proof anyway
// (most wide-range problems from 20 x 20 on); where it holds (binary-scaled
// problems) the approximate entries serve it as well: measured, the same
// repairs succeed there.
void LoadRepairTableau(const BasisProof& proof, Tableau& t);

// Every basic value of the basis of t >= 0, and 0 for the slack of an
// equality.
BasisVerdict FeasibilityOf(const BasisProof& proof, const Problem& P, const Tableau& t);

} // namespace pivora
