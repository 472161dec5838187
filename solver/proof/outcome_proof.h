// What the proof of a basis (basis_proof.h) says of the outcome that rests
// on it, and the tableau entries it gives: feasible, optimal, or neither, and
// solutions written from exact values rather than from a rounded tableau.
#pragma once

#include "solver/exchange/tableau.h"
#include "solver/problem.h"
#include "solver/proof/basis_proof.h"
#include "solver/records.h"
#include "solver/run_certificate.h"

namespace pivora {

enum class BasisVerdict { Proven, Refuted, Undecided };

// Every basic value >= 0, and 0 for the slack of an equality.
BasisVerdict FeasibilityOf(const BasisProof& proof, const Problem& P, const Tableau& t);
// Every eligible objective-row entry <= 0.
BasisVerdict OptimalityOf(const BasisProof& proof, const Tableau& t);
// Row r proves that no solution exists: its basic variable, held >= 0 (or at
// 0, an equality's slack), is by the proven signs of the row below 0 (or
// away from 0) for every choice of the non-basic variables >= 0.
bool RowProvesInfeasibility(const BasisProof& proof, const Problem& P, const Tableau& t, int r);
// The basis is proven feasible and column s an improving direction that no
// row limits, by the proven signs of the column and its objective entry.
bool ColumnProvesUnboundedness(const BasisProof& proof, const Problem& P, const Tableau& t, int s);

// Refuted if either is, Undecided if either is, Proven if both are.
BasisVerdict Both(BasisVerdict a, BasisVerdict b);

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

// A tableau of m rows and n columns whose labels are those of `basis`.
void SetLabels(Tableau& t, int m, int n, const BasisLabels& basis);

// Rewrites solutions 1..NSol of S from the proofs of their bases: every
// quantity whose exact value the proof rounds correctly becomes that value;
// the others keep what was recorded.
void RewriteFromBases(const Problem& P, const RunCertificate& certificate, TSolutions& S, int NSol);

// When the check against P could not keep an outcome, its bases decide:
// - NSol >= 1: the basis of solution 1 is proven optimal and the basis of
//   every solution proven feasible, and every recorded value and optimum
//   lies within BasisValueTolerance of the exact one of its basis;
// - NSol = 0: the proving row of the final basis is an exact Farkas proof;
// - NSol = -1: the final basis is proven feasible, and its proving column an
//   improving ray, checked exactly.
bool BasesProveOutcome(const Problem& P, const TSolutions& S, int NSol, const RunCertificate& certificate);

// Values within this of the exact ones show the same first six digits: an
// outcome off by more is replaced, whatever its bases.
inline constexpr Extended BasisValueTolerance = 1e-6L;

} // namespace pivora
