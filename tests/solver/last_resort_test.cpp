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

namespace pivora::testing {
namespace {

struct Spread {
    const char* name;
    Extended (*draw)(std::mt19937_64&);
};

Extended Binary(std::mt19937_64& rng)
{
    const Extended sign = rng() % 2 ? 1 : -1;
    return sign * std::ldexp(1 + static_cast<Extended>(rng() % 16) / 16, static_cast<int>(rng() % 41) - 20);
}

Extended Decimal(std::mt19937_64& rng)
{
    const Extended sign = rng() % 2 ? 1 : -1;
    return sign * std::pow(10.0L, static_cast<Extended>(rng() % 320001) / 1000 - 160);
}

const Spread Spreads[] = {{"binary orders", Binary}, {"decimal orders 1e-160..1e160", Decimal}};

// size x size, half the entries 0, relations "<=", ">=", "=" in 5:3:2, Max.
LinearProgram Draw(std::mt19937_64& rng, const Spread& spread, int size)
{
    auto entry = [&]() -> Extended { return rng() % 2 ? spread.draw(rng) : 0; };
    LinearProgram lp;
    for (int i = 0; i < size; ++i) {
        Constraint row{{}, 0, 0};
        for (int j = 0; j < size; ++j) {
            row.a.push_back(entry());
        }
        const int r = static_cast<int>(rng() % 10);
        row.code = r < 5 ? Le : r < 8 ? Ge : Eq;
        row.b = entry();
        lp.rows.push_back(row);
    }
    for (int j = 0; j < size; ++j) {
        lp.c.push_back(entry());
    }
    return lp;
}

int OutcomeOf(const ExactResult& exact)
{
    return exact.outcome == ExactOutcome::Infeasible ? 0 : exact.outcome == ExactOutcome::Unbounded ? -1 : 1;
}

TEST(LastResort, GivesTheTrueOutcomeOfBadlyScaledProblems)
{
    for (const Spread& spread : Spreads) {
        std::mt19937_64 rng(20261216);
        int lastResorts = 0;
        for (int trial = 0; trial < 60; ++trial) {
            const LinearProgram lp = Draw(rng, spread, 3 + trial % 6);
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

// At 14 x 14 with magnitudes 1e-160..1e160 the stable method's outcome is
// refuted on most of these problems, and the exact method's numbers grow
// past its budget; the proven method, each step from a proof of its basis,
// answers most of them before the exact method runs. Its outcomes must be
// the true ones too.
TEST(LastResort, ProvenStepsGiveTheTrueOutcomeBeyondTheExactBudget)
{
    std::mt19937_64 rng(20261216);
    int provenSteps = 0;
    for (int trial = 0; trial < 20; ++trial) {
        const LinearProgram lp = Draw(rng, Spreads[1], 14);
        SCOPED_TRACE(::testing::Message() << "trial " << trial);
        const auto run = Solve(lp);
        const ExactResult exact = SolveExactly(lp);
        EXPECT_EQ(std::min(run->NSol, 1), OutcomeOf(exact));
        if (run->trace.endedBy != EndingStep::ProvenSteps) {
            continue;
        }
        ++provenSteps;
        if (run->NSol >= 1 && exact.outcome == ExactOutcome::Optimal) {
            const mpq_class error = abs(ExactValue(run->S[0][0]) - exact.optimum);
            EXPECT_LE(error, ExactValue(0x1p-63L) * abs(exact.optimum)) << Text(run->S[0][0]);
        }
    }
    EXPECT_GT(provenSteps, 0) << "no outcome came from the proven method";
}

} // namespace
} // namespace pivora::testing
