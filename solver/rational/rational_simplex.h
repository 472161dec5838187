// The simplex method in exact rational arithmetic on the system itself,
// with Bland's rule (so it ends): for when the bases of the 80-bit run prove
// nothing about the file's decimals. The solver's own exact method works on
// the 80-bit values of the numbers, not on the decimals written, so it
// cannot stand in here.
#pragma once

#include "solver/rational/basis_system.h"

#include <vector>

namespace pivora {

enum class ExactStatus { Optimal, Infeasible, Unbounded };

struct ExactEnd {
    ExactStatus verdict = ExactStatus::Optimal;
    std::vector<int> basic; // Optimal, Unbounded: the system column basic in each row
    int entering = -1;      // Unbounded: a column that no row limits
    Vector farkas;          // Infeasible: y with y.A_q >= 0 on every variable q and y.rhs < 0
};

ExactEnd SolveRationally(const BasisSystem& s);

} // namespace pivora
