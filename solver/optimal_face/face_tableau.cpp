/*
 * Builds B^-1 [A | b] over the chosen columns in exact rationals and moves it from basis to basis
 * by pivots. A caller asks leavingRow for the row that limits an entering column, then passes both
 * to pivot; point and direction read the current tableau back in system columns.
 */
#include "solver/optimal_face/face_tableau.h"

namespace pivora {

FaceTableau::FaceTableau(const BasisSystem& s, std::vector<int> columns, const std::vector<int>& basic,
                         const Matrix& inverse)
    : column_(std::move(columns)), isBasic_(column_.size(), false)
{
    const int m = s.m;
    const int width = int(column_.size());
    T_.assign(m, Vector(width + 1, 0));
    for (int i = 0; i < m; ++i) {
        for (int r = 0; r < m; ++r) {
            if (inverse[i][r] == 0)
                continue;
            for (int k = 0; k < width; ++k)
                T_[i][k] += inverse[i][r] * s.A[r][column_[k]];
            T_[i][width] += inverse[i][r] * s.rhs[r];
        }
    }
    // Row i belongs to basic[i]. The scan has no bound, so a basic column absent from column_
    // would run past its end.
    for (int i = 0; i < m; ++i) {
        int k = 0;
        while (column_[k] != basic[i])
            ++k;
        basic_.push_back(k);
        isBasic_[k] = true;
    }
    takeAsReference();
}

BasisKey FaceTableau::key() const
{
    BasisKey key;
    for (const int k : basic_)
        key.set(size_t(column_[k]));
    return key;
}

void FaceTableau::takeAsReference()
{
    // In these columns the rows now form the identity, so a row with constant 0 still ranks as
    // positive.
    reference_ = basic_;
}

bool FaceTableau::before(int i, int j, int k) const
{
    // T[i][c] / T[i][k] < T[j][c] / T[j][k] with both divisors positive.
    auto compare = [&](int c) { return cmp(T_[i][c] * T_[j][k], T_[j][c] * T_[i][k]); };
    // Constants decide first; when both are 0, the reference columns break the tie.
    const int order = compare(columns());
    if (order != 0)
        return order < 0;
    for (const int c : reference_) {
        const int next = compare(c);
        if (next != 0)
            return next < 0;
    }
    return false; // not reached: the rows of B^-1 R are independent
}

int FaceTableau::leavingRow(int k) const
{
    int best = -1;
    for (int i = 0; i < rows(); ++i) {
        if (T_[i][k] > 0 && (best < 0 || before(i, best, k)))
            best = i;
    }
    return best;
}

void FaceTableau::pivot(int row, int k)
{
    Vector& pivotRow = T_[row];
    // A copy, since the loop turns pivotRow[k] into 1; it must not be 0, but may be negative.
    const mpq_class p = pivotRow[k];
    for (mpq_class& v : pivotRow) {
        if (v != 0)
            v /= p;
    }
    for (int i = 0; i < rows(); ++i) {
        if (i == row || T_[i][k] == 0)
            continue;
        const mpq_class factor = T_[i][k];
        for (size_t c = 0; c < pivotRow.size(); ++c) {
            if (pivotRow[c] != 0)
                T_[i][c] -= factor * pivotRow[c];
        }
    }
    isBasic_[basic_[row]] = false;
    isBasic_[k] = true;
    basic_[row] = k;
}

FacePoint FaceTableau::point(int n, int m) const
{
    FacePoint z(n + m, 0);
    for (int i = 0; i < rows(); ++i)
        z[column_[basic_[i]]] = T_[i][columns()];
    return z;
}

FacePoint FaceTableau::direction(int k, int n, int m) const
{
    FacePoint d(n + m, 0);
    d[column_[k]] = 1;
    // With entry 2, the basic column falls by 2 per unit of column k.
    for (int i = 0; i < rows(); ++i)
        d[column_[basic_[i]]] = -T_[i][k];
    return d;
}

} // namespace pivora
