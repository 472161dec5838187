#include "bench/peer_problems.h"

#include <cmath>
#include <cstdint>
#include <random>

namespace pivora {

const char* ClassName(CoefficientClass coefficients)
{
    switch (coefficients) {
    case CoefficientClass::SmallIntegers:
        return "small integers";
    case CoefficientClass::BinaryScaled:
        return "binary-scaled";
    default:
        return "wide range";
    }
}

namespace {

// The random draws of one problem set.
class Draws {
public:
    Draws(CoefficientClass coefficients, std::uint64_t seed) : coefficients_(coefficients), rng_(seed) {}

    int Uniform(int lo, int hi) { return lo + static_cast<int>(rng_() % (hi - lo + 1)); }

    // 30% of the coefficients are 0.
    Extended Coefficient() { return Uniform(1, 100) <= 30 ? 0 : Number(); }

    // A right-hand side drawn without regard to any point.
    Extended FreeRightHandSide()
    {
        return coefficients_ == CoefficientClass::SmallIntegers ? Uniform(-10, 10) : Number();
    }

private:
    // One number of the class, sign included; among small integers it can be 0.
    Extended Number()
    {
        switch (coefficients_) {
        case CoefficientClass::SmallIntegers:
            return Uniform(-9, 9);
        case CoefficientClass::BinaryScaled:
            return Sign() * std::ldexp(1 + Uniform(0, 15) / 16.0L, Uniform(-20, 20));
        default:
            return Sign() * std::pow(10.0, std::uniform_real_distribution<double>(-160, 160)(rng_));
        }
    }

    int Sign() { return Uniform(0, 1) == 1 ? 1 : -1; }

    CoefficientClass coefficients_;
    std::mt19937_64 rng_;
};

std::uint64_t Seed(CoefficientClass coefficients, int size)
{
    return 777 + 1000 * static_cast<std::uint64_t>(coefficients) + size;
}

} // namespace

// Relations half "<=", 30% ">=", 20% "=". Half of the problems are built
// around a point x* >= 0 of small integers that satisfies every row (mostly
// optimal, some unbounded); the others take their right-hand sides at random
// (mostly infeasible). A planted right-hand side is summed in Extended and
// rounded to a double, which can move it off x* by an ulp.
std::vector<std::unique_ptr<PeerProblem>> PeerProblems(CoefficientClass coefficients, int size, int count)
{
    Draws draws(coefficients, Seed(coefficients, size));
    std::vector<std::unique_ptr<PeerProblem>> problems;
    for (int k = 0; k < count; ++k) {
        auto problem = std::make_unique<PeerProblem>();
        problem->P = {};
        problem->m = size;
        problem->n = size;
        const bool planted = k % 2 == 0;
        std::vector<int> x(size);
        for (int& v : x) {
            v = draws.Uniform(0, 2) == 0 ? 0 : draws.Uniform(1, 4);
        }
        for (int i = 0; i < size; ++i) {
            const int r = draws.Uniform(1, 10);
            const int code = r <= 5 ? -1 : r <= 8 ? 1 : 0;
            Extended lhs = 0;
            for (int j = 0; j < size; ++j) {
                problem->P[i][j] = draws.Coefficient();
                lhs += problem->P[i][j] * x[j];
            }
            const int slack = draws.Uniform(0, 3);
            const Extended b = !planted ? draws.FreeRightHandSide()
                : code > 0              ? lhs - slack
                : code < 0              ? lhs + slack
                                        : lhs;
            problem->P[i][size] = static_cast<double>(b);
            problem->P[i][size + 1] = code;
        }
        for (int j = 0; j < size; ++j) {
            problem->P[size][j] = draws.Coefficient();
        }
        problem->P[size][size + 1] = draws.Uniform(0, 1) == 1 ? 1 : -1;
        problems.push_back(std::move(problem));
    }
    return problems;
}

std::vector<double> GivenEntries(const PeerProblem& problem)
{
    std::vector<double> entries;
    for (int i = 0; i < problem.m; ++i) {
        for (int j = 0; j < problem.n; ++j) {
            entries.push_back(static_cast<double>(problem.P[i][j]));
        }
    }
    for (int i = 0; i < problem.m; ++i) {
        entries.push_back(static_cast<double>(problem.P[i][problem.n]));
    }
    for (int j = 0; j < problem.n; ++j) {
        entries.push_back(static_cast<double>(problem.P[problem.m][j]));
    }
    return entries;
}

} // namespace pivora
