// RunSimplex on fixed sets of random dense problems: time per solve, and the
// exchange steps and tableau entry updates per solve, from which the time
// per entry update follows. Each set is timed with the check of the outcome
// and with the rules alone; the second set, whose coefficients spread from
// 2^-20 to 2^20, is where the check fires and the run is solved again; on
// the third, half dense with the same spread, most runs go on to the exact
// re-solve.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <cmath>

#include <benchmark/benchmark.h>

#include "solver/run_statistics.h"

namespace {

using namespace pivora;

struct Problem {
    TProblem P;
    int m;
    int n;
};

// Dense problems, every coefficient 1..9: three in four constraints "<=",
// the others ">=", right-hand sides built around a point x* >= 0 so that
// each is feasible (phase 1 has work when a ">=" row starts negative), and an
// objective 1..9 to maximise, bounded by the "<=" rows.
std::vector<std::unique_ptr<Problem>> DenseProblems(int size, int count)
{
    std::mt19937_64 rng(4242 + size);
    auto uniform = [&rng](int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); };
    std::vector<std::unique_ptr<Problem>> problems;
    for (int k = 0; k < count; ++k) {
        auto problem = std::make_unique<Problem>();
        problem->P = {};
        problem->m = size;
        problem->n = size;
        std::vector<int> x(size);
        for (int& v : x) {
            v = uniform(0, 3);
        }
        for (int i = 0; i < size; ++i) {
            int lhs = 0;
            for (int j = 0; j < size; ++j) {
                const int a = uniform(1, 9);
                problem->P[i][j] = a;
                lhs += a * x[j];
            }
            const bool atLeast = uniform(1, 4) == 1;
            problem->P[i][size] = atLeast ? lhs - uniform(0, 5) : lhs + uniform(0, 5);
            problem->P[i][size + 1] = atLeast ? 1 : -1;
        }
        for (int j = 0; j < size; ++j) {
            problem->P[size][j] = uniform(1, 9);
        }
        problem->P[size][size + 1] = 1;
        problems.push_back(std::move(problem));
    }
    return problems;
}

// The same shape with coefficients +-(1 + k/16) 2^e, e in -20..20, and x*
// in multiples of 1/16: the spread on which the rules can go wrong.
std::vector<std::unique_ptr<Problem>> WideProblems(int size, int count)
{
    std::mt19937_64 rng(2424 + size);
    auto uniform = [&rng](int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); };
    auto coefficient = [&] {
        return (uniform(0, 1) ? 1 : -1) * std::ldexp(1 + uniform(0, 15) / 16.0L, uniform(-20, 20));
    };
    std::vector<std::unique_ptr<Problem>> problems;
    for (int k = 0; k < count; ++k) {
        auto problem = std::make_unique<Problem>();
        problem->P = {};
        problem->m = size;
        problem->n = size;
        std::vector<Extended> x(size);
        for (Extended& v : x) {
            v = uniform(0, 64) / 16.0L;
        }
        for (int i = 0; i < size; ++i) {
            Extended lhs = 0;
            for (int j = 0; j < size; ++j) {
                problem->P[i][j] = coefficient();
                lhs += problem->P[i][j] * x[j];
            }
            const bool atLeast = uniform(1, 4) == 1;
            problem->P[i][size] = atLeast ? lhs - uniform(0, 5) : lhs + uniform(0, 5);
            problem->P[i][size + 1] = atLeast ? 1 : -1;
        }
        for (int j = 0; j < size; ++j) {
            problem->P[size][j] = coefficient();
        }
        problem->P[size][size + 1] = 1;
        problems.push_back(std::move(problem));
    }
    return problems;
}

// Half the coefficients +-(1 + k/16) 2^e, e in -20..20, the others 0; every
// row "<=" with b >= 0, so the origin is feasible; an objective of the same
// kind to maximise.
std::vector<std::unique_ptr<Problem>> HalfDenseWideProblems(int size, int count)
{
    std::mt19937_64 rng(2442 + size);
    auto uniform = [&rng](int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); };
    auto coefficient = [&]() -> Extended {
        if (uniform(0, 1) == 0) {
            return 0;
        }
        return (uniform(0, 1) ? 1 : -1) * std::ldexp(1 + uniform(0, 15) / 16.0L, uniform(-20, 20));
    };
    std::vector<std::unique_ptr<Problem>> problems;
    for (int k = 0; k < count; ++k) {
        auto problem = std::make_unique<Problem>();
        problem->P = {};
        problem->m = size;
        problem->n = size;
        for (int i = 0; i < size; ++i) {
            for (int j = 0; j < size; ++j) {
                problem->P[i][j] = coefficient();
            }
            problem->P[i][size] = std::fabs(coefficient());
            problem->P[i][size + 1] = -1;
        }
        for (int j = 0; j < size; ++j) {
            problem->P[size][j] = coefficient();
        }
        problem->P[size][size + 1] = 1;
        problems.push_back(std::move(problem));
    }
    return problems;
}

std::vector<std::unique_ptr<Problem>> ProblemSet(int size, int set)
{
    switch (set) {
    case 0:
        return DenseProblems(size, 32);
    case 1:
        return WideProblems(size, 32);
    default:
        return HalfDenseWideProblems(size, 32);
    }
}

// Arguments: size, problem set (0 dense 1..9, 1 wide, 2 half-dense wide),
// check (1) or rules alone (0).
void BM_RunSimplex(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    const auto problems = ProblemSet(size, static_cast<int>(state.range(1)));
    const CheckMode mode = state.range(2) == 1 ? CheckMode::Checked : CheckMode::RulesOnly;
    auto S = std::make_unique<TSolutions>();
    const double updatesPerStep = (size + 1.0) * (size + 1.0);
    std::int64_t steps = 0;
    std::int64_t resolves = 0;
    std::int64_t exactResolves = 0;
    size_t next = 0;
    for (auto _ : state) {
        const Problem& problem = *problems[next];
        next = (next + 1) % problems.size();
        int NSol = 0;
        RunStatistics statistics;
        RunSimplexWithStatistics(problem.P, problem.m, problem.n, *S, NSol, statistics, CyclingBackstopSteps,
                                 mode);
        benchmark::DoNotOptimize(NSol);
        steps += statistics.TotalExchangeSteps();
        resolves += statistics.checkFired;
        exactResolves += statistics.checkFired && !statistics.stableOutcomeHolds;
    }
    state.counters["resolved/solve"] =
        benchmark::Counter(static_cast<double>(resolves), benchmark::Counter::kAvgIterations);
    state.counters["exact/solve"] =
        benchmark::Counter(static_cast<double>(exactResolves), benchmark::Counter::kAvgIterations);
    state.counters["steps/solve"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    state.counters["updates/solve"] =
        benchmark::Counter(static_cast<double>(steps) * updatesPerStep, benchmark::Counter::kAvgIterations);
    // Seconds per entry update: the inverse of a rate over the updates done.
    state.counters["time/update"] = benchmark::Counter(static_cast<double>(steps) * updatesPerStep,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_RunSimplex)
    ->ArgNames({"size", "set", "checked"})
    ->ArgsProduct({{10, 25, 50}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
