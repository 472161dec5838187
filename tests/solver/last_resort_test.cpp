// Problems on which the largest-coefficient rule's outcome fails its check
// and its bases prove nothing, so the last resort answers: coefficients
// spread over binary orders (+-(1 + k/16) 2^e, e in -20..20) and over decimal
// ones (magnitudes 1e-160..1e160). The outcome must be the true one, and an
// optimum the exact one rounded: every value the proof decides is the
// correctly rounded exact value of its basis.
#include <cmath>
#include <cstdint>
#include <random>

#include "tests/solver/exact_lp.h"
#include "tests/solver/random_programs.h"

namespace pivora::testing {
namespace {

int OutcomeOf(const ExactResult& exact)
{
    return exact.outcome == ExactOutcome::Infeasible ? 0 : exact.outcome == ExactOutcome::Unbounded ? -1 : 1;
}

TEST(LastResort, GivesTheTrueOutcomeOfBadlyScaledProblems)
{
    for (const OrderSpread& spread : OrderSpreads) {
        std::mt19937_64 rng(20261216);
        int lastResorts = 0;
        for (int trial = 0; trial < 60; ++trial) {
            const LinearProgram lp = DrawOverOrders(rng, spread, 3 + trial % 6);
            SCOPED_TRACE(::testing::Message() << spread.name << ", trial " << trial);
            const auto run = Solve(lp);
            const ExactResult exact = SolveExactly(lp);
            EXPECT_EQ(std::min(run->NSol, 1), OutcomeOf(exact));
            if (!run->trace.outcomeReplaced || run->NSol < 1 || exact.outcome != ExactOutcome::Optimal) {
                continue;
            }
            ++lastResorts;
            // The optimum of the first basis, which is optimal: the exact
            // optimum, rounded once (or at most an ulp away where the proof
            // could only bound it).
            const mpq_class error = abs(ExactValue(run->S[0][0]) - exact.optimum);
            EXPECT_LE(error, ExactValue(0x1p-63L) * abs(exact.optimum)) << Text(run->S[0][0]);
        }
        EXPECT_GT(lastResorts, 0) << spread.name << ": no optimum came from the last resort";
    }
}

// At 14 x 14 with magnitudes 1e-160..1e160 the stable method's Extended
// outcome is refuted on most of these problems; the stable method in higher
// precision answers most of them, and the exact method what that leaves.
// Their outcomes must be the true ones too.
TEST(LastResort, HigherPrecisionAndTheExactMethodGiveTheTrueOutcome)
{
    std::mt19937_64 rng(20261216);
    int higherPrecision = 0;
    for (int trial = 0; trial < 20; ++trial) {
        const LinearProgram lp = DrawOverOrders(rng, OrderSpreads[1], 14);
        SCOPED_TRACE(::testing::Message() << "trial " << trial);
        const auto run = Solve(lp);
        const ExactResult exact = SolveExactly(lp);
        EXPECT_EQ(std::min(run->NSol, 1), OutcomeOf(exact));
        const EndingStep step = run->trace.endedBy;
        if (step != EndingStep::HigherPrecision && step != EndingStep::Exact) {
            continue;
        }
        higherPrecision += step == EndingStep::HigherPrecision;
        if (run->NSol >= 1 && exact.outcome == ExactOutcome::Optimal) {
            const mpq_class error = abs(ExactValue(run->S[0][0]) - exact.optimum);
            EXPECT_LE(error, ExactValue(0x1p-63L) * abs(exact.optimum)) << Text(run->S[0][0]);
        }
    }
    EXPECT_GT(higherPrecision, 0) << "no outcome came from the stable method in higher precision";
}

} // namespace
} // namespace pivora::testing
