// The records that carry a linear program to the solver and its outcome back.
#pragma once

#include <array>

namespace pivora {

// x87 80-bit extended: 64-bit significand, 15-bit exponent. Every value the
// solver touches is one, and every operation on it rounds on its own.
using Extended = long double;

// P[i][j], row-major. Rows 0..m-1 are the constraints (coefficients in
// columns 0..n-1, right-hand side in column n, relation code in column n+1);
// row m is the objective (coefficients, constant term, sense flag).
using TProblem = std::array<std::array<Extended, 52>, 52>;

// S[q][k-1] holds quantity q of solution k: q = 0 the objective value,
// q = 1..n the variables, q = n+1..n+m the slacks.
using TSolutions = std::array<std::array<Extended, 50>, 101>;

inline constexpr int MaxVariables = 50;
inline constexpr int MaxConstraints = 50;
inline constexpr int MaxSolutions = 50;

} // namespace pivora
