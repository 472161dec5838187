/*
 * Checks RoundedToExtended on fractions, ties and zero by exact equality, so an error of one last
 * bit fails.
 */
#include "solver/proof/exact_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pivora {
namespace {

TEST(ExactValues, RoundedToTheNearestExtendedTiesToEven)
{
    // From 2^64 to 2^65 Extended values lie 2 apart, so odd integers there are ties.
    const mpz_class two64 = mpz_class(1) << 64;
    const long double ld64 = std::ldexp(1.0L, 64);
    struct Case {
        mpq_class q;
        // The last quotient may drop the +1: fractional parts 2/3 and 1/3 both round to 1/2, the
        // spacing there being 0.5.
        long double nearest;
    } cases[] = {
        {mpq_class(1, 3), 1.0L / 3.0L},
        {mpq_class(-2, 3), -2.0L / 3.0L},
        {mpq_class(1, 10), 0.1L},
        {mpq_class(two64 + 1), ld64},        // a tie: to the even 2^64
        {mpq_class(two64 + 3), ld64 + 4.0L}, // a tie: to the even 2^64 + 4
        {mpq_class(two64 + 1, 3), std::ldexp(1.0L, 64) / 3.0L},
        {mpq_class(0), 0.0L},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundedToExtended(c.q), c.nearest) << c.q.get_str();
}

} // namespace
} // namespace pivora
