// RunSimplex on fixed sets of random dense problems: time per solve, and the
// exchange steps and tableau entry updates per solve, from which the time
// per entry update follows.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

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

void BM_RunSimplex(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    const auto problems = DenseProblems(size, 32);
    auto S = std::make_unique<TSolutions>();
    const double updatesPerStep = (size + 1.0) * (size + 1.0);
    std::int64_t steps = 0;
    size_t next = 0;
    for (auto _ : state) {
        const Problem& problem = *problems[next];
        next = (next + 1) % problems.size();
        int NSol = 0;
        RunStatistics statistics;
        RunSimplexWithStatistics(problem.P, problem.m, problem.n, *S, NSol, statistics);
        benchmark::DoNotOptimize(NSol);
        steps += statistics.TotalExchangeSteps();
    }
    state.counters["steps/solve"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    state.counters["updates/solve"] =
        benchmark::Counter(static_cast<double>(steps) * updatesPerStep, benchmark::Counter::kAvgIterations);
    // Seconds per entry update: the inverse of a rate over the updates done.
    state.counters["time/update"] = benchmark::Counter(static_cast<double>(steps) * updatesPerStep,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_RunSimplex)->Arg(10)->Arg(25)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
