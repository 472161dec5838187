// The exchange steps as text, and the tableaus made again from the run's
// recorded steps: the run's own, to the last bit.
#include "core/exchange_steps.h"

#include "solver/save_solution.h"
#include "solver/solve.h"
#include "tests/solver/linear_program.h"
#include "tests/solver/random_programs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace pivora {
namespace {

using testing::Constraint;
using testing::Eq;
using testing::Ge;
using testing::Le;
using testing::LinearProgram;
using testing::Max;
using testing::Min;

// A solved program kept together with its input, because StepsLines and ReplaySteps both need the
// problem beside the run.
struct Solved {
    TProblem P;
    int m = 0;
    int n = 0;
    SolveRun run;
    // Built anew from P, m and n at each call, so all three must be set before the first one.
    Problem problem() const { return Problem(P, m, n); }
};

std::unique_ptr<Solved> SolveProgram(const LinearProgram& lp)
{
    auto solved = std::make_unique<Solved>();
    solved->P = lp.Matrix();
    solved->m = lp.m();
    solved->n = lp.n();
    // P, m and n are filled in above because problem() reads them here; the outcome and the trace
    // land in run.
    Solve(solved->problem(), solved->run.outcome, solved->run.trace);
    return solved;
}

// Ten digits are what makes a third read 0.3333333333 in the expected tables, while -0.5 stays
// short.
std::vector<std::string> EnglishSteps(const Solved& solved, int digits = 10)
{
    const EditionTexts& texts = TextsOf(Edition::English);
    // WindowNames takes n before m, the reverse of Problem's order. Both are ints, so a swap would
    // compile and mislabel the rows and columns of any program with m different from n.
    return StepsLines(texts, solved.problem(), solved.run, WindowNames(texts, solved.n, solved.m), digits);
}

// Maximise 3 x1 + 5 x2 subject to x1 <= 4, 2 x2 <= 12, 3 x1 + 2 x2 <= 18:
// by hand, x2 enters for y2 (pivot -2), then x1 for y3 (pivot -3).
LinearProgram WorkedExample()
{
    return {{{{1, 0}, Le, 4}, {{0, 2}, Le, 12}, {{3, 2}, Le, 18}}, {3, 5}, Max};
}

TEST(ExchangeSteps, WorkedExampleReadsAsComputedByHand)
{
    const auto solved = SolveProgram(WorkedExample());
    // ElementsAre compares the whole listing, blank lines and column padding included. Step 1
    // takes the largest objective coefficient, 5, and the smaller ratio, 12/2 = 6 against 18/2 =
    // 9, so y2 leaves; the objective becomes 0 - 5*12/(-2) = 30. Step 2 compares 4/1 with 6/3, so
    // y3 leaves, and the objective becomes 30 - 3*6/(-3) = 36.
    EXPECT_THAT(EnglishSteps(*solved),
                ::testing::ElementsAre(
                    "Rows: basic variables; columns: non-basic variables and the constants (1); the objective row "
                    "last.",
                    "[ ] marks the pivot of the next step.", "", "Starting tableau:", //
                    "    x1   x2    1",                                               //
                    "y1  -1    0    4",                                               //
                    "y2   0  [-2]  12",                                               //
                    "y3  -3   -2   18",                                               //
                    "Z    3    5    0",                                               //
                    "",                                                               //
                    "Step 1 (phase 2): x2 enters the basis, y2 leaves it (pivot in row 2, column 2):",
                    "    x1     y2    1", //
                    "y1  -1      0    4", //
                    "x2   0   -0.5    6", //
                    "y3 [-3]     1    6", //
                    "Z    3   -2.5   30", //
                    "",                   //
                    "Step 2 (phase 2): x1 enters the basis, y3 leaves it (pivot in row 3, column 1):",
                    "               y3              y2    1", //
                    "y1   0.3333333333   -0.3333333333    2", //
                    "x2              0            -0.5    6", //
                    "x1  -0.3333333333    0.3333333333    2", //
                    "Z              -1            -1.5   36"));
}

TEST(ExchangeSteps, GermanHeadingsNameTheSameStep)
{
    const auto solved = SolveProgram(WorkedExample());
    const EditionTexts& texts = TextsOf(Edition::German);
    // 2 and 3 are the worked example's n and m, in the order WindowNames takes them.
    const std::vector<std::string> lines =
        StepsLines(texts, solved->problem(), solved->run, WindowNames(texts, 2, 3), 10);
    EXPECT_THAT(lines, ::testing::Contains("Ausgangstableau:"));
    EXPECT_THAT(lines,
                ::testing::Contains("Schritt 2 (Phase 2): x1 kommt in die Basis, y3 verlässt sie "
                                    "(Pivotelement in Zeile 3, Spalte 1):"));
}

// Where the rule's outcome stands, the tableau replayed to each recorded
// solution gives that solution's column of S and its basis bit for bit, and
// the last tableau the run's final basis.
::testing::AssertionResult ReplayMatchesRun(const Solved& solved)
{
    const SolveRun& run = solved.run;
    const Outcome& outcome = run.outcome;
    const Problem P = solved.problem();
    int phaseSteps = 0;
    // Counts the kept steps made before the walk between optimal solutions. The tableau after
    // exactly this many steps belongs to the first solution, and each further step to the next:
    // with two phase steps, done = 2 gives index 0 and done = 3 gives index 1.
    for (int k = 0; k < run.trace.rule.kept; ++k)
        phaseSteps += run.trace.rule.first[k].phase != Walk;
    // The objective value, the n variables and the m constraint variables: 2 + 3 + 1 = 6 for the
    // worked example.
    const int quantities = P.n() + P.m() + 1;
    std::string fault;
    BasisLabels last{};
    ReplaySteps(P, run, run.trace.rule.kept, [&](const Tableau& t, int done) {
        // Taken before the early return below, so that last ends up holding the labels of the
        // final replayed tableau even when no solution is compared.
        last = t.Labels();
        const int solution = done - phaseSteps;
        // Nothing is compared when the run has no solution, while the phases are still under way,
        // or past the last recorded column. Once a fault is noted, later solutions are skipped so
        // that the message names the first one that differs.
        if (outcome.NSol < 1 || solution < 0 || solution >= outcome.columns || !fault.empty())
            return;
        auto S = std::make_unique<TSolutions>();
        // SaveSolution numbers solutions from 1, whereas the columns of S are indexed from 0. The
        // separate table keeps the recorded S untouched for the comparison.
        SaveSolution(t, P.Sigma(), *S, solution + 1);
        for (int q = 0; q < quantities; ++q) {
            // An 80-bit number fills 10 bytes; the padding a long double is stored with carries no
            // value and may differ. Comparing bytes also tells 0 from -0, which == would not.
            if (std::memcmp(&(*S)[q][solution], &outcome.S[q][solution], 10) != 0)
                fault = "quantity " + std::to_string(q) + " of solution " + std::to_string(solution + 1);
        }
        const BasisLabels& basis = outcome.certificate.solutionBasis[solution];
        // Only the first m labels belong to this problem. They are compared in order, so the same
        // basis with two rows exchanged counts as a difference.
        if (std::memcmp(basis.rowLabel, last.rowLabel, sizeof(int) * size_t(P.m())) != 0)
            fault = "basis of solution " + std::to_string(solution + 1);
    });
    const BasisLabels& final = outcome.certificate.finalBasis;
    // This check also covers runs that end without a solution, where the callback compared
    // nothing. Here the column labels must agree as well as the row labels.
    if (fault.empty() &&
        (std::memcmp(final.rowLabel, last.rowLabel, sizeof(int) * size_t(P.m())) != 0 ||
         std::memcmp(final.columnLabel, last.columnLabel, sizeof(int) * size_t(P.n())) != 0))
        fault = "final basis";
    if (!fault.empty())
        return ::testing::AssertionFailure() << fault << " differs after " << run.trace.rule.kept << " steps";
    return ::testing::AssertionSuccess();
}

// True only if the recorded steps by themselves lead to the recorded outcome. A second solve or
// solutions rewritten from their bases would give other bits than the replay, a fired guard means
// that steps were not the rule's choice, and a run with more steps than were kept would be
// replayed only part of the way.
bool RuleOutcomeStands(const SolveRun& run)
{
    const Trace& trace = run.trace;
    return !run.outcome.certificate.solvedAgain && !trace.rewrittenFromBases && !trace.guardFired[Phase1] &&
        !trace.guardFired[Phase2] && trace.rule.kept == trace.rule.Total();
}

struct ReplayCase {
    const char* name;
    LinearProgram lp;
};

// Every ending of the phases, the equality phase's relabelling included.
const ReplayCase ReplayCases[] = {
    {"worked example", WorkedExample()},
    {"phase 1 then 2, Min", {{{{1, 2}, Ge, 4}, {{3, 1}, Ge, 6}}, {2, 3}, Min}},
    {"redundant equality", {{{{1, 1}, Eq, 2}, {{2, 2}, Eq, 4}}, {1, 2}, Max}},
    {"contradicting equalities", {{{{1, 1}, Eq, 2}, {{1, 1}, Eq, 3}}, {1, 1}, Max}},
    {"equality then phases 1 and 2", {{{{1, -1}, Eq, -2}, {{1, 1}, Le, 6}}, {1, 1}, Max}},
    {"no solution in phase 1", {{{{1, -1}, Ge, 1}, {{-1, 1}, Ge, 1}}, {1, 1}, Max}},
    {"unbounded", {{{{-1, 1}, Le, 1}}, {1, 0}, Max}},
    {"two optima", {{{{3, 2, 2}, Le, 12}, {{1, 0, 0}, Le, 3}, {{0, 1, 0}, Le, 4.5L}}, {3, 2, 1}, Max}},
};

TEST(ExchangeSteps, ReplayGivesTheRunsTableausOnEveryEnding)
{
    for (const ReplayCase& c : ReplayCases) {
        const auto solved = SolveProgram(c.lp);
        // These programs are chosen so that the rule's outcome stands; if one stops doing so the
        // test fails here instead of passing over it, as the random test does.
        ASSERT_TRUE(RuleOutcomeStands(solved->run)) << c.name;
        EXPECT_TRUE(ReplayMatchesRun(*solved)) << c.name;
    }
}

TEST(ExchangeSteps, ReplayGivesTheRunsTableausOnRandomPrograms)
{
    int compared = 0;
    for (const testing::IntegerKind& kind : testing::IntegerKinds) {
        // The fixed seed gives the same programs on every run, and each kind starts again from it.
        testing::IntegerPrograms programs(2207);
        for (int k = 0; k < 300; ++k) {
            // m and n are drawn in separate statements because the order in which function
            // arguments are evaluated is not fixed, and another order would give other programs.
            const int m = programs.Uniform(1, 12);
            const int n = programs.Uniform(1, 12);
            const auto solved = SolveProgram(programs.Next(m, n, kind));
            if (!RuleOutcomeStands(solved->run))
                continue;
            ++compared;
            EXPECT_TRUE(ReplayMatchesRun(*solved)) << kind.name << ", program " << k;
        }
    }
    // The comparison must have been made on most of them.
    EXPECT_GT(compared, 400);
}

// Beale's example: the rule repeats itself in phase 2 and its guard takes over.
TEST(ExchangeSteps, StepsEndWhereTheCyclingGuardTakesOver)
{
    // The coefficients are exact in binary, so rounding does not break the ties. Two right-hand
    // sides are 0, which allows exchange steps that leave the objective unchanged, and so a cycle.
    const LinearProgram beale{{{{0.25L, -8, -1, 9}, Le, 0}, {{0.5L, -12, -0.5L, 3}, Le, 0}, {{0, 0, 1, 0}, Le, 1}},
                              {-0.75L, 20, -0.5L, 6},
                              Min};
    const auto solved = SolveProgram(beale);
    ASSERT_TRUE(solved->run.trace.guardFired[Phase2]);
    const int shown = ShownSteps(solved->run.trace);
    // Both parts must be non-empty: at least one step to show and at least one that is held back,
    // or the checks below would prove nothing.
    ASSERT_GT(shown, 0);
    ASSERT_LT(shown, solved->run.trace.rule.Total());
    const std::vector<std::string> lines = EnglishSteps(*solved);
    const std::string lastHeading = "Step " + std::to_string(shown) + " (phase 2)";
    // The blank at the end closes the number, so that step 2 would not be found in a heading for
    // step 20.
    const std::string firstHidden = "Step " + std::to_string(shown + 1) + " ";
    EXPECT_TRUE(
        std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(lastHeading); }));
    EXPECT_TRUE(
        std::none_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(firstHidden); }));
    EXPECT_THAT(lines,
                ::testing::Contains("From here on the largest-coefficient rule repeats itself: its cycling guard "
                                    "chose the remaining " +
                                    std::to_string(solved->run.trace.rule.Total() - shown) + " exchange steps."));
    // The notice about the guard is therefore not the last line; the sentence on how the outcome
    // was reached still comes after it.
    EXPECT_THAT(lines.back(), ::testing::StartsWith("The outcome is these steps' own"));
}

// Klee and Minty's cube at n = 9: the rule takes 2^9 - 1 steps, of which the
// first 200 are kept and shown.
TEST(ExchangeSteps, LongRunShowsItsFirstStepsAndCountsTheRest)
{
    const auto solved = SolveProgram(testing::KleeMintyCube(9));
    ASSERT_EQ(solved->run.trace.rule.Total(), 511);
    const std::vector<std::string> lines = EnglishSteps(*solved);
    EXPECT_THAT(lines, ::testing::Contains(::testing::StartsWith("Step 200 (phase 2)")));
    EXPECT_THAT(lines, ::testing::Not(::testing::Contains(::testing::StartsWith("Step 201 "))));
    // 511 steps less the 200 shown leave 311.
    EXPECT_EQ(lines.back(), "311 further exchange steps followed; the first 200 are shown.");
}

TEST(ExchangeSteps, StartingTableauAloneWhenNoStepIsNeeded)
{
    // Both objective coefficients are negative and x1 = x2 = 0 satisfies the constraint, so the
    // start is already optimal.
    const auto solved = SolveProgram({{{{1, 1}, Le, 4}}, {-1, -2}, Max});
    const std::vector<std::string> lines = EnglishSteps(*solved);
    EXPECT_EQ(lines.front(), "No exchange step: the starting tableau is the last.");
    EXPECT_THAT(lines, ::testing::Contains("Starting tableau:"));
    EXPECT_THAT(lines, ::testing::Not(::testing::Contains(::testing::StartsWith("Step "))));
}

// Where a later step of the Solve reached the outcome, the last line says
// which, with the steps it took and, for a proposal in higher precision, its
// precision. The worked example's run with its trace's ending set in turn.
TEST(ExchangeSteps, LastLineSaysHowTheOutcomeWasReached)
{
    struct Ending {
        EndingStep step;
        const char* says;
    };
    // Each text is a part of the last line. The 7 and the 1024 in them are the values the loop
    // below writes into the trace.
    const Ending endings[] = {
        {EndingStep::Bases, "it was kept because the proofs of its bases confirm it."},
        {EndingStep::OptimalBasis, "the solutions were written afresh from the proofs of their bases."},
        {EndingStep::Repair, "solved again by the stable method and its basis proven (7 exchange steps, not shown)."},
        {EndingStep::HigherPrecision,
         "solved again by the stable method in 1024-bit arithmetic and its basis proven (7 exchange steps"},
        {EndingStep::Exact, "solved again by the exact method in rational arithmetic (7 exchange steps"},
    };
    // Solved once and not const: the loop changes only how the trace says the run ended. It sets
    // all three fields each time, so nothing carries over from one ending to the next.
    auto solved = SolveProgram(WorkedExample());
    for (const Ending& ending : endings) {
        solved->run.trace.endedBy = ending.step;
        solved->run.trace.lastResortExchangeSteps = 7;
        solved->run.trace.proposalBits = 1024;
        const std::vector<std::string> lines = EnglishSteps(*solved);
        EXPECT_THAT(lines.back(), ::testing::HasSubstr(ending.says));
    }
}

} // namespace
} // namespace pivora
