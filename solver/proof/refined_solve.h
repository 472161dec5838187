// Proven solutions of S v = w, S the scaled basis matrix or its transpose,
// by iterative refinement with exact residuals. With R an approximate
// inverse of S and C = I - R S, the error e = v* - v of any v satisfies
// e = R r + C e for the exact residual r = w - S v; so in the weighted
// maximum norm ||x|| = max_i |x_i| / w_i, with a >= ||C||,
//   ||e|| <= ||R r|| / (1 - a)   and   |e| <= |R r| + (|C| w) ||e||,
// and every quantity on the right is bounded above by rounding upward.
#pragma once

#include "solver/proof/basis_matrix.h"
#include "solver/proof/dyadic.h"
#include "solver/proof/verified_inverse.h"

namespace pivora {

// w[i] = value[i] * 2^shift[i], exactly.
struct ExactRhs {
    ProofVector value;
    long shift[ProofSize];
};

// v*[i] lies in center[i] +- radius[i], both times 2^unit. The center is
// the exact sum of the refinement terms; the radius is rounded up and is
// inf when its bound overflowed.
struct RefinedSolution {
    Dyadic center[ProofSize];
    ProofVector radius;
    long unit = 0;
};

// Solves the system's scaled matrix S (K, or K^T) for w, given the verified
// inverse of K.
void RefinedSolve(const ScaledBasis& K, const VerifiedInverse& inverse, System system, const ExactRhs& w,
                  RefinedSolution& solution);

// S v = w in floating point alone: v ~ R w, each component times 2^unit
// already, no bound. Components the pattern of zeros shows to be 0 are 0.
void ApproximateSolve(const ScaledBasis& K, const VerifiedInverse& inverse, System system, const ExactRhs& w,
                      Extended* v);

// sum a[i] * b[i] over i < m for a, b >= 0, rounded up; inf in place of
// NaN (an inf radius times 0).
Extended UpperDot(const ProofVector& a, const ProofVector& b, int m);

} // namespace pivora
