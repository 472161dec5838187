// Every way a Solve can end, each shown on a problem of its own: one table of
// seeded problems drawn by the tests' generators, each named after what it
// catches, with the step that must end it. A step broken so that it no longer
// ends its problem (a check that refuses an outcome that holds, bases that
// prove nothing, a repair round that changes nothing, an exact method that
// never stays within its budget) hands the problem on to a later step, and
// its row fails; so does any row whose outcome is not the true one.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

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

// What the cycling guard did in the rule's run: nothing, fire, or fire and
// have the values written afresh from the bases.
enum class Guard { Quiet, Fired, Rewritten };

struct Ending {
    const char* name;
    Seeded problem;
    EndingStep step;
    Guard guard = Guard::Quiet;
};

constexpr auto Spreads = Seeded::Generator::Spreads;
constexpr auto Orders = Seeded::Generator::Orders;
constexpr int Integers = 0;
constexpr int Reals = 2;
constexpr int BinaryOrders = 4;
constexpr int DecimalOrders = 1;

const Ending Endings[] = {
    {"RuleOptimumHolds", {Spreads, Integers, 2, 1}, EndingStep::Check},
    {"RuleNoSolutionHolds", {Spreads, Reals, 2, 2}, EndingStep::Check},
    {"GuardedOptimumMeetsTheProblem", {Spreads, Reals, 8, 138}, EndingStep::Check, Guard::Fired},
    {"GuardedOptimumRewrittenFromItsBases", {Spreads, BinaryOrders, 10, 154}, EndingStep::Check, Guard::Rewritten},
    {"OptimumTheCheckDoubtsItsBasesProve", {Spreads, BinaryOrders, 2, 7}, EndingStep::Bases},
    {"NoSolutionTheCheckDoubtsItsBasesProve", {Spreads, BinaryOrders, 4, 69}, EndingStep::Bases},
    {"UnboundedTheCheckDoubtsItsBasesProve", {Orders, DecimalOrders, 3, 18}, EndingStep::Bases},
    {"ProposedOptimumProvenAtOnce", {Spreads, BinaryOrders, 2, 37}, EndingStep::Proposal},
    {"ProposedNoSolutionProvenAtOnce", {Orders, DecimalOrders, 2, 31}, EndingStep::Proposal},
    {"ProposedOptimumProvenAfterARepair", {Orders, DecimalOrders, 3, 226}, EndingStep::Repair},
    {"ProposedUnboundednessProvenAfterARepair", {Orders, DecimalOrders, 4, 20}, EndingStep::Repair},
    {"OptimumOfProvenStepsWhereRepairsFail", {Orders, DecimalOrders, 7, 16}, EndingStep::ProvenSteps},
    {"NoSolutionOfProvenSteps", {Orders, DecimalOrders, 7, 88}, EndingStep::ProvenSteps},
    {"UnboundedByTheExactMethodWithinItsBudget", {Orders, DecimalOrders, 8, 137}, EndingStep::ExactWithinBudget},
    {"OptimumOfTheExactMethodWithinItsBudget", {Orders, DecimalOrders, 11, 121}, EndingStep::ExactWithinBudget},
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
    case EndingStep::Proposal:
        return "the proposal";
    case EndingStep::Repair:
        return "a repair";
    case EndingStep::ProvenSteps:
        return "the proven steps";
    case EndingStep::ExactWithinBudget:
        return "the exact method within its budget";
    case EndingStep::ExactPastBudget:
        return "the exact method past its budget";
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
    const bool proven = ending.guard == Guard::Rewritten || ending.step == EndingStep::Proposal ||
        ending.step == EndingStep::Repair || ending.step == EndingStep::ProvenSteps ||
        ending.step == EndingStep::ExactWithinBudget || ending.step == EndingStep::ExactPastBudget;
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
    EXPECT_TRUE(IsTheTrueOutcome(lp, *run, ToleranceOf(ending)));
}

INSTANTIATE_TEST_SUITE_P(Solve, SolveEndingTest, ::testing::ValuesIn(Endings),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pivora::testing
