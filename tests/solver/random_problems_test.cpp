// Thousands of random problems with small-integer coefficients, which make
// ties, degenerate bases and cycling common: every run ends, every recorded
// optimum is feasible and optimal, and the outcome agrees with exact
// arithmetic. Coefficients spread over many orders of magnitude are left out
// on purpose: there the 1e-9 flush of the exchange step wipes out genuine
// small values, and the rules as given can end with a wrong outcome, which
// the check of the outcome catches (outcome_check_random_test.cpp).
#include <cstdint>
#include <iostream>
#include <random>

#include "tests/solver/exact_lp.h"
#include "tests/solver/random_programs.h"

namespace pivora::testing {
namespace {

// Relative tolerance of the checks below. The exchange step rounds each
// operation (2^-64, about 5e-20, relative) and flushes an entry to 0 when it
// falls below 1e-9 of its old magnitude; when the true value was not 0, that
// flush alone moves the tableau by up to 1e-9 relative, and later steps carry
// it on. The largest deviation measured on these problems is about 1e-9
// relative to the magnitudes involved (after a phase 1 of some 600 steps);
// a wrong basis or a wrong value is off by order 1. 1e-6 leaves room for a
// thousand such flushes and still tells the two apart.
constexpr Extended Tolerance = 1e-6L;

Extended Slack(const Constraint& row, const std::vector<Extended>& x, Extended& magnitude)
{
    Extended lhs = 0;
    magnitude = std::fabs(row.b);
    for (size_t j = 0; j < x.size(); ++j) {
        lhs += row.a[j] * x[j];
        magnitude += std::fabs(row.a[j] * x[j]);
    }
    return row.code > 0 ? lhs - row.b : row.b - lhs;
}

::testing::AssertionResult Within(Extended deviation, Extended magnitude, const char* what)
{
    if (std::fabs(deviation) <= Tolerance * std::max<Extended>(magnitude, 1)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << what << " off by " << Text(deviation) << " at magnitude "
                                         << Text(magnitude);
}

// Solution k: x_j = max(S[j][k], 0) satisfies every constraint, its slacks
// are the recorded ones, and its objective value is the reported optimum.
void CheckSolution(const LinearProgram& lp, const RunRecord& run, int k)
{
    const int n = lp.n();
    std::vector<Extended> x;
    for (int j = 1; j <= n; ++j) {
        x.push_back(std::max<Extended>(run.S[j][k - 1], 0));
    }
    for (int i = 0; i < lp.m(); ++i) {
        const Constraint& row = lp.rows[i];
        Extended magnitude = 0;
        const Extended slack = Slack(row, x, magnitude);
        const Extended recorded = run.S[n + 1 + i][k - 1];
        if (row.code == 0) {
            EXPECT_EQ(recorded, 0) << "equality slack y" << i + 1;
        }
        EXPECT_TRUE(Within(std::max<Extended>(recorded, 0) - slack, magnitude, "slack")) << "y" << i + 1;
    }
    Extended objective = lp.constant;
    Extended magnitude = std::fabs(lp.constant);
    for (int j = 0; j < n; ++j) {
        objective += lp.c[j] * x[j];
        magnitude += std::fabs(lp.c[j] * x[j]);
    }
    EXPECT_TRUE(Within(objective - run.S[0][0], magnitude, "objective"));
    EXPECT_EQ(run.S[0][k - 1], run.S[0][0]) << "every solution has the same optimum";
}

// Without equalities the recorded sensitivities certify optimality: with
// d_j = min(S[j], 0) and p_i = min(S[n+i], 0), both <= 0, the objective in
// maximising form sigma (c.x + constant) equals sigma S[0] + sum d_j x_j +
// sum p_i y_i for every x, so no feasible point (x, y >= 0) beats the
// reported optimum. Checks that identity coefficient by coefficient of x;
// the constant term follows from the objective check above.
void CheckCertificate(const LinearProgram& lp, const RunRecord& run, int k)
{
    const int n = lp.n();
    const Extended sigma = lp.sense > 0 ? 1 : -1;
    for (int j = 0; j < n; ++j) {
        const Extended d = std::min<Extended>(run.S[j + 1][k - 1], 0);
        Extended residual = sigma * lp.c[j] - d;
        Extended magnitude = std::fabs(lp.c[j]) + std::fabs(d);
        for (int i = 0; i < lp.m(); ++i) {
            const Extended p = std::min<Extended>(run.S[n + 1 + i][k - 1], 0);
            const Extended side = lp.rows[i].code > 0 ? -1 : 1; // y_i = side * (b_i - a_i x)
            residual += p * side * lp.rows[i].a[j];
            magnitude += std::fabs(p * lp.rows[i].a[j]);
        }
        EXPECT_TRUE(Within(residual, magnitude, "reduced cost")) << "x" << j + 1;
    }
}

bool HasEquality(const LinearProgram& lp)
{
    for (const Constraint& row : lp.rows) {
        if (row.code == 0) {
            return true;
        }
    }
    return false;
}

struct Tally {
    int outcomes[3] = {}; // no solution, unbounded, optimum
    int guardFired = 0;
    int longestPhase = 0;
};

void Count(Tally& tally, const RunRecord& run)
{
    ++tally.outcomes[run.NSol > 0 ? 2 : run.NSol == 0 ? 0 : 1];
    const Trace& s = run.trace;
    tally.guardFired += s.guardFired[Phase1] || s.guardFired[Phase2];
    if (!s.guardFired[Phase1]) {
        tally.longestPhase = std::max(tally.longestPhase, s.rule.steps[Phase1]);
    }
    if (!s.guardFired[Phase2]) {
        tally.longestPhase = std::max(tally.longestPhase, s.rule.steps[Phase2]);
    }
}

void Report(const char* what, const Tally& tally)
{
    std::cout << what << ": " << tally.outcomes[0] << " without solution, " << tally.outcomes[1] << " unbounded, "
              << tally.outcomes[2] << " optimal; guard fired in " << tally.guardFired << "; longest unguarded phase "
              << tally.longestPhase << " steps\n";
}

// Sizes 1..50 each way. Checks every recorded optimum, the untouched parts
// of the table and of the problem matrix.
TEST(RandomPrograms, EveryRunEndsAndEveryRecordedOptimumHolds)
{
    IntegerPrograms programs(20240611);
    Tally tally;
    for (int trial = 0; trial < 2000; ++trial) {
        const IntegerKind& kind = IntegerKinds[trial % 2];
        const LinearProgram lp = programs.Next(programs.Uniform(1, 50), programs.Uniform(1, 50), kind);
        SCOPED_TRACE(::testing::Message()
                     << "trial " << trial << ", " << kind.name << ", m " << lp.m() << ", n " << lp.n());
        const TProblem P = lp.Matrix();
        const TProblem before = P;
        RunRecord run;
        const Problem problem(P, lp.m(), lp.n());
        auto outcome = std::make_unique<Outcome>();
        pivora::Solve(problem, *outcome, run.trace);
        WriteRecords(*outcome, problem, run.S, run.NSol);
        Count(tally, run);

        ASSERT_TRUE(SameBits(P, before));
        ASSERT_GE(run.NSol, -1);
        ASSERT_LE(run.NSol, 50);
        ASSERT_TRUE(run.OnlyRecordedCellsWritten(lp.n() + lp.m() + 1));
        for (int k = 1; k <= run.NSol; ++k) {
            CheckSolution(lp, run, k);
            if (!HasEquality(lp)) {
                CheckCertificate(lp, run, k);
            }
        }
        if (HasFailure()) {
            break;
        }
    }
    Report("sizes 1..50", tally);
}

// Sizes 1..12, where exact arithmetic is quick: the outcome and the optimum
// are the true ones, both for the rules as given and for the lowest-label
// rules alone (a backstop of 0 hands every phase to them at once).
TEST(RandomPrograms, OutcomeAgreesWithExactArithmetic)
{
    IntegerPrograms programs(77);
    Tally tally;
    for (int trial = 0; trial < 600; ++trial) {
        const IntegerKind& kind = IntegerKinds[trial % 2];
        const LinearProgram lp = programs.Next(programs.Uniform(1, 12), programs.Uniform(1, 12), kind);
        SCOPED_TRACE(::testing::Message()
                     << "trial " << trial << ", " << kind.name << ", m " << lp.m() << ", n " << lp.n());
        const ExactResult exact = SolveExactly(lp);
        for (int backstop : {CyclingBackstopSteps, 0}) {
            const auto run = Solve(lp, backstop);
            if (backstop != 0) {
                Count(tally, *run);
            }
            switch (exact.outcome) {
            case ExactOutcome::Infeasible:
                EXPECT_EQ(run->NSol, 0) << "backstop " << backstop;
                break;
            case ExactOutcome::Unbounded:
                EXPECT_EQ(run->NSol, -1) << "backstop " << backstop;
                break;
            case ExactOutcome::Optimal: {
                ASSERT_GE(run->NSol, 1) << "backstop " << backstop;
                const mpq_class error = ExactValue(run->S[0][0]) - exact.optimum;
                const mpq_class bound = ExactValue(Tolerance * std::max<Extended>(std::fabs(run->S[0][0]), 1));
                EXPECT_LE(abs(error), bound)
                    << "backstop " << backstop << ": " << Text(run->S[0][0]) << " against " << exact.optimum.get_str();
                break;
            }
            }
        }
        if (HasFailure()) {
            break;
        }
    }
    Report("sizes 1..12", tally);
}

} // namespace
} // namespace pivora::testing
