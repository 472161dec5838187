/*
 * Runs the stable method directly on the shared Extended tableau, keeping no second copy of its
 * entries; the column choice uses only the view, so it serves wider numbers too.
 */
#include "solver/exchange/stable_tableau.h"

#include <cmath>

#include "solver/exchange/pivot.h"
#include "solver/exchange/signed_tableau.h"

namespace pivora {

int LargestMagnitudeColumn(const StableTableau& numbers, int r)
{
    const Tableau& t = numbers.t;
    int s = -1;
    for (int j = 0; j < t.n; ++j) {
        // Testing s < 0 first keeps -1 from being compared as a column. Entries 2, -5, 5, all
        // eligible, give column 1.
        if (t.IsEligible(j) && numbers.Sign(r, j) != 0 && (s < 0 || numbers.CompareMagnitudes(r, j, s) > 0)) {
            s = j;
        }
    }
    return s;
}

int ExtendedStableTableau::Sign(int i, int j) const
{
    return ExtendedSign(t, i, j);
}

long ExtendedStableTableau::Exponent(int i, int j) const
{
    // ilogb counts from 2^e <= |x|, one lower than the view's exponent: 8 gives 3, returned as 4.
    return std::ilogb(t.T[i][j]) + 1L;
}

int ExtendedStableTableau::CompareRatios(int a, int b, int s) const
{
    return CompareExtendedRatios(t, a, b, s);
}

int ExtendedStableTableau::CompareMagnitudes(int i, int a, int b) const
{
    const Extended x = std::fabs(t.T[i][a]);
    const Extended y = std::fabs(t.T[i][b]);
    return x < y ? -1 : y < x ? 1 : 0;
}

void ExtendedStableTableau::Pivot(int r, int s)
{
    StablePivot(t, r, s);
}

void ExtendedStableTableau::RoundInto(Tableau& rounded) const
{
    // The policy passes this very tableau, whose entries are already Extended.
    if (&rounded == &t) {
        return;
    }
    for (int i = 0; i <= t.m; ++i) {
        for (int j = 0; j <= t.n; ++j) {
            rounded.T[i][j] = t.T[i][j];
        }
    }
}

} // namespace pivora
