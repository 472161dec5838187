// The components of the solution of S v = w (S a basis matrix or its
// transpose) that are 0 whatever the values of the non-zero entries: the
// proof cannot decide an exact 0 from the rounding error of its neighbours,
// but the pattern of zeros can.
//
// Pair every column of S with a row through a matching of non-zero entries,
// and let column k lead to column c whenever S has a non-zero entry in
// column k and in a row paired with c. Let Z be the columns that no row with
// w_i != 0 leads to, through its paired column and any number of steps. No
// column outside Z leads into Z, so S is 0 wherever a row paired with Z
// meets a column outside it: with the rows and columns of Z first, S is
// block triangular, its block on Z non-singular (as S is), and w is 0 on the
// rows of Z; so v is 0 on Z exactly.
#pragma once

#include "solver/proof/basis_matrix.h"
#include "solver/proof/verified_inverse.h"

namespace pivora {

// zero[k] for every component of v that is 0 exactly; only whether w[i] is
// 0 matters.
void StructuralZeros(const ScaledBasis& K, System system, const ProofVector& w, bool* zero);

} // namespace pivora
