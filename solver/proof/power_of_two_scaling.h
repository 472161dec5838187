// The problem with every row and every column multiplied by a power of two,
// so that the largest coefficient of each is near 1. In binary this changes
// exponents only, so the scaled problem has the same solutions, bases and
// signs (x_j = 2^c_j x'_j); a method that pivots on the scaled problem is
// spared entries that span hundreds of orders of magnitude.
#pragma once

#include "solver/problem.h"

namespace pivora {

// Rows 0..m-1 by their largest |a_ij|, then columns 0..n-1 by their largest
// scaled |a_ij|; right-hand sides follow their rows, objective coefficients
// their columns; relation codes, the sense flag and the objective's constant
// stay. An entry pushed below the Extended range loses bits: the scaled
// problem only proposes a basis, which is then proven against P itself.
// Returns the scaled problem, written into `scaled`.
Problem ScaledByPowersOfTwo(const Problem& P, TProblem& scaled);

// How many binary orders the non-zero coefficients a_ij of P span once its
// rows and columns are scaled: the largest binary exponent less the
// smallest; 0 with fewer than two non-zero coefficients. Right-hand sides
// and objective coefficients do not count. What a tableau must carry to keep
// the coefficients apart: the more they span, the more bits the stable
// method needs before rounding stops misleading it.
int ScaledExponentSpan(const Problem& P);

} // namespace pivora
