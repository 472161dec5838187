// Every way a Solve can end, each shown on a problem of its own: one table of
// seeded problems drawn by the tests' generators, each named after what it
// catches, with the step that must end it. A step broken so that it no longer
// ends its problem (a check that refuses an outcome that holds, bases that
// prove nothing, a repair round that changes nothing, a proposal in higher
// precision never proven) hands the problem on to a later step, and its row
// fails; so does any row whose outcome is not the true one. Last, a
// Solve asked to stop, in each of its longer steps.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "tests/solver/exact_lp.h"
#include "tests/solver/random_programs.h"

namespace pivora::testing {
namespace {

// A problem drawn from a seed: by the outcome-check test's generator
// (SpreadKinds: integers, 0/1, reals, sparse reals, binary orders), or by the
// last-resort test's (OrderSpreads: binary orders, decimal orders
// 1e-160..1e160); size x size.
struct Seeded {
    enum class Generator { Spreads, Orders };

    Generator generator;
    int kind;
    int size;
    std::uint64_t seed;
};

LinearProgram Draw(const Seeded& problem)
{
    if (problem.generator == Seeded::Generator::Orders) {
        std::mt19937_64 rng(problem.seed);
        return DrawOverOrders(rng, OrderSpreads[problem.kind], problem.size);
    }
    SpreadPrograms programs(problem.seed);
    return programs.Next(problem.size, problem.size, SpreadKinds[problem.kind]);
}

// What the cycling guard did in the rule's run: nothing, fire, fire and make
// the tableau afresh from the problem, or fire and have the values written
// afresh from the bases.
enum class Guard { Quiet, Fired, MadeAfresh, Rewritten };

struct Ending {
    const char* name;
    Seeded problem;
    EndingStep step;
    Guard guard = Guard::Quiet;
    // For a proposal in higher precision: the bits of the one proven, how
    // many such proposals were made, and how many repair rounds came first.
    int proposalBits = 0;
    int proposals = 0;
    int repairRounds = 0;
};

constexpr auto Spreads = Seeded::Generator::Spreads;
constexpr auto Orders = Seeded::Generator::Orders;
constexpr int Integers = 0;
constexpr int Reals = 2;
constexpr int BinaryOrders = 4;
constexpr int OrdersOfTwo = 0;
constexpr int DecimalOrders = 1;
constexpr Guard Quiet = Guard::Quiet;

const Ending Endings[] = {
    {"RuleOptimumHolds", {Spreads, Integers, 2, 1}, EndingStep::Check},
    {"RuleNoSolutionHolds", {Spreads, Reals, 2, 2}, EndingStep::Check},
    {"GuardedOptimumMeetsTheProblem", {Spreads, Reals, 8, 138}, EndingStep::Check, Guard::Fired},
    // The flush had put the rule's tableau wrong before the guard fired.
    {"GuardedOptimumOnATableauMadeAfresh", {Spreads, BinaryOrders, 12, 65}, EndingStep::Check, Guard::MadeAfresh},
    {"GuardedOptimumRewrittenFromItsBases", {Spreads, BinaryOrders, 10, 154}, EndingStep::Check, Guard::Rewritten},
    {"OptimumTheCheckDoubtsItsBasesProve", {Spreads, BinaryOrders, 2, 7}, EndingStep::Bases},
    {"OptimumOnTheRulesBasisProvenOptimalWhereItsValuesFailed",
     {Spreads, BinaryOrders, 3, 64},
     EndingStep::OptimalBasis},
    {"NoSolutionTheCheckDoubtsItsBasesProve", {Spreads, BinaryOrders, 4, 69}, EndingStep::Bases},
    {"UnboundedTheCheckDoubtsItsBasesProve", {Orders, DecimalOrders, 3, 18}, EndingStep::Bases},
    {"ProposedOptimumProvenAtOnce", {Spreads, BinaryOrders, 2, 37}, EndingStep::Proposal},
    {"ProposedNoSolutionProvenAtOnce", {Orders, DecimalOrders, 2, 31}, EndingStep::Proposal},
    {"ProposedOptimumProvenAfterARepair", {Orders, OrdersOfTwo, 6, 145}, EndingStep::Repair},
    {"ProposedUnboundednessProvenAfterARepair", {Orders, OrdersOfTwo, 4, 127}, EndingStep::Repair},
    // Coefficients spread over 1e-160..1e160: no repairs, and a first
    // precision of about the span of the scaled coefficients.
    {"OptimumProposedInHigherPrecisionWithoutRepairs",
     {Orders, DecimalOrders, 10, 18},
     EndingStep::HigherPrecision,
     Quiet,
     832,
     1},
    {"UnboundednessProposedInHigherPrecisionWhereARepairFails",
     {Orders, OrdersOfTwo, 13, 167},
     EndingStep::HigherPrecision,
     Quiet,
     128,
     1,
     1},
    {"UnboundednessProposedAgainFromWhereTheFirstProposalEnded",
     {Spreads, BinaryOrders, 10, 328},
     EndingStep::HigherPrecision,
     Quiet,
     128,
     2},
    {"OptimumProposedIn1024Bits", {Orders, DecimalOrders, 9, 189}, EndingStep::HigherPrecision, Quiet, 1024, 3},
    {"OptimumProposedIn2048Bits", {Orders, DecimalOrders, 9, 145}, EndingStep::HigherPrecision, Quiet, 2048, 4},
    // Every proposal left unproven: the exact method from the best basis.
    {"UnboundedOfTheExactMethodWhereEveryProposalFails", {Orders, DecimalOrders, 8, 43}, EndingStep::Exact},
    {"NoSolutionOfTheExactMethod", {Orders, DecimalOrders, 13, 262}, EndingStep::Exact},
    {"OptimumOfTheExactMethod", {Orders, DecimalOrders, 11, 56}, EndingStep::Exact},
};

const char* NameOf(EndingStep step)
{
    switch (step) {
    case EndingStep::RuleAlone:
        return "the rule alone";
    case EndingStep::Check:
        return "the check";
    case EndingStep::Bases:
        return "the bases";
    case EndingStep::OptimalBasis:
        return "its optimal basis";
    case EndingStep::Proposal:
        return "the proposal";
    case EndingStep::Repair:
        return "a repair";
    case EndingStep::HigherPrecision:
        return "the proposal in higher precision";
    case EndingStep::Exact:
        return "the exact method";
    case EndingStep::Stopped:
        return "a stop";
    }
    return "?";
}

void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.name;
}

Guard GuardOf(const Trace& trace)
{
    if (trace.rewrittenFromBases) {
        return Guard::Rewritten;
    }
    if (trace.tableauMadeAfresh) {
        return Guard::MadeAfresh;
    }
    return trace.guardFired[Phase1] || trace.guardFired[Phase2] ? Guard::Fired : Guard::Quiet;
}

// The outcome is the exact one: the same verdict, and an optimum within
// `tolerance` of the terms that make it, c0 and c_j x_j with x_j =
// max(S[j], 0) (an optimum of 0 is reached by cancellation).
::testing::AssertionResult IsTheTrueOutcome(const LinearProgram& lp, const RunRecord& run, Extended tolerance)
{
    const ExactResult exact = SolveExactly(lp);
    const int verdict = exact.outcome == ExactOutcome::Infeasible ? 0
        : exact.outcome == ExactOutcome::Unbounded                ? -1
                                                                  : 1;
    if (std::min(run.NSol, 1) != verdict) {
        return ::testing::AssertionFailure() << "NSol " << run.NSol << ", true verdict " << verdict;
    }
    if (verdict < 1) {
        return ::testing::AssertionSuccess();
    }
    mpq_class terms = abs(exact.optimum) + abs(ExactValue(lp.constant));
    for (int j = 0; j < lp.n(); ++j) {
        terms += abs(ExactValue(lp.c[j]) * ExactValue(std::max<Extended>(run.S[j + 1][0], 0)));
    }
    const mpq_class error = abs(ExactValue(run.S[0][0]) - exact.optimum);
    if (error > ExactValue(tolerance) * terms) {
        return ::testing::AssertionFailure() << "optimum " << Text(run.S[0][0]) << ", true " << exact.optimum.get_d();
    }
    return ::testing::AssertionSuccess();
}

// The rule's values carry the rounding of its steps and the flush of the
// exchange step; values written from proofs are the exact ones rounded.
Extended ToleranceOf(const Ending& ending)
{
    const bool proven = ending.guard == Guard::Rewritten || ending.step == EndingStep::OptimalBasis ||
        ending.step == EndingStep::Proposal || ending.step == EndingStep::Repair ||
        ending.step == EndingStep::HigherPrecision || ending.step == EndingStep::Exact;
    return proven ? 0x1p-63L : 1e-9L;
}

class SolveEndingTest : public ::testing::TestWithParam<Ending> {};

TEST_P(SolveEndingTest, EndsAtItsStepWithTheTrueOutcome)
{
    const Ending& ending = GetParam();
    const LinearProgram lp = Draw(ending.problem);
    const auto run = Solve(lp);
    EXPECT_EQ(NameOf(run->trace.endedBy), std::string(NameOf(ending.step)));
    EXPECT_EQ(GuardOf(run->trace), ending.guard);
    if (ending.step == EndingStep::HigherPrecision) {
        EXPECT_EQ(run->trace.proposalBits, ending.proposalBits);
        EXPECT_EQ(run->trace.proposalsInHigherPrecision, ending.proposals);
        EXPECT_EQ(run->trace.repairRounds, ending.repairRounds);
    }
    EXPECT_TRUE(IsTheTrueOutcome(lp, *run, ToleranceOf(ending)));
}

INSTANTIATE_TEST_SUITE_P(Solve, SolveEndingTest, ::testing::ValuesIn(Endings),
                         [](const auto& info) { return std::string(info.param.name); });

// Problems whose Solve takes from a sixteenth of a second to half a second,
// long enough to be stopped while it runs: Klee and Minty's cube at 50 (the
// rule alone, 30,000 exchange steps before its backstop ends the phase), a
// 50 x 50 problem of decimal orders (about 40 ms, ended by the proposal in
// higher precision) and a degenerate 38 x 38 of binary orders (about 20 ms,
// ended there too).
LinearProgram KleeMintysCube()
{
    return KleeMintyCube(50);
}

LinearProgram DecimalOrders50()
{
    std::mt19937_64 rng(1);
    return DrawOverOrders(rng, OrderSpreads[DecimalOrders], 50);
}

LinearProgram DegenerateBinaryOrders38()
{
    std::mt19937_64 random(30);
    return RandomProblemOfSize(random, {38, 0.3, ShapeNumbers::BadlyScaled, 1, true, false}, 38, 38);
}

// Each is stopped well inside its run: the 50 x 50 after 10 ms and the
// 38 x 38 after 5 ms, a quarter of their time here, so that a faster machine
// still stops them.
struct LongSolve {
    const char* name;
    LinearProgram (*draw)();
    std::chrono::milliseconds stopAfter;
};

const LongSolve LongSolves[] = {
    {"KleeMintysCube", KleeMintysCube, std::chrono::milliseconds(20)},
    {"DecimalOrders50", DecimalOrders50, std::chrono::milliseconds(10)},
    {"DegenerateBinaryOrders38", DegenerateBinaryOrders38, std::chrono::milliseconds(5)},
};

void PrintTo(const LongSolve& solve, std::ostream* out)
{
    *out << solve.name;
}

// Solves with a stop flag that a second thread sets after `delay` (set from
// the start for a delay of 0), and writes the outcome into records.
std::unique_ptr<RunRecord> SolveStoppedAfter(const LinearProgram& lp, std::chrono::milliseconds delay, Verdict& verdict)
{
    std::atomic<bool> stop{delay.count() == 0};
    Settings settings;
    settings.stop = StopFlag(stop);
    std::thread stopper([&] {
        std::this_thread::sleep_for(delay);
        stop = true;
    });
    auto run = Record(lp, [&](const Problem& P, Outcome& outcome, Trace& trace) {
        pivora::Solve(P, outcome, trace, settings);
        verdict = outcome.verdict();
    });
    stopper.join();
    return run;
}

class StoppedSolveTest : public ::testing::TestWithParam<LongSolve> {};

// Asked to stop before it begins, the Solve takes no exchange step at all;
// asked well into its run, it returns stopped instead of with an outcome.
// Either way the caller's records stay as they were.
TEST_P(StoppedSolveTest, ReturnsStoppedAndLeavesTheRecords)
{
    const LinearProgram lp = GetParam().draw();
    for (const auto delay : {std::chrono::milliseconds(0), GetParam().stopAfter}) {
        SCOPED_TRACE(::testing::Message() << "stopped after " << delay.count() << " ms");
        Verdict verdict = Verdict::Optimum;
        const auto run = SolveStoppedAfter(lp, delay, verdict);
        EXPECT_EQ(verdict, Verdict::Stopped);
        EXPECT_EQ(NameOf(run->trace.endedBy), std::string(NameOf(EndingStep::Stopped)));
        EXPECT_EQ(run->NSol, 99);
        EXPECT_TRUE(run->TableUntouched());
        if (delay.count() == 0) {
            EXPECT_EQ(run->trace.rule.Total() + run->trace.lastResortExchangeSteps, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Solve, StoppedSolveTest, ::testing::ValuesIn(LongSolves),
                         [](const auto& info) { return std::string(info.param.name); });

// The rule heeds the flag between its exchange steps, not only once its
// phases are over: stopped 20 ms in, it has taken far fewer steps than the
// 30,000 after which its backstop would end the phase.
TEST(StoppedSolve, TheRuleStopsBetweenItsExchangeSteps)
{
    Verdict verdict = Verdict::Optimum;
    const auto run = SolveStoppedAfter(KleeMintysCube(), std::chrono::milliseconds(20), verdict);
    EXPECT_EQ(verdict, Verdict::Stopped);
    EXPECT_LT(run->trace.rule.steps[Phase2], CyclingBackstopSteps);
}

} // namespace
} // namespace pivora::testing
