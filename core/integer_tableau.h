// The tableau of the exchange method in exact arithmetic, for the views that
// show fractions and for the exact proofs of small subsystems: every entry an
// integer numerator over one common denominator, each row scaled to whole
// numbers. An exchange step then divides exactly by the old denominator
// (every numerator is a determinant of the scaled problem, the denominator
// the basis's), so no fraction is reduced until one is shown: reducing each
// entry after each step cost five to ten times as much.
#pragma once

#include "solver/outcome.h"
#include "solver/rational/rational_problem.h"

#include <gmpxx.h>

#include <chrono>
#include <vector>

namespace pivora {

// Variables by number, as the tableau's labels name them but never 0: +j for
// xj, -i for the slack of constraint i, an equality's included.
class IntegerTableau {
public:
    // The tableau as the run sets it up: row i the slack of constraint i,
    // column j the variable x(j+1), the objective in maximising form last.
    explicit IntegerTableau(const RationalProblem& d);

    int m() const { return int(rowVariable_.size()); }
    int n() const { return int(columnVariable_.size()); }
    int RowVariable(int i) const { return rowVariable_[size_t(i)]; }
    int ColumnVariable(int j) const { return columnVariable_[size_t(j)]; }
    // The row or column of a variable; -1 where it has none.
    int RowOf(int variable) const;
    int ColumnOf(int variable) const;

    // Entry (i, j), the objective row m and the constant column n included.
    mpq_class Value(int i, int j) const;
    int Sign(int i, int j) const { return sgn(N_[size_t(i)][size_t(j)]); }
    // Value(i, j) is Numerator(i, j) / Denominator() * Scale of column j's
    // variable / Scale of row i's (the constant column and the objective
    // row's own scales included).
    const mpz_class& Numerator(int i, int j) const { return N_[size_t(i)][size_t(j)]; }
    const mpz_class& Denominator() const { return D_; }
    const mpz_class& RowScale(int i) const { return rowScale_[size_t(i)]; }
    const mpz_class& ColumnScale(int j) const { return columnScale_[size_t(j)]; }

    // The exchange step at (r, s); false, and nothing changed, where the
    // entry there is 0.
    bool Pivot(int r, int s);
    // Exchange steps until exactly `basic` are the basic variables, each
    // entering on the lowest row whose variable is not among them; false
    // where no row can take one (the basis is singular) or past `deadline`.
    bool MoveToBasis(const std::vector<int>& basic,
                     std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());
    // Orders rows and columns by the variables given (as many as there are).
    void Arrange(const std::vector<int>& rowVariables, const std::vector<int>& columnVariables);

    // Removing a row or a column leaves every other entry what it was: an
    // entry depends on its own row, its own column and the pivots alone.
    void DropRow(int i);
    void DropColumn(int j);

private:
    std::vector<std::vector<mpz_class>> N_; // (m + 1) x (n + 1)
    mpz_class D_ = 1;
    std::vector<int> rowVariable_;
    std::vector<int> columnVariable_;
    std::vector<mpz_class> rowScale_;    // m + 1: the objective's last
    std::vector<mpz_class> columnScale_; // n + 1: the constants' (1) last
};

// The variables of a basis by number: a row labelled 0 holds its own
// equality's slack, a column labelled 0 the slack `equalityOfColumn` names.
std::vector<int> BasicVariables(const BasisLabels& basis, int m);
std::vector<int> NonBasicVariables(const BasisLabels& basis, const int* equalityOfColumn, int n);

// Exchange steps to a basis the run recorded, then its rows and columns in
// the run's order; false where the basis is singular for t's numbers or past
// `deadline`.
bool MoveToRecordedBasis(IntegerTableau& t, const BasisLabels& basis, const int* equalityOfColumn,
                         std::chrono::steady_clock::time_point deadline);

} // namespace pivora
