// RunSimplex on fixed sets of random dense problems: time per solve, and the
// exchange steps and tableau entry updates per solve, from which the time
// per entry update follows. Each set is timed with the check of the outcome
// and with the rules alone; the second set, whose coefficients spread from
// 2^-20 to 2^20, is where the check fires and the run is solved again; on
// the third, half dense with the same spread, most runs go on to the last
// resort.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <cmath>

#include <benchmark/benchmark.h>

#include "solver/solve.h"

namespace {

using namespace pivora;

struct Problem {
    TProblem P;
    int m;
    int n;
};

// The random draws of every problem set, from a seed of its own.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : rng_(seed) {}

    int Uniform(int lo, int hi) { return lo + static_cast<int>(rng_() % (hi - lo + 1)); }

    // +-(1 + k/16) 2^e, e in -20..20: exact in binary, spread over 12 orders.
    Extended Wide() { return (Uniform(0, 1) ? 1 : -1) * std::ldexp(1 + Uniform(0, 15) / 16.0L, Uniform(-20, 20)); }

private:
    std::mt19937_64 rng_;
};

// size x size, every entry 0, the objective to maximise.
std::unique_ptr<Problem> EmptyProblem(int size)
{
    auto problem = std::make_unique<Problem>();
    problem->P = {};
    problem->m = size;
    problem->n = size;
    problem->P[size][size + 1] = 1;
    return problem;
}

// Dense problems, every coefficient 1..9: three in four constraints "<=",
// the others ">=", right-hand sides built around a point x* >= 0 so that
// each is feasible (phase 1 has work when a ">=" row starts negative), and an
// objective 1..9 to maximise, bounded by the "<=" rows.
std::vector<std::unique_ptr<Problem>> DenseProblems(int size, int count)
{
    Draws draws(4242 + size);
    std::vector<std::unique_ptr<Problem>> problems;
    for (int k = 0; k < count; ++k) {
        auto problem = EmptyProblem(size);
        std::vector<int> x(size);
        for (int& v : x) {
            v = draws.Uniform(0, 3);
        }
        for (int i = 0; i < size; ++i) {
            int lhs = 0;
            for (int j = 0; j < size; ++j) {
                const int a = draws.Uniform(1, 9);
                problem->P[i][j] = a;
                lhs += a * x[j];
            }
            const bool atLeast = draws.Uniform(1, 4) == 1;
            problem->P[i][size] = atLeast ? lhs - draws.Uniform(0, 5) : lhs + draws.Uniform(0, 5);
            problem->P[i][size + 1] = atLeast ? 1 : -1;
        }
        for (int j = 0; j < size; ++j) {
            problem->P[size][j] = draws.Uniform(1, 9);
        }
        problems.push_back(std::move(problem));
    }
    return problems;
}

// The same shape with wide coefficients and x* in multiples of 1/16: the
// spread on which the rules can go wrong.
std::vector<std::unique_ptr<Problem>> WideProblems(int size, int count)
{
    Draws draws(2424 + size);
    std::vector<std::unique_ptr<Problem>> problems;
    for (int k = 0; k < count; ++k) {
        auto problem = EmptyProblem(size);
        std::vector<Extended> x(size);
        for (Extended& v : x) {
            v = draws.Uniform(0, 64) / 16.0L;
        }
        for (int i = 0; i < size; ++i) {
            Extended lhs = 0;
            for (int j = 0; j < size; ++j) {
                problem->P[i][j] = draws.Wide();
                lhs += problem->P[i][j] * x[j];
            }
            const bool atLeast = draws.Uniform(1, 4) == 1;
            problem->P[i][size] = atLeast ? lhs - draws.Uniform(0, 5) : lhs + draws.Uniform(0, 5);
            problem->P[i][size + 1] = atLeast ? 1 : -1;
        }
        for (int j = 0; j < size; ++j) {
            problem->P[size][j] = draws.Wide();
        }
        problems.push_back(std::move(problem));
    }
    return problems;
}

// Half the coefficients wide, the others 0; every row "<=" with b >= 0, so
// the origin is feasible; an objective of the same kind to maximise.
std::vector<std::unique_ptr<Problem>> HalfDenseWideProblems(int size, int count)
{
    Draws draws(2442 + size);
    auto coefficient = [&draws]() -> Extended { return draws.Uniform(0, 1) == 0 ? 0 : draws.Wide(); };
    std::vector<std::unique_ptr<Problem>> problems;
    for (int k = 0; k < count; ++k) {
        auto problem = EmptyProblem(size);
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
    const auto solve = state.range(2) == 1 ? pivora::Solve : SolveByTheRuleAlone;
    auto outcome = std::make_unique<Outcome>();
    const double updatesPerStep = (size + 1.0) * (size + 1.0);
    std::int64_t steps = 0;
    std::int64_t lastResorts = 0;
    std::int64_t exactEndings = 0;
    size_t next = 0;
    for (auto _ : state) {
        const Problem& problem = *problems[next];
        next = (next + 1) % problems.size();
        Trace trace;
        solve(pivora::Problem(problem.P, problem.m, problem.n), *outcome, trace, {});
        benchmark::DoNotOptimize(outcome->NSol);
        steps += trace.rule.Total();
        lastResorts += trace.checkFired && !trace.keptByBases;
        exactEndings += trace.endedBy == EndingStep::Exact;
    }
    // How often the last resort solved the problem again, and how often the
    // exact method within its budget ended it.
    state.counters["lastResort/solve"] =
        benchmark::Counter(static_cast<double>(lastResorts), benchmark::Counter::kAvgIterations);
    state.counters["exact/solve"] =
        benchmark::Counter(static_cast<double>(exactEndings), benchmark::Counter::kAvgIterations);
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
