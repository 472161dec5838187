#include "solver/exchange/greatest_rise_rule.h"

#include <algorithm>
#include <limits>

namespace pivora {
namespace {

// How far a column lifts the row, in binary orders: log2 of the entry in the
// row times the length of the step, to within a few units; or without limit;
// or nothing at all.
struct Rise {
    enum class Kind { Nothing, Finite, Unlimited };

    Kind kind;
    long orders = 0;

    bool Exceeds(const Rise& other) const
    {
        if (kind != other.kind) {
            return kind > other.kind;
        }
        return kind == Kind::Finite && orders > other.orders;
    }
};

// log2 |T[i][n] / T[i][j]|, to within one unit either way.
long StepOrders(const StableTableau& wide, int i, int j)
{
    return wide.Exponent(i, wide.t.n) - wide.Exponent(i, j);
}

Rise RiseThrough(const StableTableau& wide, int row, int j)
{
    const Tableau& t = wide.t;
    const int n = t.n;
    bool limited = false;
    long step = std::numeric_limits<long>::max();
    if (row < t.m) {
        // The raised row itself stops the step at 0.
        limited = true;
        step = StepOrders(wide, row, j);
    }
    for (int i = 0; i < t.m; ++i) {
        if (i == row || wide.Sign(i, j) >= 0 || wide.Sign(i, n) < 0) {
            continue;
        }
        if (wide.Sign(i, n) == 0) {
            return {Rise::Kind::Nothing};
        }
        limited = true;
        step = std::min(step, StepOrders(wide, i, j));
    }
    if (!limited) {
        return {Rise::Kind::Unlimited};
    }
    return {Rise::Kind::Finite, step + wide.Exponent(row, j)};
}

} // namespace

int GreatestRiseColumn(const StableTableau& wide, int row)
{
    const Tableau& t = wide.t;
    int best = -1;
    Rise greatest{Rise::Kind::Nothing};
    for (int j = 0; j < t.n; ++j) {
        if (!t.IsEligible(j) || wide.Sign(row, j) <= 0) {
            continue;
        }
        const Rise rise = RiseThrough(wide, row, j);
        if (rise.kind == Rise::Kind::Nothing) {
            continue;
        }
        if (best < 0 || rise.Exceeds(greatest) || (!greatest.Exceeds(rise) && t.ColumnLabel(j) < t.ColumnLabel(best))) {
            best = j;
            greatest = rise;
        }
    }
    return best;
}

} // namespace pivora
