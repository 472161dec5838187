// A problem and a basis of it in rational arithmetic, for proving what a run
// reports: the basis matrix and its inverse.
#pragma once

#include <vector>

#include <gmpxx.h>

#include "solver/outcome.h"
#include "tests/solver/solver_fixtures.h"

namespace pivora::testing {

using Vector = std::vector<mpq_class>;
using Matrix = std::vector<Vector>;

// The problem as m equations in x1..xn and the m slacks (columns n..n+m-1):
// side_i * a_i.x + s_i = side_i * b_i, side -1 for ">=" and +1 otherwise,
// which is how the tableau writes each row. price holds the maximising
// objective sigma * c (0 for slacks), constant sigma * c0.
struct ExactSystem {
    int m = 0;
    int n = 0;
    int sigma = 1;
    Matrix A;
    Vector rhs;
    Vector price;
    mpq_class constant;
    std::vector<bool> equality; // per constraint

    Vector Column(int column) const;
    // The slack of an equality: held at 0 wherever it stands.
    bool IsEqualitySlack(int column) const { return column >= n && equality[column - n]; }
};

ExactSystem SystemOf(const LinearProgram& lp);

// A basis read from labels: the system column of each tableau row and
// tableau column.
struct ExactBasis {
    std::vector<int> basic;
    std::vector<int> nonbasic;
};

ExactBasis BasisOf(const BasisLabels& labels, const Certificate& certificate, int m, int n);

mpq_class Dot(const Vector& u, const Vector& v);

// The basis matrix B of a basis, and B^-1 unless B is singular (rounding can
// leave a run on labels whose columns are dependent).
class BasisAlgebra {
public:
    BasisAlgebra(const ExactSystem& s, const ExactBasis& basis);

    bool Singular() const { return singular_; }
    Vector Solve(const Vector& v) const;           // B^-1 v
    Vector SolveTransposed(const Vector& v) const; // B^-T v
    Vector InverseRow(int r) const;
    Vector Spread(const Vector& x) const; // |B| |x|

private:
    Matrix B_;
    Matrix inverse_;
    bool singular_ = false;
};

} // namespace pivora::testing
