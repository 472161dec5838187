// A rational problem in the form the tableau holds it: every row an equation with its own slack, and the basis
// algebra the exact proofs share.
#pragma once

#include "solver/rational/rational_problem.h"

#include <optional>
#include <vector>

namespace pivora {

// Solves M x = v by Gaussian elimination; false when M is singular.
bool SolveSystem(Matrix M, Vector v, Vector& x);

// M's inverse, or none when M is singular.
std::optional<Matrix> Inverse(Matrix M);

// The tableau's equations: side * a.z + s = side * b, side -1 for a ">="
// row and +1 otherwise, s >= 0 and s = 0 for an equality; the objective
// maximised is sigma * c.
struct BasisSystem {
    int m = 0;
    int n = 0;
    Matrix A; // m x (n + m): the variables, then the slacks
    Vector rhs;
    Vector price;
    std::vector<int> side;
    std::vector<bool> equality;
    int sigma = 1;

    Vector column(int q) const;
    // Slacks of equalities are no variables: they stay 0.
    bool isVariable(int q) const { return q < n || !equality[q - n]; }
};

BasisSystem SystemOf(const RationalProblem& d);

// The system column of a tableau row's label: +j is zj, -i the slack of row
// i, 0 the row's own equality slack (a slack that left never returns).
int ColumnOfLabel(int label, int row, int n);

} // namespace pivora
