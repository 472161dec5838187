/*
 * Rows are scaled first, by exponents taken from P; column exponents are then taken from the
 * row-scaled entries, so the two passes can't be swapped freely.
 */
#include "solver/proof/power_of_two_scaling.h"

#include <cmath>

namespace pivora {
namespace {

// The power of two that brings `largest` into [1, 2); 0 for a zero.
int ExponentToOne(Extended largest)
{
    // For example, 6 has ilogb 2, and 6 * 2^-2 = 1.5.
    return largest == 0 ? 0 : -std::ilogb(largest);
}

int RowExponent(const Problem& P, int i)
{
    Extended largest = 0;
    for (int j = 0; j < P.n(); ++j) {
        largest = std::fmax(largest, std::fabs(P[i][j]));
    }
    return ExponentToOne(largest);
}

int ColumnExponent(const Problem& P, int j)
{
    Extended largest = 0;
    for (int i = 0; i < P.m(); ++i) {
        largest = std::fmax(largest, std::fabs(P[i][j]));
    }
    return ExponentToOne(largest);
}

} // namespace

Problem ScaledByPowersOfTwo(const Problem& P, TProblem& scaled)
{
    const int m = P.m();
    const int n = P.n();
    scaled = P.Matrix();
    for (int i = 0; i < m; ++i) {
        const int e = RowExponent(P, i);
        for (int j = 0; j <= n; ++j) {
            scaled[i][j] = std::ldexp(P[i][j], e);
        }
    }
    const Problem result(scaled, m, n);
    for (int j = 0; j < n; ++j) {
        // After the row pass every coefficient is below 2, so e >= 0; the column holding a row's
        // largest has e = 0, which keeps that row scaled.
        const int e = ColumnExponent(result, j);
        for (int i = 0; i <= m; ++i) {
            scaled[i][j] = std::ldexp(scaled[i][j], e);
        }
    }
    return result;
}

} // namespace pivora
