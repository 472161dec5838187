#include "solver/verified_inverse.h"

#include <cfenv>
#include <cmath>
#include <utility>

#include "solver/rounding_scope.h"

namespace pivora {
namespace {

// K = P^T L U in place: LU holds L below the diagonal (unit diagonal) and U
// on and above it; row i of P K is row perm[i] of K.
bool Decompose(const ProofMatrix& K, int m, ProofMatrix& LU, int* perm)
{
    for (int i = 0; i < m; ++i) {
        perm[i] = i;
        for (int j = 0; j < m; ++j) {
            LU[i][j] = K[i][j];
        }
    }
    for (int k = 0; k < m; ++k) {
        int pivot = k;
        for (int i = k + 1; i < m; ++i) {
            if (std::fabs(LU[i][k]) > std::fabs(LU[pivot][k])) {
                pivot = i;
            }
        }
        if (LU[pivot][k] == 0) {
            return false;
        }
        std::swap(LU[pivot], LU[k]);
        std::swap(perm[pivot], perm[k]);
        for (int i = k + 1; i < m; ++i) {
            const Extended factor = LU[i][k] / LU[k][k];
            LU[i][k] = factor;
            for (int j = k + 1; j < m; ++j) {
                LU[i][j] -= factor * LU[k][j];
            }
        }
    }
    return true;
}

// Column c of K^-1: solves L U x = P e_c.
void SolveUnitColumn(const ProofMatrix& LU, const int* perm, int m, int c, ProofMatrix& R)
{
    Extended x[ProofSize];
    for (int i = 0; i < m; ++i) {
        Extended sum = perm[i] == c ? 1 : 0;
        for (int k = 0; k < i; ++k) {
            sum -= LU[i][k] * x[k];
        }
        x[i] = sum;
    }
    for (int i = m - 1; i >= 0; --i) {
        Extended sum = x[i];
        for (int k = i + 1; k < m; ++k) {
            sum -= LU[i][k] * x[k];
        }
        x[i] = sum / LU[i][i];
    }
    for (int i = 0; i < m; ++i) {
        R[i][c] = x[i];
    }
}

// out = I - A B with every operation rounded in direction `mode`: written as
// I + sum (-A) B, each product and each sum of exact operands moves the same
// way, so upward gives an upper bound of every entry, downward a lower one.
// Kept out of line, reading and writing memory only, so that no arithmetic
// moves across the change of the rounding mode.
[[gnu::noinline]] void DirectedResidual(const ProofMatrix& A, const ProofMatrix& B, int m, int mode,
                                        ProofMatrix& out)
{
    const RoundingScope rounding(mode);
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            Extended sum = i == j ? 1 : 0;
            for (int k = 0; k < m; ++k) {
                sum += (-A[i][k]) * B[k][j];
            }
            out[i][j] = sum;
        }
    }
}

// Upper bounds of the row sums (or column sums) of |I - A B|, given its
// entrywise lower and upper bounds; the maximum is the norm bound.
[[gnu::noinline]] Extended AbsoluteSums(const ProofMatrix& lower, const ProofMatrix& upper, int m, bool byRows,
                                        ProofVector& sums)
{
    const RoundingScope rounding(FE_UPWARD);
    Extended norm = 0;
    for (int a = 0; a < m; ++a) {
        Extended sum = 0;
        for (int b = 0; b < m; ++b) {
            const int i = byRows ? a : b;
            const int j = byRows ? b : a;
            const Extended below = std::fabs(lower[i][j]);
            const Extended above = std::fabs(upper[i][j]);
            sum += (below > above || std::isnan(below)) ? below : above;
        }
        sums[a] = sum;
        // NaN stays the norm: it must fail the test below.
        norm = (sum > norm || std::isnan(sum)) ? sum : norm;
    }
    return norm;
}

Extended ResidualSums(const ProofMatrix& A, const ProofMatrix& B, int m, bool byRows, ProofVector& sums)
{
    ProofMatrix lower;
    ProofMatrix upper;
    DirectedResidual(A, B, m, FE_DOWNWARD, lower);
    DirectedResidual(A, B, m, FE_UPWARD, upper);
    return AbsoluteSums(lower, upper, m, byRows, sums);
}

} // namespace

bool VerifiedInverse::Compute(const ProofMatrix& K, int size)
{
    m = size;
    ProofMatrix LU;
    int perm[ProofSize];
    if (!Decompose(K, m, LU, perm)) {
        return false;
    }
    for (int c = 0; c < m; ++c) {
        SolveUnitColumn(LU, perm, m, c, R);
    }
    leftNorm = ResidualSums(R, K, m, true, leftRowSums);
    rightNorm = ResidualSums(K, R, m, false, rightColumnSums);
    return leftNorm < MaxContraction && rightNorm < MaxContraction;
}

} // namespace pivora
