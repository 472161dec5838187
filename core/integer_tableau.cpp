/*
 * Carries out the exchange method on whole numbers: the constructor scales each row of the problem
 * to integers, Pivot exchanges one row variable with one column variable, and Value turns an entry
 * back into a fraction. Entries, variable labels and scales are parallel arrays, so whatever moves
 * or removes a row or column must do it in all of them. MoveToRecordedBasis combines the parts: it
 * turns recorded labels into variable numbers, pivots to that basis, then sorts rows and columns
 * into the recorded order.
 */
#include "core/integer_tableau.h"

#include <algorithm>
#include <utility>

namespace pivora {
namespace {

// The least common multiple of the denominators of a row's entries.
mpz_class WholeScale(const Vector& row)
{
    // Starting from 1 leaves a row of whole numbers unscaled; 1/2 and 2/3 give 6.
    mpz_class scale = 1;
    for (const mpq_class& v : row)
        mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), v.get_den_mpz_t());
    return scale;
}

std::vector<mpz_class> Scaled(const Vector& row, const mpz_class& scale)
{
    std::vector<mpz_class> whole;
    for (const mpq_class& v : row) {
        // The scale must be a multiple of each denominator, or this integer division would
        // truncate. With scale 6, 2/3 becomes 2 * (6 / 3) = 4.
        whole.push_back(v.get_num() * (scale / v.get_den()));
    }
    return whole;
}

} // namespace

// A ">=" row is copied as it stands with its right-hand side negated; "<="
// and "=" rows are negated with the right-hand side kept; the objective is
// written to be maximised.
IntegerTableau::IntegerTableau(const RationalProblem& d)
{
    for (int i = 0; i <= d.m; ++i) {
        Vector row;
        if (i < d.m) {
            // Either sign makes the row equal to the constraint's slack, which is not negative
            // where an inequality holds: 2 x1 <= 6 becomes -2 x1 + 6, and x1 >= 1 becomes x1 - 1.
            const int t = d.relation[size_t(i)] > 0 ? 1 : -1;
            for (const mpq_class& a : d.a[size_t(i)])
                row.push_back(t * a);
            row.push_back(-t * d.b[size_t(i)]);
            rowVariable_.push_back(-(i + 1));
        } else {
            const int sigma = d.maximize ? 1 : -1;
            for (const mpq_class& c : d.c)
                row.push_back(sigma * c);
            row.push_back(sigma * d.constant);
        }
        // The constant is already in the row here, so the scale clears its denominator as well.
        rowScale_.push_back(WholeScale(row));
        N_.push_back(Scaled(row, rowScale_.back()));
    }
    for (int j = 0; j < d.n; ++j)
        columnVariable_.push_back(j + 1);
    // Columns start unscaled, the constant column included; other scales reach them only through
    // the swap in Pivot.
    columnScale_.assign(size_t(d.n + 1), 1);
}

int IntegerTableau::RowOf(int variable) const
{
    // The objective row has no label, so it is never found here.
    const auto at = std::find(rowVariable_.begin(), rowVariable_.end(), variable);
    return at == rowVariable_.end() ? -1 : int(at - rowVariable_.begin());
}

int IntegerTableau::ColumnOf(int variable) const
{
    const auto at = std::find(columnVariable_.begin(), columnVariable_.end(), variable);
    return at == columnVariable_.end() ? -1 : int(at - columnVariable_.begin());
}

mpq_class IntegerTableau::Value(int i, int j) const
{
    // The row's scale was multiplied in, so it is divided out; a column's scale works the other
    // way. GMP does not reduce a fraction built from two integers, yet its arithmetic and
    // comparisons expect the reduced form.
    mpq_class v(Numerator(i, j) * columnScale_[size_t(j)], D_ * rowScale_[size_t(i)]);
    v.canonicalize();
    return v;
}

// With p = N[r][s] the new denominator: the pivot row -N[r][j], the pivot
// column N[i][s], the pivot D, every other entry
// (N[i][j] p - N[i][s] N[r][j]) / D, exactly.
bool IntegerTableau::Pivot(int r, int s)
{
    // A copy, since the pivot entry is overwritten with the old D_ before D_ takes this value.
    const mpz_class p = N_[size_t(r)][size_t(s)];
    if (p == 0)
        return false;
    const int rows = m() + 1;
    const int columns = n() + 1;
    mpz_class product;
    for (int i = 0; i < rows; ++i) {
        if (i == r)
            continue;
        std::vector<mpz_class>& row = N_[size_t(i)];
        // A reference is enough: column s is skipped below, so the factor stays unchanged
        // throughout the row, as the pivot column should.
        const mpz_class& factor = row[size_t(s)];
        for (int j = 0; j < columns; ++j) {
            if (j == s)
                continue;
            mpz_class& entry = row[size_t(j)];
            // Even with a zero factor the entry must be multiplied by p and divided by D_, to
            // stand over the new denominator. With D_ = 1, pivot row (2, 1) and this row (3, 4),
            // pivoting on the 2 gives 4 * 2 - 3 * 1 = 5, read as 5/2.
            entry *= p;
            if (factor != 0) {
                mpz_mul(product.get_mpz_t(), factor.get_mpz_t(), N_[size_t(r)][size_t(j)].get_mpz_t());
                entry -= product;
            }
            // mpz_divexact gives a correct result only when the division leaves no remainder,
            // which holds while entries change through exchange steps alone.
            mpz_divexact(entry.get_mpz_t(), entry.get_mpz_t(), D_.get_mpz_t());
        }
    }
    // The pivot row changes last because the loop above needs its old entries.
    std::vector<mpz_class>& pivotRow = N_[size_t(r)];
    for (int j = 0; j < columns; ++j)
        pivotRow[size_t(j)] = -pivotRow[size_t(j)];
    pivotRow[size_t(s)] = D_;
    D_ = p;
    // The denominator is kept positive, negating all entries with it, so that Sign can read an
    // entry's sign from its numerator alone.
    if (D_ < 0) {
        D_ = -D_;
        for (std::vector<mpz_class>& row : N_)
            for (mpz_class& entry : row)
                entry = -entry;
    }
    // A scale belongs to its variable and moves with it between row and column.
    std::swap(rowVariable_[size_t(r)], columnVariable_[size_t(s)]);
    std::swap(rowScale_[size_t(r)], columnScale_[size_t(s)]);
    return true;
}

bool IntegerTableau::MoveToBasis(const std::vector<int>& basic, std::chrono::steady_clock::time_point deadline)
{
    const auto inBasis = [&](int variable) { return std::find(basic.begin(), basic.end(), variable) != basic.end(); };
    // Each step brings in a wanted variable and drops an unwanted one, so no step undoes an
    // earlier one. The deadline is checked between steps only, and on failure the steps already
    // made remain.
    for (const int variable : basic) {
        if (RowOf(variable) >= 0)
            continue;
        const int s = ColumnOf(variable);
        if (s < 0 || std::chrono::steady_clock::now() > deadline)
            return false;
        int r = 0;
        while (r < m() && (inBasis(RowVariable(r)) || Sign(r, s) == 0))
            ++r;
        if (r == m())
            return false;
        Pivot(r, s);
    }
    return true;
}

void IntegerTableau::Arrange(const std::vector<int>& rowVariables, const std::vector<int>& columnVariables)
{
    // Each position is settled by one swap: rows (-1, 3, -2) wanted as (3, -2, -1) pass through
    // (3, -1, -2). Variables not found are skipped, and the bound m() keeps the objective row
    // last, as n() does the constant column.
    for (int i = 0; i < int(rowVariables.size()) && i < m(); ++i) {
        const int from = RowOf(rowVariables[size_t(i)]);
        if (from < 0 || from == i)
            continue;
        std::swap(N_[size_t(i)], N_[size_t(from)]);
        std::swap(rowVariable_[size_t(i)], rowVariable_[size_t(from)]);
        std::swap(rowScale_[size_t(i)], rowScale_[size_t(from)]);
    }
    for (int j = 0; j < int(columnVariables.size()) && j < n(); ++j) {
        const int from = ColumnOf(columnVariables[size_t(j)]);
        if (from < 0 || from == j)
            continue;
        for (std::vector<mpz_class>& row : N_)
            std::swap(row[size_t(j)], row[size_t(from)]);
        std::swap(columnVariable_[size_t(j)], columnVariable_[size_t(from)]);
        std::swap(columnScale_[size_t(j)], columnScale_[size_t(from)]);
    }
}

// The index must be below m(): the objective row has no label to erase. The rows after it move up
// by one.
void IntegerTableau::DropRow(int i)
{
    N_.erase(N_.begin() + i);
    rowVariable_.erase(rowVariable_.begin() + i);
    rowScale_.erase(rowScale_.begin() + i);
}

void IntegerTableau::DropColumn(int j)
{
    for (std::vector<mpz_class>& row : N_)
        row.erase(row.begin() + j);
    columnVariable_.erase(columnVariable_.begin() + j);
    columnScale_.erase(columnScale_.begin() + j);
}

std::vector<int> BasicVariables(const BasisLabels& basis, int m)
{
    std::vector<int> basic;
    for (int i = 0; i < m; ++i)
        basic.push_back(basis.rowLabel[i] != 0 ? basis.rowLabel[i] : -(i + 1));
    return basic;
}

std::vector<int> NonBasicVariables(const BasisLabels& basis, const int* equalityOfColumn, int n)
{
    std::vector<int> nonBasic;
    // equalityOfColumn holds a positive constraint number, negated to name its slack: 2 becomes
    // -2.
    for (int j = 0; j < n; ++j)
        nonBasic.push_back(basis.columnLabel[j] != 0 ? basis.columnLabel[j] : -equalityOfColumn[j]);
    return nonBasic;
}

bool MoveToRecordedBasis(IntegerTableau& t, const BasisLabels& basis, const int* equalityOfColumn,
                         std::chrono::steady_clock::time_point deadline)
{
    // The pivoting must come first, as Arrange finds a variable among the rows only once it is
    // basic. On failure t may be left at a basis in between.
    const std::vector<int> basic = BasicVariables(basis, t.m());
    if (!t.MoveToBasis(basic, deadline))
        return false;
    t.Arrange(basic, NonBasicVariables(basis, equalityOfColumn, t.n()));
    return true;
}

} // namespace pivora
