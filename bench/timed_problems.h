// The problems the Solve's timings are taken on: square, of small integers,
// of binary orders or of magnitudes spread over 1e-160..1e160, each drawn
// from a seed, for bench_solve_times and for the comparison with QSopt_ex.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>

#include "solver/records.h"

namespace pivora::bench {

struct TimedProblem {
    TProblem P{};
    int m = 0;
    int n = 0;
};

class Draws {
public:
    explicit Draws(std::uint64_t seed) : rng_(seed) {}

    int Uniform(int lo, int hi) { return lo + static_cast<int>(rng_() % (hi - lo + 1)); }
    Extended Sign() { return Uniform(0, 1) ? 1 : -1; }
    // +-(1 + k/16) 2^e, e in -20..20: exact in binary.
    Extended Binary() { return Sign() * std::ldexp(1 + Uniform(0, 15) / 16.0L, Uniform(-20, 20)); }
    // Magnitudes log-uniform over 1e-160..1e160.
    Extended WideRange() { return Sign() * std::pow(10.0L, Uniform(-160000, 160000) / 1000.0L); }

private:
    std::mt19937_64 rng_;
};

enum Class { SmallIntegers, BinaryScaled, WideRange, ClassCount };
inline const char* const ClassNames[] = {"integers -9..9", "binary-scaled", "wide-range 1e-160..1e160"};

// Half dense; relations half "<=", 30 % ">=", 20 % "="; right-hand sides of
// the same kind; Max or Min: a mix of optima, empty and unbounded problems.
inline std::unique_ptr<TimedProblem> Draw(Draws& draws, Class kind, int size)
{
    auto entry = [&]() -> Extended {
        if (draws.Uniform(0, 1) == 0) {
            return 0;
        }
        switch (kind) {
        case SmallIntegers:
            return draws.Uniform(-9, 9);
        case BinaryScaled:
            return draws.Binary();
        default:
            return draws.WideRange();
        }
    };
    auto problem = std::make_unique<TimedProblem>();
    problem->m = size;
    problem->n = size;
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j <= size; ++j) {
            problem->P[i][j] = entry();
        }
        const int r = draws.Uniform(1, 10);
        problem->P[i][size + 1] = r <= 5 ? -1 : r <= 8 ? 1 : 0;
    }
    for (int j = 0; j < size; ++j) {
        problem->P[size][j] = entry();
    }
    problem->P[size][size + 1] = draws.Sign();
    return problem;
}

} // namespace pivora::bench
