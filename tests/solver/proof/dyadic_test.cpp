// Exact sums of products against rational arithmetic: terms far above and
// below the lowest bit kept, carries and borrows across limbs, sums that
// change sign or cancel to 0.
#include <cmath>
#include <random>

#include <gmpxx.h>
#include <gtest/gtest.h>

#include "solver/proof/dyadic.h"
#include "tests/solver/exact_lp.h"

namespace pivora::testing {
namespace {

mpq_class Scaled(const mpq_class& q, long shift)
{
    mpq_class r = q;
    if (shift >= 0) {
        mpq_mul_2exp(r.get_mpq_t(), r.get_mpq_t(), shift);
    } else {
        mpq_div_2exp(r.get_mpq_t(), r.get_mpq_t(), -shift);
    }
    return r;
}

// The approximation is the value truncated to 64 bits, the bound at least
// the magnitude and less than 2^-62 above it.
void ExpectReadsOf(const Dyadic& d, const mpq_class& exact)
{
    ASSERT_EQ(d.Rational(), exact);
    EXPECT_EQ(d.Sign(), sgn(exact));
    const mpq_class approximation = ExactValue(d.Approximation());
    EXPECT_LE(abs(approximation), abs(exact));
    EXPECT_LE(abs(exact - approximation), abs(exact) * ExactValue(0x1p-63L));
    const mpq_class bound = ExactValue(d.MagnitudeBound());
    EXPECT_GE(bound, abs(exact));
    EXPECT_LE(bound, abs(exact) * (1 + ExactValue(0x1p-62L)));
}

struct Step {
    Extended a;
    Extended b;
    long shift;
};

TEST(Dyadic, SumsProductsExactly)
{
    const Extended odd = 0x1.fffffffffffffffep0L; // 64 bits set
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"carry through a run of full limbs", {{odd, odd, 500}, {odd, odd, 0}, {odd, odd, 200}, {1, 1, 0}}},
        {"carry out of the top limb", {{odd, odd, 0}, {odd, 1, 0}}},
        {"borrow through a run of zero limbs", {{1, 1, 700}, {-1, 1, 0}}},
        {"term above the top limb", {{3, 5, 0}, {7, 11, 4000}}},
        {"opposite term as large as the sum", {{odd, odd, 0}, {-odd, odd, 0}, {-1, 1, 0}}},
        {"opposite term larger than the sum", {{1, 1, 100}, {-1, 1, 300}}},
        {"cancels to 0", {{odd, 3, -64}, {-odd, 3, -64}}},
        {"term below the lowest bit", {{1, 1, 300}, {odd, odd, -300}}},
        {"sign changes back and forth", {{1, 1, 0}, {-1, 1, 1}, {1, 1, 2}, {-1, 1, 130}, {1, 1, 131}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dyadic d;
        mpq_class exact = 0;
        for (const Step& s : c.steps) {
            d.AddProduct(s.a, s.b, s.shift);
            exact += Scaled(ExactValue(s.a) * ExactValue(s.b), s.shift);
            ExpectReadsOf(d, exact);
        }
        // Gathered: all at once, and after the first step alone.
        for (const std::size_t first : {std::size_t{0}, std::size_t{1}}) {
            Dyadic gathered;
            if (first == 1) {
                gathered.AddProduct(c.steps[0].a, c.steps[0].b, c.steps[0].shift);
            }
            ProductSum products;
            for (std::size_t k = first; k < c.steps.size(); ++k) {
                products.Add(c.steps[k].a, c.steps[k].b, c.steps[k].shift);
            }
            gathered.Add(products);
            ExpectReadsOf(gathered, exact);
        }
    }
}

// Residuals as the refinement builds them: products of numbers spread over
// hundreds of binary orders, added and mostly cancelled again.
TEST(Dyadic, SumsRandomProductsExactly)
{
    std::mt19937_64 rng(20261216);
    auto draw = [&]() -> Extended {
        const Extended significand = static_cast<Extended>(rng() | 1) * 0x1p-64L;
        return (rng() % 2 ? 1 : -1) * std::ldexp(significand, static_cast<int>(rng() % 2001) - 1000);
    };
    for (int trial = 0; trial < 200; ++trial) {
        Dyadic d;
        // The same products gathered in sums of 1 to 12.
        Dyadic gathered;
        ProductSum products;
        int inSum = 0;
        mpq_class exact = 0;
        for (int k = 0; k < 40; ++k) {
            const Extended a = draw();
            const Extended b = k % 4 == 3 ? -a : draw();
            const long shift = static_cast<long>(rng() % 201) - 100;
            d.AddProduct(a, b, shift);
            products.Add(a, b, shift);
            if (++inSum == static_cast<int>(rng() % 12) + 1 || k == 39) {
                gathered.Add(products);
                products = ProductSum();
                inSum = 0;
            }
            exact += Scaled(ExactValue(a) * ExactValue(b), shift);
        }
        SCOPED_TRACE(trial);
        ExpectReadsOf(d, exact);
        ExpectReadsOf(gathered, exact);
    }
}

} // namespace
} // namespace pivora::testing
