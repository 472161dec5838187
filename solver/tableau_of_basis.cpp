/*
 * Rebuilds the tableau of a given basis from the problem, and measures a tableau's basic solution
 * against the problem. MoveToBasis starts from the set-up and, for each label wanted, asks
 * BasicRow whether it is already in, NonBasicColumn where it waits and LeavingRowToward which row
 * gives way. Equality slacks that have left share the label 0, so equalityOfColumn, written during
 * the move, tells them apart. BasicValuesMeetProblem uses none of this, just the row labels and
 * the constant column.
 */
#include "solver/tableau_of_basis.h"

#include <cmath>

#include "solver/floating_point.h"
#include "solver/set_up.h"

namespace pivora {
namespace {

bool BasicIn(const BasisLabels& basis, int m, int label)
{
    for (int i = 0; i < m; ++i) {
        if (basis.rowLabel[i] == label) {
            return true;
        }
    }
    return false;
}

// The row through which the variable of column s enters on the way to
// `basis`: of the rows whose variable is not basic there, the one with the
// largest entry in column s; -1 if all of them are 0.
int LeavingRowToward(const Tableau& t, const BasisLabels& basis, int s)
{
    int r = -1;
    for (int k = 0; k < t.m; ++k) {
        // A zero entry cannot be a pivot; among equal magnitudes the lowest row wins.
        if (!BasicIn(basis, t.m, static_cast<int>(t.RowLabel(k))) && t.T[k][s] != 0 &&
            (r < 0 || std::fabs(t.T[k][s]) > std::fabs(t.T[r][s]))) {
            r = k;
        }
    }
    return r;
}

} // namespace

bool MoveToBasis(const Problem& P, const BasisLabels& basis, ExchangeStepOn exchange, Tableau& t, int* equalityOfColumn)
{
    SetUp(t, P);
    for (int j = 0; j < t.n; ++j) {
        equalityOfColumn[j] = 0;
    }
    // With its own label, such a slack is found by BasicRow and passed over by LeavingRowToward,
    // so it keeps its row.
    for (int i = 0; i < t.m; ++i) {
        if (P.IsEquality(i) && BasicIn(basis, t.m, -(i + 1))) {
            t.RowLabel(i) = -(i + 1);
        }
    }
    // One pass is enough: a variable of the basis, once basic, is never chosen to leave.
    for (int i = 0; i < t.m; ++i) {
        const int label = basis.rowLabel[i];
        // 0 names no single variable, and BasicRow would match it to whichever row is labelled 0
        // first.
        if (label == 0) {
            return false;
        }
        if (BasicRow(t, label) >= 0) {
            continue;
        }
        const int s = NonBasicColumn(t, equalityOfColumn, label);
        const int r = s < 0 ? -1 : LeavingRowToward(t, basis, s);
        if (r < 0) {
            return false;
        }
        // An equality's slack keeps its row's number once it has left.
        if (t.RowLabel(r) == 0) {
            equalityOfColumn[s] = r + 1;
        }
        // Comes after the test above because the exchange swaps the labels, and the 0 would be
        // gone from row r.
        exchange(t, r, s);
    }
    return true;
}

int BasicRow(const Tableau& t, int label)
{
    for (int i = 0; i < t.m; ++i) {
        if (static_cast<int>(t.RowLabel(i)) == label) {
            return i;
        }
    }
    return -1;
}

int NonBasicColumn(const Tableau& t, const int* equalityOfColumn, int label)
{
    for (int j = 0; j < t.n; ++j) {
        const int column = static_cast<int>(t.ColumnLabel(j));
        if (column == label && label != 0) {
            return j;
        }
        // For example, label -3 matches a column labelled 0 whose equalityOfColumn is 3.
        if (column == 0 && label < 0 && equalityOfColumn[j] == -label) {
            return j;
        }
    }
    return -1;
}

bool BasicValuesMeetProblem(const Problem& P, const Tableau& t, Extended tolerance)
{
    const FlagsScope quiet;
    const int m = t.m;
    const int n = t.n;
    Extended x[MaxVariables];
    Extended slack[MaxConstraints];
    for (int j = 0; j < n; ++j) {
        x[j] = 0;
    }
    for (int i = 0; i < m; ++i) {
        slack[i] = 0;
    }
    for (int i = 0; i < m; ++i) {
        const int label = static_cast<int>(t.RowLabel(i));
        // Labels count from 1: label 2 fills x[1], label -3 fills slack[2]. A row labelled 0 fills
        // nothing, so that equality must hold with slack 0.
        if (label > 0) {
            x[label - 1] = t.T[i][n];
        } else if (label < 0) {
            slack[-label - 1] = t.T[i][n];
        }
    }
    for (int i = 0; i < m; ++i) {
        Extended lhs = 0;
        // Magnitudes are summed so that cancellation cannot shrink the scale: right side 10, terms
        // 6 and 3 and slack 1 allow an error of 20 times the tolerance.
        Extended terms = std::fabs(P[i][n]) + std::fabs(slack[i]);
        for (int j = 0; j < n; ++j) {
            const Extended term = P[i][j] * x[j];
            lhs += term;
            terms += std::fabs(term);
        }
        // Written so that a NaN fails.
        if (!(std::fabs(P.Side(i) * (P[i][n] - lhs) - slack[i]) <= tolerance * terms)) {
            return false;
        }
    }
    return true;
}

} // namespace pivora
