/*
 * Restates a linear program as equations in exact rationals and inverts a chosen basis of it, so
 * that a run's claims can be recomputed without rounding. SystemOf builds the equations, BasisOf
 * turns a run's labels into column indices of that system, and BasisAlgebra gathers the basic
 * columns and inverts them once, in its constructor. The solves are then plain products with the
 * stored inverse. Ask Singular() first: a failed inversion leaves that inverse half reduced.
 */
#include "tests/proof/exact_basis.h"

#include <utility>

#include "tests/solver/exact_lp.h"

namespace pivora::testing {
namespace {

// Column of the system that a label names: +j is xj, -i the slack of
// constraint i; a 0 is the slack of the equality `equality` (1-based).
int ColumnOfLabel(int label, int equality, int n)
{
    // With n = 3, label 2 gives column 1; label -2 gives 3 + 2 - 1 = 4, as does label 0 with
    // equality 2.
    if (label > 0) {
        return label - 1;
    }
    return n + (label < 0 ? -label : equality) - 1;
}

Vector Magnitudes(const Vector& v)
{
    Vector result(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        result[i] = abs(v[i]);
    }
    return result;
}

// |M| |v|
Vector MagnitudeTimes(const Matrix& M, const Vector& v)
{
    Vector result(M.size());
    const Vector magnitudes = Magnitudes(v);
    for (size_t i = 0; i < M.size(); ++i) {
        result[i] = Dot(Magnitudes(M[i]), magnitudes);
    }
    return result;
}

// Gauss-Jordan elimination of [M | I]; false when M is singular.
bool Invert(Matrix M, Matrix& inverse)
{
    const size_t size = M.size();
    inverse.assign(size, Vector(size, 0));
    for (size_t i = 0; i < size; ++i) {
        inverse[i][i] = 1;
    }
    for (size_t col = 0; col < size; ++col) {
        size_t pivot = col;
        // Any non-zero pivot serves, since exact arithmetic has no rounding error to keep small.
        // Rows above col already hold earlier pivots.
        while (pivot < size && M[pivot][col] == 0) {
            ++pivot;
        }
        if (pivot == size) {
            return false;
        }
        std::swap(M[pivot], M[col]);
        std::swap(inverse[pivot], inverse[col]);
        // Copied, because the loop turns M[col][col] into 1 while later columns still need the old
        // divisor.
        const mpq_class p = M[col][col];
        for (size_t c = 0; c < size; ++c) {
            M[col][c] /= p;
            inverse[col][c] /= p;
        }
        for (size_t r = 0; r < size; ++r) {
            if (r == col || M[r][col] == 0) {
                continue;
            }
            const mpq_class factor = M[r][col];
            for (size_t c = 0; c < size; ++c) {
                M[r][c] -= factor * M[col][c];
                inverse[r][c] -= factor * inverse[col][c];
            }
        }
    }
    return true;
}

} // namespace

Vector ExactSystem::Column(int column) const
{
    Vector v(m);
    for (int r = 0; r < m; ++r) {
        v[r] = A[r][column];
    }
    return v;
}

ExactSystem SystemOf(const LinearProgram& lp)
{
    ExactSystem s;
    s.m = lp.m();
    s.n = lp.n();
    s.sigma = lp.sense > 0 ? 1 : -1;
    s.A.assign(s.m, Vector(s.n + s.m));
    s.rhs.resize(s.m);
    for (int i = 0; i < s.m; ++i) {
        // Negating a ">=" row lets its slack enter with +1: x1 >= 3 becomes -x1 + s = -3, so s =
        // x1 - 3 >= 0.
        const int side = lp.rows[i].code > 0 ? -1 : 1;
        for (int j = 0; j < s.n; ++j) {
            s.A[i][j] = side * ExactValue(lp.rows[i].a[j]);
        }
        s.A[i][s.n + i] = 1;
        s.rhs[i] = side * ExactValue(lp.rows[i].b);
        s.equality.push_back(lp.rows[i].code == 0);
    }
    s.price.assign(s.n + s.m, 0);
    for (int j = 0; j < s.n; ++j) {
        s.price[j] = s.sigma * ExactValue(lp.c[j]);
    }
    s.constant = s.sigma * ExactValue(lp.constant);
    return s;
}

// A row labelled 0 holds its own equality's slack, since a slack that left
// never returns.
ExactBasis BasisOf(const BasisLabels& labels, const Certificate& certificate, int m, int n)
{
    ExactBasis basis;
    for (int i = 0; i < m; ++i) {
        basis.basic.push_back(ColumnOfLabel(labels.rowLabel[i], i + 1, n));
    }
    for (int k = 0; k < n; ++k) {
        // Unlike a row, a column labelled 0 can hold the slack of another constraint, so the
        // certificate says which.
        basis.nonbasic.push_back(ColumnOfLabel(labels.columnLabel[k], certificate.equalityOfColumn[k], n));
    }
    return basis;
}

mpq_class Dot(const Vector& u, const Vector& v)
{
    mpq_class sum = 0;
    for (size_t i = 0; i < u.size(); ++i) {
        sum += u[i] * v[i];
    }
    return sum;
}

BasisAlgebra::BasisAlgebra(const ExactSystem& s, const ExactBasis& basis) : B_(s.m, Vector(s.m))
{
    for (int i = 0; i < s.m; ++i) {
        for (int r = 0; r < s.m; ++r) {
            // Column i of B belongs to tableau row i, so entry i of Solve is that row's value.
            B_[r][i] = s.A[r][basis.basic[i]];
        }
    }
    singular_ = !Invert(B_, inverse_);
}

Vector BasisAlgebra::Solve(const Vector& v) const
{
    Vector result(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        result[i] = Dot(inverse_[i], v);
    }
    return result;
}

Vector BasisAlgebra::SolveTransposed(const Vector& v) const
{
    Vector result(v.size(), 0);
    for (size_t k = 0; k < v.size(); ++k) {
        for (size_t i = 0; i < v.size(); ++i) {
            // Adds up the inverse's rows weighted by v, which avoids forming a transpose.
            result[i] += inverse_[k][i] * v[k];
        }
    }
    return result;
}

Vector BasisAlgebra::InverseRow(int r) const
{
    return inverse_[r];
}

Vector BasisAlgebra::Spread(const Vector& x) const
{
    // Terms cannot cancel here: 5 and -5 give 10, the size of the equation's terms.
    return MagnitudeTimes(B_, x);
}

} // namespace pivora::testing
