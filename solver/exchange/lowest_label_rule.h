// The lowest-label rule (Bland's rule): labels order the variables (slacks
// -m..-1 before x1..xn), and among equal candidates the lowest label wins.
// It cannot return to a basis, so a phase run by it ends. Written once over
// SignedTableau, so that the Extended and the exact tableau share it. Each
// function returns -1 when nothing qualifies.
#pragma once

#include "solver/exchange/signed_tableau.h"

namespace pivora {

// The eligible column of lowest label with a positive entry in `row`: the
// row to raise in phase 1, the objective row in phase 2.
int LowestLabelPositiveColumn(const SignedTableau& view, int row);

// Phase 2: among the rows with a negative entry in column s, the smallest
// ratio; on equal ratios the lowest row label. Every ratio counts, however
// large: this rule must tell a limited column from an unbounded one.
int LowestLabelRatioRow(const SignedTableau& view, int s);

// Phase 1, raising the infeasible row r through column s: the smallest
// ratio over the feasible rows with a negative entry in column s and over row
// r itself, so that no feasible row turns infeasible and row r stops at 0.
int FeasibilityKeepingRow(const SignedTableau& view, int r, int s);

} // namespace pivora
