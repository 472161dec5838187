// An approximate inverse R of a square matrix K whose entries are near 1,
// with rigorous bounds on how far R K and K R are from the identity. Those
// bounds are what lets a solution computed with R be proven (refined_solve).
#pragma once

#include "solver/records.h"

namespace pivora {

inline constexpr int ProofSize = MaxConstraints;
using ProofMatrix = Extended[ProofSize][ProofSize];
using ProofVector = Extended[ProofSize];

// Which system a solve is about: the basis matrix K itself (its solutions are
// the basic values and the tableau's columns) or its transpose (the prices,
// and the tableau's rows). The verified inverse bounds the iteration matrix
// of each: I - R K for the first, (I - K R)^T for the second.
enum class System { Basis, Transposed };

// The proof needs ||I - R K|| < 1; at 1/2 each refinement step gains at
// least a bit and the error bound stays within twice the last correction.
inline constexpr Extended MaxContraction = 0.5L;

struct VerifiedInverse {
    int m = 0;
    ProofMatrix R;
    // Upper bounds of |I - R K| and |I - K R|, entry by entry.
    ProofMatrix leftMagnitude;
    ProofMatrix rightMagnitude;
    // For C = I - R K (left, the iteration matrix of solving with K) and
    // C = (I - K R)^T (right, of solving with K^T), with positive weights w:
    // spread >= |C| w and norm >= max_i spread_i / w_i, rigorously (rounded
    // up). The norm is that of C in the weighted maximum norm
    // max_i |v_i| / w_i; the weights are the best found by a power iteration
    // on |C|.
    ProofVector leftWeight;
    ProofVector leftSpread;
    Extended leftNorm = 0;
    ProofVector rightWeight;
    ProofVector rightSpread;
    Extended rightNorm = 0;

    // R by LU decomposition with partial pivoting, rounded to nearest, then
    // the bounds with directed rounding. False when a pivot is 0 or either
    // norm is not proven below MaxContraction (NaN and inf included).
    bool Compute(const ProofMatrix& K, int size);

    // The norm of the C of a system for other weights, with its spread; inf
    // unless every weight is positive and finite.
    Extended Norm(System system, const ProofVector& weight, ProofVector& spread) const;

private:
    Extended BestNorm(System system, ProofVector& weight, ProofVector& spread) const;
};

} // namespace pivora
