/*
 * Turns a rational problem into equations with one slack per row, and solves and inverts square
 * matrices in exact arithmetic. SystemOf builds the equations, ColumnOfLabel finds the column in
 * them that a tableau label means, and Inverse relies on SolveSystem for each of its columns.
 */
#include "solver/rational/basis_system.h"

namespace pivora {

bool SolveSystem(Matrix M, Vector v, Vector& x)
{
    const size_t size = M.size();
    for (size_t col = 0; col < size; ++col) {
        size_t pivot = col;
        // Entries are exact, so any non-zero pivot will do and no largest one is sought.
        while (pivot < size && M[pivot][col] == 0)
            ++pivot;
        if (pivot == size)
            return false;
        std::swap(M[pivot], M[col]);
        std::swap(v[pivot], v[col]);
        // Rows above the pivot are cleared too, which leaves M diagonal and needs no back
        // substitution.
        for (size_t r = 0; r < size; ++r) {
            if (r == col || M[r][col] == 0)
                continue;
            // Kept as a copy, since the loop below overwrites M[r][col] at its first step.
            const mpq_class factor = M[r][col] / M[col][col];
            for (size_t k = col; k < size; ++k)
                M[r][k] -= factor * M[col][k];
            v[r] -= factor * v[col];
        }
    }
    x.assign(size, 0);
    for (size_t r = 0; r < size; ++r)
        x[r] = v[r] / M[r][r];
    return true;
}

std::optional<Matrix> Inverse(Matrix M)
{
    const size_t size = M.size();
    Matrix inverse(size, Vector(size, 0));
    for (size_t k = 0; k < size; ++k) {
        Vector unit(size, 0);
        unit[k] = 1;
        Vector column;
        // M is passed by value, so each unit vector meets the unreduced matrix.
        if (!SolveSystem(M, unit, column))
            return std::nullopt;
        for (size_t r = 0; r < size; ++r)
            inverse[r][k] = column[r];
    }
    return inverse;
}

Vector BasisSystem::column(int q) const
{
    Vector c(m);
    for (int i = 0; i < m; ++i)
        c[i] = A[i][q];
    return c;
}

BasisSystem SystemOf(const RationalProblem& d)
{
    BasisSystem s;
    s.m = d.m;
    s.n = d.n;
    s.sigma = d.maximize ? 1 : -1;
    s.A.assign(s.m, Vector(s.n + s.m, 0));
    for (int i = 0; i < s.m; ++i) {
        // With side -1, 2x >= 3 becomes -2x + s = -3; rhs may therefore be negative.
        const int side = d.relation[i] > 0 ? -1 : 1;
        for (int j = 0; j < s.n; ++j)
            s.A[i][j] = side * d.a[i][j];
        s.A[i][s.n + i] = 1;
        s.rhs.push_back(side * d.b[i]);
        s.side.push_back(side);
        s.equality.push_back(d.relation[i] == 0);
    }
    s.price.assign(s.n + s.m, 0);
    for (int j = 0; j < s.n; ++j)
        s.price[j] = s.sigma * d.c[j];
    return s;
}

int ColumnOfLabel(int label, int row, int n)
{
    if (label > 0)
        return label - 1;
    // With n = 3, label -2 gives column 4, the slack of row index 1.
    if (label < 0)
        return n - label - 1;
    return n + row;
}

} // namespace pivora
