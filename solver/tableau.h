// The working matrix of one run of RunSimplex, in the form of the exchange
// method: row i (0..m-1) expresses its basic variable through the non-basic
// variables of columns 0..n-1 plus the constant in column n; row m is the
// objective in maximising form; row m+1 and column n+1 hold the labels.
#pragma once

#include "solver/outcome.h"
#include "solver/records.h"

namespace pivora {

// Sized for 50 constraints and 50 variables plus the objective and label
// rows and the constant and label columns.
inline constexpr int TableauSize = 52;

// A label names a variable: +j for xj, -i for the slack yi of constraint i,
// 0 for the slack of an equality. Labels are whole numbers kept as Extended
// and never take part in arithmetic; the exchange step only swaps them.
struct Tableau {
    int m = 0;
    int n = 0;
    Extended T[TableauSize][TableauSize];

    Extended& RowLabel(int i) { return T[i][n + 1]; }
    Extended RowLabel(int i) const { return T[i][n + 1]; }
    Extended& ColumnLabel(int j) { return T[m + 1][j]; }
    Extended ColumnLabel(int j) const { return T[m + 1][j]; }

    // The slack of an equality that has left the basis sits in a column
    // labelled 0 and never enters again.
    bool IsEligible(int j) const { return ColumnLabel(j) != 0; }

    // The labels as whole numbers.
    BasisLabels Labels() const
    {
        BasisLabels basis;
        for (int i = 0; i < m; ++i) {
            basis.rowLabel[i] = static_cast<int>(RowLabel(i));
        }
        for (int j = 0; j < n; ++j) {
            basis.columnLabel[j] = static_cast<int>(ColumnLabel(j));
        }
        return basis;
    }

    // An m x n tableau whose labels are those of `basis`; its entries are
    // left as they are.
    void Relabel(int rows, int columns, const BasisLabels& basis)
    {
        m = rows;
        n = columns;
        for (int i = 0; i < m; ++i) {
            RowLabel(i) = basis.rowLabel[i];
        }
        for (int j = 0; j < n; ++j) {
            ColumnLabel(j) = basis.columnLabel[j];
        }
        T[m][n + 1] = 0;
        T[m + 1][n] = 0;
        T[m + 1][n + 1] = 0;
    }
};

} // namespace pivora
