// Bland's rules, which the run switches to when the cycling guard fires:
// they cannot repeat a basis, so the phase ends. Labels order the variables
// (slacks -m..-1 before x1..xn); among equal candidates the lowest label wins.
// Each returns -1 when nothing qualifies.
#pragma once

#include "solver/tableau.h"

namespace pivora {

// The eligible column of lowest label with a positive entry in `row`: the
// row to raise in phase 1, the objective row in phase 2.
int LowestLabelPositiveColumn(const Tableau& t, int row);

// Phase 2: among the rows with a negative entry in column s, the smallest
// |T[i][n] / T[i][s]|.
int LowestLabelRatioRow(const Tableau& t, int s);

// Phase 1, raising the infeasible row r through column s: the smallest
// ratio over the feasible rows with a negative entry in column s and over row
// r itself, so that no feasible row turns infeasible and row r stops at 0.
int FeasibilityKeepingRow(const Tableau& t, int r, int s);

} // namespace pivora
