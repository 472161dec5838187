#include "solver/proof/power_of_two_scaling.h"

#include <cmath>

namespace pivora {
namespace {

// The power of two that brings `largest` into [1, 2); 0 for a zero.
int ExponentToOne(Extended largest)
{
    return largest == 0 ? 0 : -std::ilogb(largest);
}

int RowExponent(const TProblem& P, int i, int n)
{
    Extended largest = 0;
    for (int j = 0; j < n; ++j) {
        largest = std::fmax(largest, std::fabs(P[i][j]));
    }
    return ExponentToOne(largest);
}

int ColumnExponent(const TProblem& P, int j, int m)
{
    Extended largest = 0;
    for (int i = 0; i < m; ++i) {
        largest = std::fmax(largest, std::fabs(P[i][j]));
    }
    return ExponentToOne(largest);
}

} // namespace

void ScaleByPowersOfTwo(const TProblem& P, int m, int n, TProblem& scaled)
{
    scaled = P;
    for (int i = 0; i < m; ++i) {
        const int e = RowExponent(P, i, n);
        for (int j = 0; j <= n; ++j) {
            scaled[i][j] = std::ldexp(P[i][j], e);
        }
    }
    for (int j = 0; j < n; ++j) {
        const int e = ColumnExponent(scaled, j, m);
        for (int i = 0; i <= m; ++i) {
            scaled[i][j] = std::ldexp(scaled[i][j], e);
        }
    }
}

} // namespace pivora
