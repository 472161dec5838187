// Solves a linear program by the exchange method: equality phase, phase 1,
// phase 2, then a walk over alternative optima that records up to 50 optimal
// basic solutions.
#pragma once

#include "solver/arithmetic_fault.h"
#include "solver/records.h"

namespace pivora {

// Reads rows 0..m and columns 0..n+1 of P and never writes P, m or n.
// NSol: 0 no feasible solution, -1 unbounded, 1..50 optimal solutions recorded.
// Throws ArithmeticFault with what() "Floating point overflow",
// "Floating point division by zero" or "Invalid floating point operation".
void RunSimplex(const TProblem& P, const int& m, const int& n, TSolutions& S, int& NSol);

} // namespace pivora
