#include "solver/lowest_label_rules.h"

#include <cmath>

#include "solver/fp_faults.h"

namespace pivora {
namespace {

struct LeavingCandidate {
    int row = -1;
    Extended ratio = 0;
    Extended label = 0;
};

// Keeps the smaller ratio, and on equal ratios the lower row label. Every
// ratio counts, however large: this rule must tell a limited column from an
// unbounded one.
void Consider(LeavingCandidate& best, const Tableau& t, int i, int s)
{
    const Extended quotient = t.T[i][t.n] / t.T[i][s];
    ThrowOnArithmeticFault(quotient);
    const Extended ratio = std::fabs(quotient);
    const Extended label = t.RowLabel(i);
    if (best.row < 0 || ratio < best.ratio || (ratio == best.ratio && label < best.label)) {
        best = {i, ratio, label};
    }
}

} // namespace

int LowestLabelPositiveColumn(const Tableau& t, int row)
{
    int s = -1;
    for (int j = 0; j < t.n; ++j) {
        if (t.IsEligible(j) && t.T[row][j] > 0 && (s < 0 || t.ColumnLabel(j) < t.ColumnLabel(s))) {
            s = j;
        }
    }
    return s;
}

int LowestLabelRatioRow(const Tableau& t, int s)
{
    LeavingCandidate best;
    for (int i = 0; i < t.m; ++i) {
        if (t.T[i][s] < 0) {
            Consider(best, t, i, s);
        }
    }
    return best.row;
}

int FeasibilityKeepingRow(const Tableau& t, int r, int s)
{
    LeavingCandidate best;
    Consider(best, t, r, s);
    for (int i = 0; i < t.m; ++i) {
        if (i != r && t.T[i][t.n] >= 0 && t.T[i][s] < 0) {
            Consider(best, t, i, s);
        }
    }
    return best.row;
}

} // namespace pivora
