// The tableau of one optimal basis over the columns the optimal face lets
// move, in exact rationals: B^-1 [A_free | b]. Every column outside it is held
// at 0 on the face (its reduced cost is negative, or it is an equality's
// slack). Columns are counted 0..columns()-1 here; column(k) is the system's.
//
// Its rows are ordered lexicographically as if the right-hand side were
// perturbed by the reference basis R (b + R (e, e^2, ..)): row i's key is
// its constant followed by its entries in R's columns (B^-1 R). Against this
// order the ratio test has no ties, every basis it reaches is a vertex of the
// perturbed face with one basis only, and the bases reached from the
// reference by its exchanges are connected, a vertex of the face having at
// least one of them: a search over them finds every vertex, while a
// degenerate vertex is not visited through all its bases.
#pragma once

#include "solver/optimal_face/optimal_face.h"
#include "solver/rational/basis_system.h"

#include <bitset>
#include <vector>

namespace pivora {

// A basis as the set of its system columns.
using BasisKey = std::bitset<MaxVariables + MaxConstraints>;

class FaceTableau {
public:
    // `basic` (system columns, one per row) must be among `columns` (in
    // ascending order) and `inverse` its basis matrix's inverse. The basis
    // is its own reference.
    FaceTableau(const BasisSystem& s, std::vector<int> columns, const std::vector<int>& basic, const Matrix& inverse);

    int rows() const { return int(T_.size()); }
    int columns() const { return int(column_.size()); }
    int column(int k) const { return column_[k]; }
    int basic(int row) const { return basic_[row]; }
    bool isBasic(int k) const { return isBasic_[k]; }
    const mpq_class& entry(int row, int k) const { return T_[row][k]; }
    BasisKey key() const;

    // The current basis becomes the reference of the order.
    void takeAsReference();

    // The row that leaves when column k enters: the least ratio in the
    // order, among rows with a positive entry; -1 where no row limits k.
    int leavingRow(int k) const;

    void pivot(int row, int k);

    // The basic solution, and the direction in which column k grows from
    // it (the basic columns moving along), both in the records' layout.
    FacePoint point(int n, int m) const;
    FacePoint direction(int k, int n, int m) const;

private:
    // Whether row i's ratio for column k comes before row j's.
    bool before(int i, int j, int k) const;

    std::vector<int> column_;
    Matrix T_; // rows x (columns + 1): the entries, then the constant
    std::vector<int> basic_;
    std::vector<bool> isBasic_;
    std::vector<int> reference_;
};

} // namespace pivora
