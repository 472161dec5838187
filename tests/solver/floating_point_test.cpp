// Arithmetic faults: which one is reported, what the run leaves behind, and
// that the caller's floating-point flags come back unchanged.
#include <cfenv>
#include <limits>
#include <string>

#include "solver/floating_point.h"
#include "tests/solver/solver_fixtures.h"

namespace pivora::testing {
namespace {

// Returns what() of the fault thrown, or "" if none.
template <class Action>
std::string FaultText(Action action)
{
    try {
        action();
    } catch (const ArithmeticFault& fault) {
        return fault.what();
    }
    return "";
}

TEST(ThrowOnArithmeticFault, NamesTheFirstFaultAndIgnoresHarmlessFlags)
{
    struct Case {
        int flags;
        const char* text;
    };
    const Case cases[] = {
        {0, ""},
        {FE_INEXACT | FE_UNDERFLOW, ""},
        {FE_OVERFLOW | FE_INEXACT, "Floating point overflow"},
        {FE_DIVBYZERO, "Floating point division by zero"},
        {FE_INVALID, "Invalid floating point operation"},
        {FE_OVERFLOW | FE_INVALID, "Floating point overflow"},
        {FE_DIVBYZERO | FE_INVALID, "Floating point division by zero"},
    };
    for (const Case& c : cases) {
        std::feclearexcept(FE_ALL_EXCEPT);
        std::feraiseexcept(c.flags);
        EXPECT_EQ(FaultText([] { ThrowOnArithmeticFault(); }), c.text) << "flags " << c.flags;
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

struct FaultCase {
    const char* name;
    LinearProgram lp;
    int NSol; // what the run had written when the fault stopped it
    std::vector<std::vector<Extended>> solutions;
};

const FaultCase FaultCases[] = {
    // 1e-4000 x1 = 1e4000: dividing the pivot row by 1e-4000 overflows.
    {"EqualityPhase", {{{{1e-4000L}, Eq, 1e4000L}}, {1}, Max}, 0, {}},
    {"Phase1", {{{{1e-4000L}, Ge, 1e4000L}}, {1}, Max}, 0, {}},
    // After the exchange at (0, 0) the objective entry of x2 is
    // c2 + 1e4900 * -1e4900.
    {"Phase2Product", {{{{1, 1e4900L}, Le, 1}}, {1e4900L, 1}, Max}, -1, {}},
    // The ratio 1e4000 / -1e-4000 overflows; taken as infinite it would
    // wrongly report an unbounded objective.
    {"Phase2RatioQuotient", {{{{1e-4000L}, Le, 1e4000L}}, {1}, Max}, -1, {}},
    // x1 >= 2 / 2^-16445 lies beyond the Extended range. The rules lose row
    // 1's coefficient to an underflow and call the problem infeasible; the
    // check overturns that, and the re-solve's true x1 overflows.
    {"TrueSolutionBeyondTheRange",
     {{{{-1e4900L}, Le, -9}, {{std::numeric_limits<Extended>::denorm_min()}, Ge, 2}}, {-1e4900L}, Max},
     0,
     {}},
    // Solution 1 is recorded; the walk's exchange at (1, 1) divides -1e4000
    // by -1e-4000, and that infinity meets the zeros of column 1 in the
    // same step (an invalid 0 * infinity): the overflow came first.
    {"WalkAfterTheFirstOptimum",
     {{{{1, 0, 0}, Le, 1}, {{0, 1e-4000L, 1e4000L}, Le, 1e-4000L}}, {1, 0, 0}, Max},
     1,
     {{1, 1, 0, 0, -1, 1e-4000L}}},
};

void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.name;
}

class ArithmeticFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ArithmeticFaultTest, StopsTheRunWithAnOverflowAndKeepsWhatWasWritten)
{
    const FaultCase& c = GetParam();
    RunRecord run;
    const TProblem P = c.lp.Matrix();
    const int m = c.lp.m();
    const int n = c.lp.n();
    EXPECT_EQ(FaultText([&] { RunSimplex(P, m, n, run.S, run.NSol); }), "Floating point overflow");
    EXPECT_EQ(run.NSol, c.NSol);
    for (int k = 1; k <= static_cast<int>(c.solutions.size()); ++k) {
        EXPECT_TRUE(SameValues(run.Column(k, n + m + 1), c.solutions[k - 1])) << "solution " << k;
    }
    // Nothing beyond the solutions recorded before the fault.
    for (int q = 0; q < 101; ++q) {
        for (int k = static_cast<int>(c.solutions.size()) + 1; k <= 50; ++k) {
            ASSERT_EQ(run.S[q][k - 1], Untouched) << "quantity " << q << " of solution " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Solver, ArithmeticFaultTest, ::testing::ValuesIn(FaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Products that underflow to 0 are no fault: maximise 1e-3000 x1 subject to
// x1 + 1e-3000 x2 <= 1 makes the objective entry of x2 1e-3000 * -1e-3000.
TEST(ArithmeticFault, UnderflowIsNoFault)
{
    const auto run = Solve({{{{1, 1e-3000L}, Le, 1}}, {1e-3000L, 0}, Max});
    EXPECT_EQ(run->NSol, 1);
    EXPECT_TRUE(SameValues(run->Column(1, 4), {1e-3000L, 1, 0, -1e-3000L}));
}

// Flags set before the call do not stop the run, and the caller gets exactly
// its own flags back, whether the run ends normally or by a fault.
TEST(ArithmeticFault, CallerFlagsAreIgnoredAndRestored)
{
    const LinearProgram normal = {{{{1, 2}, Ge, 4}, {{3, 1}, Ge, 6}}, {2, 3}, Min}; // inexact on the way
    const LinearProgram faulting = {{{{1, 1e4900L}, Le, 1}}, {1e4900L, 1}, Max};
    const int callerFlags[] = {0, FE_OVERFLOW | FE_INVALID, FE_DIVBYZERO | FE_INEXACT};
    for (int flags : callerFlags) {
        std::feclearexcept(FE_ALL_EXCEPT);
        std::feraiseexcept(flags);
        const auto run = Solve(normal);
        EXPECT_EQ(run->NSol, 1) << "flags " << flags;
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), flags) << "after a normal run";

        EXPECT_EQ(FaultText([&] { Solve(faulting); }), "Floating point overflow");
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), flags) << "after a fault";
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

} // namespace
} // namespace pivora::testing
