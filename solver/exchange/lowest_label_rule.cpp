/*
 * Selects columns and rows by signs, ratio comparisons and labels alone, so the number type stays
 * behind SignedTableau. Labels move with each exchange, so position says nothing about their order
 * and every scan runs to the end.
 */
#include "solver/exchange/lowest_label_rule.h"

namespace pivora {
namespace {

// Row i replaces the best so far when its ratio is smaller, or equal with a
// lower row label.
bool Precedes(const SignedTableau& view, int i, int best, int s)
{
    if (best < 0) {
        return true;
    }
    const int order = view.CompareRatios(i, best, s);
    const Tableau& t = view.tableau();
    return order < 0 || (order == 0 && t.RowLabel(i) < t.RowLabel(best));
}

} // namespace

int LowestLabelPositiveColumn(const SignedTableau& view, int row)
{
    const Tableau& t = view.tableau();
    int s = -1;
    for (int j = 0; j < t.n; ++j) {
        if (t.IsEligible(j) && view.Sign(row, j) > 0 && (s < 0 || t.ColumnLabel(j) < t.ColumnLabel(s))) {
            s = j;
        }
    }
    return s;
}

int LowestLabelRatioRow(const SignedTableau& view, int s)
{
    int best = -1;
    const Tableau& t = view.tableau();
    for (int i = 0; i < t.m; ++i) {
        if (view.Sign(i, s) < 0 && Precedes(view, i, best, s)) {
            best = i;
        }
    }
    return best;
}

int FeasibilityKeepingRow(const SignedTableau& view, int r, int s)
{
    // Starting from r means a row is always returned; entry (r, s) must not be 0. If row r has
    // constant -6 and entry 2 (ratio 3), a feasible row with 4 and -2 (ratio 2) wins, and row r
    // rises only to -2.
    int best = r;
    const Tableau& t = view.tableau();
    for (int i = 0; i < t.m; ++i) {
        const bool feasibleAndLimiting = i != r && view.Sign(i, t.n) >= 0 && view.Sign(i, s) < 0;
        if (feasibleAndLimiting && Precedes(view, i, best, s)) {
            best = i;
        }
    }
    return best;
}

} // namespace pivora
