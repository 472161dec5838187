// The exact views on random problems of 10 x 10, 25 x 25 and 50 x 50: the
// time of the smallest conflicting set (infeasible problems of integers
// -9..9 and -99..99, and of numbers spread over 1e-160..1e160, where the
// search's 2-second deadline holds), with its members and exact proofs, and
// the time of the steps and of the report in fractions. Times are the
// thread's processor time (the machine may be shared) and the wall clock.
#include "core/conflict_report.h"
#include "core/edition_texts.h"
#include "core/exact_problem.h"
#include "core/fraction_report.h"
#include "core/fraction_steps.h"
#include "solver/solve.h"
#include "tests/solver/random_programs.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace pivora;

// Seconds and nanoseconds both become milliseconds: 2 s and 500,000 ns give 2000.5. Only the
// difference of two readings on the same thread means anything, and work done on another thread
// would not be counted.
double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// One sample per call of Add. The loops below also use the size of cpu as their count of problems
// timed, so each kept problem must be added exactly once.
struct Times {
    std::vector<double> cpu;
    double wallWorst = 0;

    // Runs the closure at once on the calling thread, so what it assigns can be read as soon as
    // Add returns. The wall clock is read outside the CPU clock and so spans slightly more.
    void Add(const std::function<void()>& run)
    {
        const auto wall = std::chrono::steady_clock::now();
        const double start = ThreadMilliseconds();
        run();
        cpu.push_back(ThreadMilliseconds() - start);
        wallWorst = std::max(
            wallWorst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count());
    }
    // Sorts the samples in place, so their order of arrival is lost; Worst works in either order.
    // An even count takes the upper of the two middle values: with 20 samples, the 11th smallest.
    double Median()
    {
        std::sort(cpu.begin(), cpu.end());
        return cpu.empty() ? 0 : cpu[cpu.size() / 2];
    }
    double Worst() const { return cpu.empty() ? 0 : *std::max_element(cpu.begin(), cpu.end()); }
};

// Solves before any timing starts. The run is held by a shared pointer that the records keep, so
// outcome and trace outlive this function.
std::unique_ptr<SolveRecords> Solved(const testing::LinearProgram& lp)
{
    auto records = std::make_unique<SolveRecords>();
    records->P = lp.Matrix();
    records->m = lp.m();
    records->n = lp.n();
    auto run = std::make_shared<SolveRun>();
    Solve(Problem(records->P, records->m, records->n), run->outcome, run->trace);
    records->NSol = run->outcome.NSol;
    records->run = run;
    return records;
}

// Coefficients, sides and costs u * 10^e, u in 1..9, e in -160..160.
testing::LinearProgram WideProgram(std::mt19937_64& random, int size)
{
    // The remainder is cast to int before 160 is taken off, since an unsigned 5 - 160 would wrap
    // around. Remainders 0 and 320 give the end exponents -160 and 160.
    const auto wide = [&] {
        const Extended u = 1 + Extended(random() % 9);
        return (random() % 2 ? 1 : -1) * u * std::pow(10.0L, int(random() % 321) - 160);
    };
    testing::LinearProgram lp;
    for (int i = 0; i < size; ++i) {
        testing::Constraint row{{}, random() % 2 ? testing::Le : testing::Ge, wide()};
        // About one coefficient in three is 0; sides and costs come straight from wide() and are
        // never 0.
        for (int j = 0; j < size; ++j)
            row.a.push_back(random() % 3 == 0 ? 0 : wide());
        lp.rows.push_back(row);
    }
    for (int j = 0; j < size; ++j)
        lp.c.push_back(wide());
    return lp;
}

// Draws until enough infeasible problems (NSol 0) are timed, and gives up after 100 draws for each
// one wanted, so 20 problems allow at most 2,000 draws.
void ConflictTimes(const char* kind, int size, int problems, const std::function<testing::LinearProgram()>& next)
{
    Times times;
    int drawn = 0;
    int members = 0;
    int proofs = 0;
    int byStatus[4] = {}; // by ConflictStatus
    while (int(times.cpu.size()) < problems && drawn < 100 * problems) {
        ++drawn;
        const auto records = Solved(next());
        if (records->NSol != 0)
            continue;
        // Carries the result out of the closure, which returns nothing; it is filled by the time
        // Add returns.
        std::optional<ConflictSet> set;
        times.Add([&] { set = WindowConflict(*records); });
        members += int(set->members.size());
        proofs += set->proofs;
        ++byStatus[int(set->status)];
    }
    // With no problem timed, the averages print as 0 instead of dividing 0 by 0.
    const int n = std::max(1, int(times.cpu.size()));
    std::printf("conflict  %-22s %2d x %-2d  %3d problems  cpu median %8.2f ms  worst %8.2f ms  wall worst %8.2f ms  "
                "members %5.1f  proofs %5.1f  irreducible %d  stopped %d  not found %d\n",
                kind, size, size, int(times.cpu.size()), times.Median(), times.Worst(), times.wallWorst,
                double(members) / n, double(proofs) / n, byStatus[int(ConflictStatus::Irreducible)],
                byStatus[int(ConflictStatus::Unshrunk)], byStatus[int(ConflictStatus::NotFound)]);
}

// Same drawing scheme as ConflictTimes, but keeps problems with NSol of at least 1. Steps and
// report get one sample each per problem, so the size of steps.cpu counts for both.
void FractionTimes(const char* kind, int size, int problems, const std::function<testing::LinearProgram()>& next)
{
    const EditionTexts& texts = TextsOf(Edition::English);
    const FractionTexts& fractions = FractionTextsOf(Edition::English);
    Times steps;
    Times report;
    int drawn = 0;
    while (int(steps.cpu.size()) < problems && drawn < 100 * problems) {
        ++drawn;
        const auto records = Solved(next());
        if (records->NSol < 1)
            continue;
        const Problem P(records->P, records->m, records->n);
        // Converted once, outside both timings, and used by both; the call of WindowNames below
        // does fall within the time of the steps.
        const RationalProblem exact = ExactProblemOf(*records);
        steps.Add(
            [&] { FractionStepsSheet(texts, fractions, P, exact, *records->run, WindowNames(texts, size, size), 10); });
        report.Add([&] { FractionReportLines(texts, fractions, exact, records->run->outcome, 10); });
    }
    std::printf("fractions %-22s %2d x %-2d  %3d optima    steps cpu median %8.2f ms  worst %8.2f ms  wall worst "
                "%8.2f ms  report cpu median %8.2f ms  worst %8.2f ms\n",
                kind, size, size, int(steps.cpu.size()), steps.Median(), steps.Worst(), steps.wallWorst,
                report.Median(), report.Worst());
}

} // namespace

int main()
{
    for (const int size : {10, 25, 50}) {
        testing::IntegerPrograms small(size);
        // Both integer sets draw from the one generator, so changing how many problems this call
        // draws also changes those of the next.
        ConflictTimes("integers -9..9", size, 20, [&] { return small.Next(size, size, testing::IntegerKinds[0]); });
        const testing::IntegerKind wider{"integers -99..99", 99, 30};
        ConflictTimes(wider.name, size, 20, [&] { return small.Next(size, size, wider); });
    }
    for (const int size : {10, 25, 50}) {
        // A fixed seed for each size repeats the same draws on every run. The closure holds the
        // generator by reference, so each call moves on to a new problem.
        std::mt19937_64 random(size + 1);
        ConflictTimes("wide 1e-160..1e160", size, size == 50 ? 5 : 10, [&] { return WideProgram(random, size); });
    }
    for (const int size : {10, 25, 50}) {
        testing::IntegerPrograms programs(size + 7);
        FractionTimes("integers -9..9", size, 10, [&] { return programs.Next(size, size, testing::IntegerKinds[0]); });
    }
    // Wide problems with an optimum: "<=" rows with positive sides.
    for (const int size : {10, 25, 50}) {
        std::mt19937_64 random(size + 3);
        FractionTimes("wide 1e-160..1e160", size, size == 50 ? 3 : 5, [&] {
            testing::LinearProgram lp = WideProgram(random, size);
            // A row ">= -3e7" becomes "<= 3e7", which the origin satisfies, so no draw is
            // infeasible. Costs keep their signs, so a draw may still lack an optimum;
            // FractionTimes passes over those with NSol below 1.
            for (testing::Constraint& row : lp.rows) {
                row.code = testing::Le;
                row.b = std::fabs(row.b);
            }
            return lp;
        });
    }
}
