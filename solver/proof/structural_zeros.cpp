/*
 * Searches the non-zero pattern outward from w's non-zero rows, leaving zero[k] true for columns
 * never reached.
 */
#include "solver/proof/structural_zeros.h"

namespace pivora {

void StructuralZeros(const ScaledBasis& K, System system, const ProofVector& w, bool* zero)
{
    const int m = K.m;
    int pending[ProofSize];
    int count = 0;
    for (int k = 0; k < m; ++k) {
        zero[k] = true;
    }
    auto reach = [&](int row) {
        const int column = K.MatchedColumn(row, system);
        // A column is pushed only on its first visit, so pending never exceeds m entries and the
        // search ends.
        if (zero[column]) {
            zero[column] = false;
            pending[count++] = column;
        }
    };
    for (int i = 0; i < m; ++i) {
        if (w[i] != 0) {
            reach(i);
        }
    }
    while (count > 0) {
        const int k = pending[--count];
        for (int i = 0; i < m; ++i) {
            // A possibly non-zero v[k] enters row i, so that row's paired component may be
            // non-zero too.
            if (K.Entry(i, k, system) != 0) {
                reach(i);
            }
        }
    }
}

} // namespace pivora
