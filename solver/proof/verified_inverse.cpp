#include "solver/proof/verified_inverse.h"

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <utility>

#include "solver/floating_point.h"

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

// A combination of rows of a matrix: coefficient[c] times row rowOf[c], for
// c = 0..count-1.
struct RowCombination {
    const Extended* coefficient;
    const int* rowOf;
    int count;
};

// row[j] += sum of coefficient[c] B[rowOf[c]][j] over c = 0..count-1, in
// that order, each operation rounded on its own. Four columns at a time,
// kept in registers, so that the long double additions overlap.
void AddRowCombination(const RowCombination& combination, const ProofMatrix& B, int m, Extended* row)
{
    const Extended* coefficient = combination.coefficient;
    const int* rowOf = combination.rowOf;
    const int count = combination.count;
    int j = 0;
    for (; j + 4 <= m; j += 4) {
        Extended s0 = row[j];
        Extended s1 = row[j + 1];
        Extended s2 = row[j + 2];
        Extended s3 = row[j + 3];
        for (int c = 0; c < count; ++c) {
            const Extended a = coefficient[c];
            const Extended* b = B[rowOf[c]];
            s0 += a * b[j];
            s1 += a * b[j + 1];
            s2 += a * b[j + 2];
            s3 += a * b[j + 3];
        }
        row[j] = s0;
        row[j + 1] = s1;
        row[j + 2] = s2;
        row[j + 3] = s3;
    }
    for (; j < m; ++j) {
        Extended sum = row[j];
        for (int c = 0; c < count; ++c) {
            sum += coefficient[c] * B[rowOf[c]][j];
        }
        row[j] = sum;
    }
}

// R = U^-1 L^-1 P, a row at a time.
void Invert(const ProofMatrix& LU, const int* perm, int m, ProofMatrix& R)
{
    Extended negated[ProofSize];
    int rows[ProofSize];
    for (int k = 0; k < m; ++k) {
        rows[k] = k;
    }
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            R[i][j] = perm[i] == j ? 1 : 0;
            negated[j] = -LU[i][j];
        }
        AddRowCombination({negated, rows, i}, R, m, R[i]);
    }
    for (int i = m - 1; i >= 0; --i) {
        for (int j = 0; j < m; ++j) {
            negated[j] = -LU[i][j];
        }
        AddRowCombination({negated + i + 1, rows + i + 1, m - i - 1}, R, m, R[i]);
        for (int j = 0; j < m; ++j) {
            R[i][j] /= LU[i][i];
        }
    }
}

// The rows of K (or of K^T), negated, without their zeros: a product with a
// 0 of K adds only a signed 0 to its sum, so skipping it changes no
// magnitude, and a basis matrix is mostly zeros (unit columns of slacks, the
// zeros of the problem).
struct SparseRows {
    int count[ProofSize] = {};
    int column[ProofSize][ProofSize];
    Extended negated[ProofSize][ProofSize];
};

// The lines of a matrix: its rows, or its columns (the rows of its
// transpose).
enum class Lines { Rows, Columns };

void NegatedRows(const ProofMatrix& K, int m, Lines lines, SparseRows& rows)
{
    for (int i = 0; i < m; ++i) {
        int count = 0;
        for (int k = 0; k < m; ++k) {
            const Extended entry = lines == Lines::Columns ? K[k][i] : K[i][k];
            if (entry != 0) {
                rows.column[i][count] = k;
                rows.negated[i][count++] = -entry;
            }
        }
        rows.count[i] = count;
    }
}

// out = I - A B with every operation rounded in direction `mode`, A given by
// its sparse negated rows: written as I + sum (-A) B, each product and each
// sum of exact operands moves the same way, so upward gives an upper bound
// of every entry, downward a lower one. Kept out of line, reading and
// writing memory only, so that no arithmetic moves across the change of the
// rounding mode.
[[gnu::noinline]] void DirectedResidual(const SparseRows& A, const ProofMatrix& B, int m, int mode, ProofMatrix& out)
{
    const RoundingScope rounding(mode);
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            out[i][j] = i == j ? 1 : 0;
        }
        AddRowCombination({A.negated[i], A.column[i], A.count[i]}, B, m, out[i]);
    }
}

// |I - A B| entrywise from its lower and upper bounds (exact: only
// magnitudes are compared). NaN stays, to fail every test later.
void Magnitudes(const ProofMatrix& lower, const ProofMatrix& upper, int m, ProofMatrix& magnitude)
{
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            const Extended below = std::fabs(lower[i][j]);
            const Extended above = std::fabs(upper[i][j]);
            magnitude[i][j] = (below > above || std::isnan(below)) ? below : above;
        }
    }
}

// spread = |C| w (C = the magnitude matrix, or its transpose) and the norm
// max spread_i / w_i, rounded up; inf for a weight that is not positive and
// finite, and NaN kept, so that the norm fails its test.
[[gnu::noinline]] Extended WeightedNorm(const ProofMatrix& magnitude, int m, Lines lines, const ProofVector& weight,
                                        ProofVector& spread)
{
    for (int i = 0; i < m; ++i) {
        if (!(weight[i] > 0 && weight[i] <= LDBL_MAX)) {
            return INFINITY;
        }
    }
    volatile Extended bound;
    {
        const RoundingScope rounding(FE_UPWARD);
        Extended norm = 0;
        for (int i = 0; i < m; ++i) {
            Extended sum = 0;
            for (int j = 0; j < m; ++j) {
                sum += (lines == Lines::Columns ? magnitude[j][i] : magnitude[i][j]) * weight[j];
            }
            spread[i] = sum;
            const Extended ratio = sum / weight[i];
            norm = (ratio > norm || std::isnan(ratio)) ? ratio : norm;
        }
        bound = norm;
    }
    return bound;
}

// Weights for the norm of the iteration matrix: all 1, or the sums of |R|
// along rows (left) or columns (right). When K is K_0 times a diagonal
// scaling S that the equilibration missed, the iteration matrix is about
// S^-1 F S with F small; the row sums of |R| are about S^-1 and make its
// weighted norm that of F.
void InverseSums(const ProofMatrix& R, int m, Lines lines, ProofVector& sums)
{
    for (int a = 0; a < m; ++a) {
        Extended sum = 0;
        for (int b = 0; b < m; ++b) {
            sum += std::fabs(lines == Lines::Columns ? R[b][a] : R[a][b]);
        }
        sums[a] = sum;
    }
}

// Rounds of the power iteration that shapes the weights; it stops early once
// the norm is far below what the proof needs.
inline constexpr int WeightRounds = 40;
inline constexpr Extended SmallEnough = 0x1p-40L;

// A weight is never below this share of the largest: a zero row of |C|
// (a column of K that R inverts exactly) must still get a positive weight,
// small enough to add next to nothing to the other rows.
inline constexpr Extended WeightFloor = 0x1p-4000L;

// The next weights of the power iteration: |C| w, scaled to a largest
// weight of 1, with the floor. Rounded to nearest: the weights need not be
// exact, only positive; the norm for them is bounded rigorously. False when
// |C| w is 0 or not finite: the iteration has nowhere to go.
bool NextWeights(const ProofVector& spread, int m, ProofVector& weight)
{
    Extended largest = 0;
    for (int i = 0; i < m; ++i) {
        largest = spread[i] > largest ? spread[i] : largest;
    }
    if (!(largest > 0 && largest <= LDBL_MAX)) {
        return false;
    }
    for (int i = 0; i < m; ++i) {
        const Extended share = spread[i] / largest;
        weight[i] = share > WeightFloor ? share : WeightFloor;
    }
    return true;
}

} // namespace

// The smallest weighted norm found, with its weights and spread. Weights
// near the Perron vector of |C| give a norm near its spectral radius, the
// least any weights can give: when K's rows and columns still span many
// orders of magnitude after the equilibration, the norm for plain weights can
// exceed 1 by far while that radius is about the rounding error. The power
// iteration starts from the better of two plain candidates: all 1, and the
// sums of |R| along rows (left) or columns (right), which undo a column
// scaling of K that the equilibration missed.
Extended VerifiedInverse::BestNorm(System system, ProofVector& weight, ProofVector& spread) const
{
    ProofVector candidate;
    ProofVector candidateSpread;
    for (int i = 0; i < m; ++i) {
        weight[i] = 1;
    }
    Extended best = Norm(system, weight, spread);
    InverseSums(R, m, system == System::Transposed ? Lines::Columns : Lines::Rows, candidate);
    for (int round = 0; round <= WeightRounds && !(best < SmallEnough); ++round) {
        const Extended norm = Norm(system, candidate, candidateSpread);
        if (norm < best || std::isnan(best)) {
            best = norm;
            for (int i = 0; i < m; ++i) {
                weight[i] = candidate[i];
                spread[i] = candidateSpread[i];
            }
        }
        if (!NextWeights(round == 0 ? spread : candidateSpread, m, candidate)) {
            break;
        }
    }
    return best;
}

Extended VerifiedInverse::Norm(System system, const ProofVector& weight, ProofVector& spread) const
{
    return system == System::Transposed ? WeightedNorm(rightMagnitude, m, Lines::Columns, weight, spread)
                                        : WeightedNorm(leftMagnitude, m, Lines::Rows, weight, spread);
}

namespace {

void ResidualMagnitudes(const SparseRows& A, const ProofMatrix& B, int m, ProofMatrix& magnitude)
{
    ProofMatrix lower;
    ProofMatrix upper;
    DirectedResidual(A, B, m, FE_DOWNWARD, lower);
    DirectedResidual(A, B, m, FE_UPWARD, upper);
    Magnitudes(lower, upper, m, magnitude);
}

// |I - R K| as the transpose of |I - K^T R^T|, so that K's zeros are skipped
// there too: entry by entry the same products, summed in the same order.
void LeftMagnitudes(const ProofMatrix& K, const ProofMatrix& R, int m, ProofMatrix& magnitude)
{
    SparseRows columnsOfK;
    NegatedRows(K, m, Lines::Columns, columnsOfK);
    ProofMatrix transposedR;
    ProofMatrix transposed;
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            transposedR[i][j] = R[j][i];
        }
    }
    ResidualMagnitudes(columnsOfK, transposedR, m, transposed);
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            magnitude[i][j] = transposed[j][i];
        }
    }
}

// |I - K R|.
void RightMagnitudes(const ProofMatrix& K, const ProofMatrix& R, int m, ProofMatrix& magnitude)
{
    SparseRows rowsOfK;
    NegatedRows(K, m, Lines::Rows, rowsOfK);
    ResidualMagnitudes(rowsOfK, R, m, magnitude);
}

bool AllFinite(const ProofMatrix& R, int m)
{
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            if (!std::isfinite(R[i][j])) {
                return false;
            }
        }
    }
    return true;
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
    Invert(LU, perm, m, R);
    // An entry of R beyond the range fails the bounds below in any case (inf
    // or NaN in I - R K), and a zero of K times it would not be a signed 0.
    if (!AllFinite(R, m)) {
        return false;
    }
    LeftMagnitudes(K, R, m, leftMagnitude);
    leftNorm = BestNorm(System::Basis, leftWeight, leftSpread);
    RightMagnitudes(K, R, m, rightMagnitude);
    rightNorm = BestNorm(System::Transposed, rightWeight, rightSpread);
    return leftNorm < MaxContraction && rightNorm < MaxContraction;
}

} // namespace pivora
