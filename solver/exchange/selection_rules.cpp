#include "solver/exchange/selection_rules.h"

#include <cmath>

#include "solver/floating_point.h"

namespace pivora {

int LowestEqualityRow(const Tableau& t)
{
    for (int i = 0; i < t.m; ++i) {
        if (t.RowLabel(i) == 0) {
            return i;
        }
    }
    return -1;
}

int LowestNonZeroColumn(const Tableau& t, int r)
{
    for (int j = 0; j < t.n; ++j) {
        if (t.IsEligible(j) && t.T[r][j] != 0) {
            return j;
        }
    }
    return -1;
}

int LowestInfeasibleRow(const Tableau& t)
{
    for (int i = 0; i < t.m; ++i) {
        if (t.T[i][t.n] < 0) {
            return i;
        }
    }
    return -1;
}

int LowestRaisingColumn(const Tableau& t, int r)
{
    for (int j = 0; j < t.n; ++j) {
        if (t.IsEligible(j) && t.T[r][j] > 0) {
            return j;
        }
    }
    return -1;
}

int LargestObjectiveColumn(const Tableau& t)
{
    Extended largest = 0;
    int s = -1;
    for (int j = 0; j < t.n; ++j) {
        if (t.IsEligible(j) && t.T[t.m][j] > largest) {
            largest = t.T[t.m][j];
            s = j;
        }
    }
    return s;
}

int RatioTestRow(const Tableau& t, int s)
{
    Extended smallest = NoLimitingRow;
    int r = -1;
    for (int i = 0; i < t.m; ++i) {
        if (t.T[i][s] < 0) {
            // The quotient is rounded first, then made positive.
            const Extended quotient = t.T[i][t.n] / t.T[i][s];
            ThrowOnArithmeticFault(quotient);
            const Extended ratio = std::fabs(quotient);
            if (ratio < smallest) {
                smallest = ratio;
                r = i;
            }
        }
    }
    return r;
}

} // namespace pivora
