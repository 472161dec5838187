/*
 * Scales the rows and then the columns of a problem by powers of two, so that the largest
 * coefficient of each non-zero column ends in [1, 2). Column exponents depend on the rows being
 * scaled first. The span function follows the same two steps on exponents alone, giving the spread
 * that scaling leaves.
 */
#include "solver/proof/power_of_two_scaling.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace pivora {
namespace {

// The power of two that brings `largest` into [1, 2); 0 for a zero.
int ExponentToOne(Extended largest)
{
    // For 12, ilogb gives 3 and the result is -3: 12 / 8 = 1.5.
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
        // Column n, the right-hand side, moves with its row though it has no say in the exponent.
        for (int j = 0; j <= n; ++j) {
            scaled[i][j] = std::ldexp(P[i][j], e);
        }
    }
    const Problem result(scaled, m, n);
    for (int j = 0; j < n; ++j) {
        const int e = ColumnExponent(result, j);
        // Row m, the objective, takes the column's factor too, but no row factor.
        for (int i = 0; i <= m; ++i) {
            scaled[i][j] = std::ldexp(scaled[i][j], e);
        }
    }
    return result;
}

// On the exponents alone, without scaling a copy of P: scaling by 2^k adds k
// to an exponent, and the largest coefficient has the largest exponent.
int ScaledExponentSpan(const Problem& P)
{
    const int m = P.m();
    const int n = P.n();
    constexpr int None = INT_MIN;
    int exponent[MaxConstraints][MaxVariables];
    int columnLargest[MaxVariables];
    std::fill_n(columnLargest, n, None);
    for (int i = 0; i < m; ++i) {
        int rowLargest = None;
        for (int j = 0; j < n; ++j) {
            exponent[i][j] = P[i][j] == 0 ? None : std::ilogb(P[i][j]);
            rowLargest = std::max(rowLargest, exponent[i][j]);
        }
        for (int j = 0; j < n; ++j) {
            // Subtracting from None could overflow and would make a zero look like an entry.
            if (exponent[i][j] != None) {
                exponent[i][j] -= rowLargest;
                columnLargest[j] = std::max(columnLargest[j], exponent[i][j]);
            }
        }
    }
    int lowest = INT_MAX;
    int highest = INT_MIN;
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < n; ++j) {
            if (exponent[i][j] != None) {
                const int scaled = exponent[i][j] - columnLargest[j];
                lowest = std::min(lowest, scaled);
                highest = std::max(highest, scaled);
            }
        }
    }
    // Without non-zero coefficients lowest stays above highest, and subtracting them would
    // overflow.
    return lowest < highest ? highest - lowest : 0;
}

} // namespace pivora
