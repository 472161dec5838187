// Powers of two for the rows and columns of a square matrix from the
// matching of its largest product: the permutation that maximises the
// product of the magnitudes of its entries, found as an assignment problem on
// the exponents, and the duals of that problem as the shifts. Scaled, every
// entry of the matching has exponent 0 and no other entry a larger one: a
// matrix whose entries span hundreds of orders of magnitude becomes one near
// a permutation of 1s, which floating point inverts well where balancing
// rows and columns one by one leaves it ill-conditioned.
#pragma once

#include "solver/proof/verified_inverse.h"

namespace pivora {

// rowShift[i] + columnShift[j] + exponent(K[i][j]) <= 0 for every entry
// that is not 0, with equality on the matching, which pairs column j with
// row rowOfColumn[j]. False when no permutation avoids the zeros: K is then
// singular.
bool MatchingShifts(const ProofMatrix& K, int m, long* rowShift, long* columnShift, int* rowOfColumn);

} // namespace pivora
