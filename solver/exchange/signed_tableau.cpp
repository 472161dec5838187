/*
 * Answers sign and ratio queries from the Extended entries with no tolerance, so even a tiny
 * rounding leftover counts as non-zero.
 */
#include "solver/exchange/signed_tableau.h"

#include <cmath>

#include "solver/floating_point.h"

namespace pivora {
namespace {

Extended RatioOf(const Tableau& t, int i, int s)
{
    const Extended quotient = t.T[i][t.n] / t.T[i][s];
    ThrowOnArithmeticFault(quotient);
    return std::fabs(quotient);
}

} // namespace

int ExtendedSign(const Tableau& t, int i, int j)
{
    const Extended v = t.T[i][j];
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

int CompareExtendedRatios(const Tableau& t, int a, int b, int s)
{
    const Extended ratioA = RatioOf(t, a, s);
    const Extended ratioB = RatioOf(t, b, s);
    // Constants 6 and 4 over entries -3 and -2 both give ratio 2, so the result is 0, a tie.
    return ratioA < ratioB ? -1 : ratioB < ratioA ? 1 : 0;
}

} // namespace pivora
