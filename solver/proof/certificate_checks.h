// Certificates of infeasibility and unboundedness, checked exactly against
// the problem's own equations, whatever produced them.
#pragma once

#include "solver/proof/basis_matrix.h"
#include "solver/proof/dyadic.h"

namespace pivora {

// u (one multiplier per constraint) proves that no x >= 0 meets the
// constraints: u_l >= 0 on "<=" rows, <= 0 on ">=" rows, any on "=" rows,
// u^T A >= 0 and u^T b < 0, or all of it mirrored.
bool ChecksAsFarkas(const ProblemEquations& M, const Dyadic* u);

// dx (one entry per variable x) is a ray along which a feasible point
// improves without limit: dx >= 0, a_l.dx <= 0 on "<=" rows, >= 0 on ">="
// rows, = 0 on "=" rows, and sigma c.dx > 0.
bool ChecksAsRay(const ProblemEquations& M, const Dyadic* dx);

} // namespace pivora
