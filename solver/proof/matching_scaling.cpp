#include "solver/proof/matching_scaling.h"

#include <climits>

#include "solver/proof/dyadic.h"

namespace pivora {
namespace {

// The cost of entry (i, j) is minus its exponent; a zero can't be matched.
inline constexpr long Forbidden = LONG_MAX / 4;

using CostMatrix = long[ProofSize][ProofSize];

void Costs(const ProofMatrix& K, int m, CostMatrix& cost)
{
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            cost[i][j] = K[i][j] == 0 ? Forbidden : -ExponentOf(K[i][j]);
        }
    }
}

} // namespace

// The shortest augmenting path method with potentials (Kuhn-Munkres in
// O(m^3)): rows are added one at a time, and after each the potentials u, v
// satisfy u_i + v_j <= cost(i, j), with equality on the matching so far.
bool MatchingShifts(const ProofMatrix& K, int m, long* rowShift, long* columnShift, int* rowOfColumn)
{
    CostMatrix cost;
    Costs(K, m, cost);
    // 1-based as in the textbook form: column 0 is the root of the search.
    long u[ProofSize + 1] = {};
    long v[ProofSize + 1] = {};
    int matched[ProofSize + 1] = {};
    int way[ProofSize + 1] = {};
    for (int i = 1; i <= m; ++i) {
        matched[0] = i;
        int j0 = 0;
        long reach[ProofSize + 1];
        bool used[ProofSize + 1];
        for (int j = 0; j <= m; ++j) {
            reach[j] = LONG_MAX;
            used[j] = false;
        }
        do {
            used[j0] = true;
            const int i0 = matched[j0];
            long delta = LONG_MAX;
            int j1 = -1;
            for (int j = 1; j <= m; ++j) {
                if (used[j]) {
                    continue;
                }
                const long reduced = cost[i0 - 1][j - 1] - u[i0] - v[j];
                if (reduced < reach[j]) {
                    reach[j] = reduced;
                    way[j] = j0;
                }
                if (reach[j] < delta) {
                    delta = reach[j];
                    j1 = j;
                }
            }
            if (j1 < 0 || delta >= Forbidden / 2) {
                return false;
            }
            for (int j = 0; j <= m; ++j) {
                if (used[j]) {
                    u[matched[j]] += delta;
                    v[j] -= delta;
                } else {
                    reach[j] -= delta;
                }
            }
            j0 = j1;
        } while (matched[j0] != 0);
        do {
            const int j1 = way[j0];
            matched[j0] = matched[j1];
            j0 = j1;
        } while (j0 != 0);
    }
    for (int i = 0; i < m; ++i) {
        rowShift[i] = u[i + 1];
    }
    for (int j = 0; j < m; ++j) {
        columnShift[j] = v[j + 1];
        rowOfColumn[j] = matched[j + 1] - 1;
    }
    return true;
}

} // namespace pivora
