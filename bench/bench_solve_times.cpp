// The CPU time of every single Solve, by class of problem and size: the
// median and the worst, and how often each path of the run was taken (the
// largest-coefficient rule kept as it is, its guard fired, kept by the proof
// of its bases, re-solved and proven in floating point, after a repair, in
// higher precision, or by the exact method).
// Beside the whole Solve, the time
// beyond the largest-coefficient rule's own run (the same problem solved by
// the rule alone, subtracted): the check, the proofs and the re-solves.
// Klee-Minty's cube at n = 50 last: the largest-coefficient rule's longest
// run, which only its backstop ends. Thread CPU time, so other load on the
// machine counts for little.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "bench/timed_problems.h"
#include "solver/solve.h"

namespace {

using namespace pivora;
using namespace pivora::bench;

// Maximise sum 2^(n-j) x_j subject to sum_{j<i} 2^(i-j+1) x_j + x_i <= 5^i.
std::unique_ptr<TimedProblem> KleeMinty(int n)
{
    auto problem = std::make_unique<TimedProblem>();
    problem->m = n;
    problem->n = n;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < i; ++j) {
            problem->P[i][j] = std::ldexp(1.0L, i - j + 1);
        }
        problem->P[i][i] = 1;
        problem->P[i][n] = std::pow(5.0L, i + 1);
        problem->P[i][n + 1] = -1;
    }
    for (int j = 0; j < n; ++j) {
        problem->P[n][j] = std::ldexp(1.0L, n - j - 1);
    }
    problem->P[n][n + 1] = 1;
    return problem;
}

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

struct Paths {
    int kept = 0, guarded = 0, keptByBases = 0, optimalBasis = 0, floatingPoint = 0, repaired = 0, higherPrecision = 0,
        laterProposal = 0, exact = 0, faults = 0;

    void Count(const Trace& s)
    {
        kept += !s.checkFired;
        guarded += s.guardFired[Phase1] || s.guardFired[Phase2];
        keptByBases += s.keptByBases;
        optimalBasis += s.endedBy == EndingStep::OptimalBasis;
        floatingPoint += s.endedBy == EndingStep::Proposal;
        repaired += s.endedBy == EndingStep::Repair;
        higherPrecision += s.endedBy == EndingStep::HigherPrecision;
        laterProposal += s.endedBy == EndingStep::HigherPrecision && s.proposalsInHigherPrecision > 1;
        exact += s.endedBy == EndingStep::Exact;
    }
};

// The whole Solve, or the rule alone.
using SolveFunction = void (*)(const pivora::Problem&, Outcome&, Trace&, const Settings&);

// CPU seconds of one run; an arithmetic fault counts as an end.
double Run(const TimedProblem& problem, SolveFunction solve, Outcome& outcome, Trace& trace, bool& fault)
{
    const double start = CpuSeconds();
    fault = false;
    try {
        solve(pivora::Problem(problem.P, problem.m, problem.n), outcome, trace, {});
    } catch (const std::exception&) {
        fault = true;
    }
    return CpuSeconds() - start;
}

struct Times {
    std::vector<double> solve;
    std::vector<double> beyondRule;
};

void Time(const TimedProblem& problem, Outcome& outcome, Paths& paths, Times& times)
{
    Trace trace;
    Trace ruleAlone;
    bool fault = false;
    const double seconds = Run(problem, pivora::Solve, outcome, trace, fault);
    paths.faults += fault;
    paths.Count(trace);
    times.solve.push_back(seconds);
    times.beyondRule.push_back(std::max(0.0, seconds - Run(problem, SolveByTheRuleAlone, outcome, ruleAlone, fault)));
}

double Median(std::vector<double>& v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Report(const char* name, int size, Times& times, const Paths& p)
{
    const double median = Median(times.solve);
    const double beyond = Median(times.beyondRule);
    std::printf("%-26s %2d x %-2d %4zu solves  median %8.3f ms  worst %8.3f ms  beyond the rule: median %7.3f "
                "ms  worst %7.3f ms | rule kept %d, guard %d, kept by bases %d, its optimal basis %d, proven %d, "
                "after repair %d, higher precision %d (%d not at the first try), exact %d, faults %d\n",
                name, size, size, times.solve.size(), 1e3 * median, 1e3 * times.solve.back(), 1e3 * beyond,
                1e3 * times.beyondRule.back(), p.kept, p.guarded, p.keptByBases, p.optimalBasis, p.floatingPoint,
                p.repaired, p.higherPrecision, p.laterProposal, p.exact, p.faults);
    std::fflush(stdout);
}

const char* EndingName(EndingStep step)
{
    switch (step) {
    case EndingStep::RuleAlone:
        return "rule-alone";
    case EndingStep::Check:
        return "check";
    case EndingStep::Bases:
        return "bases";
    case EndingStep::OptimalBasis:
        return "optimal-basis";
    case EndingStep::Proposal:
        return "proposal";
    case EndingStep::Repair:
        return "repair";
    case EndingStep::HigherPrecision:
        return "higher-precision";
    case EndingStep::Exact:
        return "exact";
    case EndingStep::Stopped:
        return "stopped";
    }
    return "?";
}

// One line per Solve of `count` problems of each of the two classes whose
// Solves reach the last resort, square, of sizes 1..50 drawn with the
// problems from `seed`: class, number, size, the step that ended it, its CPU
// time, NSol and the proposals in higher precision.
void Census(int count, std::uint64_t seed)
{
    auto outcome = std::make_unique<Outcome>();
    for (const Class kind : {BinaryScaled, WideRange}) {
        Draws draws(seed + kind);
        for (int k = 0; k < count; ++k) {
            const auto problem = Draw(draws, kind, draws.Uniform(1, 50));
            Trace trace;
            bool fault = false;
            const double seconds = Run(*problem, pivora::Solve, *outcome, trace, fault);
            std::printf("%s %d %dx%d %s %.3f ms NSol=%d%s proposals=%d bits=%d\n",
                        kind == WideRange ? "wide-range" : "binary-scaled", k, problem->m, problem->n,
                        EndingName(trace.endedBy), 1e3 * seconds, outcome->NSol, fault ? " fault" : "",
                        trace.proposalsInHigherPrecision, trace.proposalBits);
        }
    }
}

} // namespace

// Optional arguments: problems per class and size (default 100); or
// "--census COUNT SEED" for one line per Solve of fresh problems.
int main(int argc, char** argv)
{
    if (argc == 4 && std::string_view(argv[1]) == "--census") {
        Census(std::atoi(argv[2]), std::strtoull(argv[3], nullptr, 10));
        return 0;
    }
    const int count = argc > 1 ? std::atoi(argv[1]) : 100;
    auto outcome = std::make_unique<Outcome>();
    for (int kind = 0; kind < ClassCount; ++kind) {
        for (const int size : {10, 20, 25, 50}) {
            Draws draws(1000 * kind + size);
            Times times;
            Paths paths;
            for (int k = 0; k < count; ++k) {
                const auto problem = Draw(draws, static_cast<Class>(kind), size);
                Time(*problem, *outcome, paths, times);
            }
            Report(ClassNames[kind], size, times, paths);
        }
    }
    Times times;
    Paths paths;
    Time(*KleeMinty(50), *outcome, paths, times);
    Report("Klee-Minty", 50, times, paths);
}
