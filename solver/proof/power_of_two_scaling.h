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

} // namespace pivora
