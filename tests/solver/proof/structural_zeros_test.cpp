// The zeros that the pattern of a basis matrix forces on a solution, against
// the solution in rational arithmetic: every component claimed 0 must be 0.
#include <random>
#include <vector>

#include <gmpxx.h>
#include <gtest/gtest.h>

#include "solver/proof/matching_scaling.h"
#include "solver/proof/structural_zeros.h"

namespace pivora::testing {
namespace {

// The solution of S v = w by Gaussian elimination in rationals; empty when
// S is singular.
std::vector<mpq_class> SolveExactly(const ScaledBasis& K, System system, const ProofVector& w)
{
    const int m = K.m;
    std::vector<std::vector<mpq_class>> a(m, std::vector<mpq_class>(m + 1));
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            a[i][j] = static_cast<double>(K.Entry(i, j, system));
        }
        a[i][m] = static_cast<double>(w[i]);
    }
    for (int k = 0; k < m; ++k) {
        int pivot = k;
        while (pivot < m && a[pivot][k] == 0) {
            ++pivot;
        }
        if (pivot == m) {
            return {};
        }
        std::swap(a[pivot], a[k]);
        for (int i = 0; i < m; ++i) {
            if (i != k && a[i][k] != 0) {
                const mpq_class factor = a[i][k] / a[k][k];
                for (int j = k; j <= m; ++j) {
                    a[i][j] -= factor * a[k][j];
                }
            }
        }
    }
    std::vector<mpq_class> v(m);
    for (int i = 0; i < m; ++i) {
        v[i] = a[i][m] / a[i][i];
    }
    return v;
}

// Sparse matrices of small integers, most entries 0, and sparse right-hand
// sides: block triangular patterns, where whole blocks of the solution are 0,
// come up often.
TEST(StructuralZeros, ClaimOnlyComponentsThatAreZero)
{
    std::mt19937_64 rng(20261216);
    int claimed = 0;
    int nonzero = 0;
    for (int trial = 0; trial < 400; ++trial) {
        ScaledBasis K;
        K.m = 2 + static_cast<int>(rng() % 9);
        for (int i = 0; i < K.m; ++i) {
            for (int j = 0; j < K.m; ++j) {
                K.K[i][j] = rng() % 4 == 0 ? static_cast<Extended>(static_cast<int>(rng() % 7) - 3) : 0;
            }
        }
        long rowShift[ProofSize];
        long columnShift[ProofSize];
        if (!MatchingShifts(K.K, K.m, rowShift, columnShift, K.rowOfColumn)) {
            continue;
        }
        for (int j = 0; j < K.m; ++j) {
            K.columnOfRow[K.rowOfColumn[j]] = j;
        }
        ProofVector w;
        for (int i = 0; i < K.m; ++i) {
            w[i] = rng() % 3 == 0 ? 1 + static_cast<Extended>(rng() % 5) : 0;
        }
        for (const System system : {System::Basis, System::Transposed}) {
            const std::vector<mpq_class> v = SolveExactly(K, system, w);
            if (v.empty()) {
                continue;
            }
            bool zero[ProofSize];
            StructuralZeros(K, system, w, zero);
            for (int k = 0; k < K.m; ++k) {
                SCOPED_TRACE(::testing::Message()
                             << "trial " << trial << ", transposed " << (system == System::Transposed));
                if (zero[k]) {
                    ++claimed;
                    EXPECT_EQ(v[k], 0) << "component " << k;
                }
                nonzero += v[k] != 0;
            }
        }
    }
    EXPECT_GT(claimed, 100);
    EXPECT_GT(nonzero, 100);
}

} // namespace
} // namespace pivora::testing
