// The random linear programs of the solver's tests, in one place so that a
// benchmark can draw the very same ones: integer programs (ties, degenerate
// bases and cycling common), programs of numbers of several spreads (0/1,
// reals, binary orders: where the check of the outcome fires), and programs
// of a chosen shape (origin-feasible rows, flat objectives: long walks over
// alternative optima), and programs whose numbers spread over many binary or
// decimal orders (where the last resort answers). Each draws from a seed of
// its caller.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "tests/solver/linear_program.h"

namespace pivora::testing {

struct IntegerKind {
    const char* name;
    int magnitude;   // coefficients in -magnitude..magnitude
    int zeroPercent; // share of coefficients forced to 0
};

inline const IntegerKind IntegerKinds[] = {{"integers -9..9", 9, 30}, {"sparse integers -3..3", 3, 50}};

class IntegerPrograms {
public:
    explicit IntegerPrograms(std::uint64_t seed) : rng_(seed) {}

    int Uniform(int lo, int hi) { return lo + static_cast<int>(rng_() % static_cast<std::uint64_t>(hi - lo + 1)); }

    // Half of the problems are built around a point x* >= 0 that satisfies
    // every constraint, so that optima are common; the others take their
    // right-hand sides at random and are mostly infeasible or unbounded.
    LinearProgram Next(int m, int n, const IntegerKind& kind)
    {
        const bool planted = Uniform(0, 1) == 1;
        std::vector<int> x(n);
        for (int& v : x) {
            v = Uniform(0, 2) == 0 ? 0 : Uniform(1, 4);
        }
        LinearProgram lp;
        for (int i = 0; i < m; ++i) {
            Constraint row{{}, Relation(), 0};
            int lhs = 0;
            for (int j = 0; j < n; ++j) {
                const int a = Coefficient(kind);
                row.a.push_back(a);
                lhs += a * x[j];
            }
            const int slack = Uniform(0, 2) == 0 ? 0 : Uniform(1, 3);
            row.b = !planted ? Uniform(-10, 10) : row.code > 0 ? lhs - slack : row.code < 0 ? lhs + slack : lhs;
            lp.rows.push_back(row);
        }
        for (int j = 0; j < n; ++j) {
            lp.c.push_back(Coefficient(kind));
        }
        lp.sense = Uniform(0, 1) == 1 ? Max : Min;
        return lp;
    }

private:
    int Coefficient(const IntegerKind& kind)
    {
        return Uniform(1, 100) <= kind.zeroPercent ? 0 : Uniform(-kind.magnitude, kind.magnitude);
    }

    // Half "<=" (some of them with codes other than -1), 30% ">=", 20% "=".
    Extended Relation()
    {
        const int r = Uniform(1, 10);
        if (r <= 5) {
            return r == 1 ? -3 : Le;
        }
        return r <= 8 ? Ge : Eq;
    }

    std::mt19937_64 rng_;
};

enum class Spread { Integers, ZeroOne, Reals, Wide };

struct SpreadKind {
    const char* name;
    Spread spread;
    int zeroPercent; // share of coefficients forced to 0
};

inline const SpreadKind SpreadKinds[] = {
    {"integers -9..9", Spread::Integers, 30},
    {"0/1", Spread::ZeroOne, 0},
    {"reals -1..1", Spread::Reals, 0},
    {"sparse reals -1..1", Spread::Reals, 60},
    {"wide +-u*2^e, e -20..20", Spread::Wide, 30},
};

class SpreadPrograms {
public:
    explicit SpreadPrograms(std::uint64_t seed) : rng_(seed) {}

    int Uniform(int lo, int hi) { return lo + static_cast<int>(rng_() % static_cast<std::uint64_t>(hi - lo + 1)); }

    // Half built around a point x* >= 0 that meets every constraint, half
    // with random right-hand sides (mostly infeasible or unbounded). Every
    // coefficient and x*_j has few significant bits, so a.x* is exact in
    // Extended and a planted equality is met exactly, not just to rounding.
    LinearProgram Next(int m, int n, const SpreadKind& kind)
    {
        const bool planted = Uniform(0, 1) == 1;
        std::vector<Extended> x(n);
        for (Extended& v : x) {
            v = Uniform(0, 2) == 0 ? 0 : Dyadic(4) * 4;
        }
        LinearProgram lp;
        for (int i = 0; i < m; ++i) {
            Constraint row{{}, Relation(), 0};
            Extended lhs = 0;
            for (int j = 0; j < n; ++j) {
                row.a.push_back(Coefficient(kind));
                lhs += row.a[j] * x[j];
            }
            const Extended slack = Uniform(0, 2) == 0 ? 0 : Fraction() * (1 + std::fabs(lhs));
            row.b = !planted ? Coefficient(kind) * 5 : row.code > 0 ? lhs - slack : row.code < 0 ? lhs + slack : lhs;
            lp.rows.push_back(row);
        }
        for (int j = 0; j < n; ++j) {
            lp.c.push_back(Coefficient(kind));
        }
        lp.sense = Uniform(0, 1) == 1 ? Max : Min;
        return lp;
    }

private:
    // In [0, 1), 53 random bits.
    Extended Fraction() { return static_cast<Extended>(rng_() >> 11) * 0x1p-53L; }

    // In [0, 1), a multiple of 2^-bits.
    Extended Dyadic(int bits) { return std::ldexp(static_cast<Extended>(rng_() >> (64 - bits)), -bits); }

    Extended Coefficient(const SpreadKind& kind)
    {
        if (Uniform(1, 100) <= kind.zeroPercent) {
            return 0;
        }
        switch (kind.spread) {
        case Spread::Integers:
            return Uniform(-9, 9);
        case Spread::ZeroOne:
            return Uniform(0, 1);
        case Spread::Reals:
            return Dyadic(20) * 2 - 1;
        case Spread::Wide:
            // About 10^-6..10^6: the spread the exchange step's flush trips on.
            return (Uniform(0, 1) ? 1 : -1) * std::ldexp(1 + Dyadic(4), Uniform(-20, 20));
        }
        return 0;
    }

    // Half "<=", 30% ">=", 20% "=".
    Extended Relation()
    {
        const int r = Uniform(1, 10);
        return r <= 5 ? Le : r <= 8 ? Ge : Eq;
    }

    std::mt19937_64 rng_;
};

// Random problems. Small kinds take integers -9..9 (ties and degeneracy
// abound); the badly scaled kind takes +-(1 + k/16) * 2^e, e in -20..20,
// exact in binary so that only the solver rounds. Large random problems are
// mostly infeasible: an origin-feasible shape ("<=" rows, b >= 0) keeps
// optima and rays coming at every size. A flat objective (all 0) makes every
// feasible basis optimal, so the walk over alternative optima runs long.
enum class ShapeNumbers { SmallIntegers, BadlyScaled };

struct Shape {
    int maxSize;
    double density;
    ShapeNumbers kind;
    int problems;
    bool originFeasible = false;
    bool flatObjective = false;
};

inline Extended ShapeCoefficient(std::mt19937_64& random, ShapeNumbers kind)
{
    if (kind == ShapeNumbers::SmallIntegers) {
        return static_cast<Extended>(static_cast<int>(random() % 19) - 9);
    }
    const int k = static_cast<int>(random() % 16);
    const int e = static_cast<int>(random() % 41) - 20;
    const Extended sign = random() % 2 ? 1 : -1;
    return sign * std::ldexp(1 + k / 16.0L, e);
}

// m x n, drawn as RandomProblem below draws the rest.
inline LinearProgram RandomProblemOfSize(std::mt19937_64& random, const Shape& shape, int m, int n)
{
    LinearProgram lp;
    std::uniform_real_distribution<double> chance(0, 1);
    auto entry = [&] { return chance(random) < shape.density ? ShapeCoefficient(random, shape.kind) : 0; };
    static const Extended codes[] = {Le, Le, Ge, Eq};
    for (int i = 0; i < m; ++i) {
        Constraint row;
        for (int j = 0; j < n; ++j) {
            row.a.push_back(entry());
        }
        row.code = shape.originFeasible ? Le : codes[random() % 4];
        row.b = shape.originFeasible ? std::fabs(entry()) : entry();
        lp.rows.push_back(row);
    }
    for (int j = 0; j < n; ++j) {
        lp.c.push_back(shape.flatObjective ? 0 : entry());
    }
    lp.sense = random() % 2 ? Max : Min;
    lp.constant = entry();
    return lp;
}

// m and n each 1..shape.maxSize.
inline LinearProgram RandomProblem(std::mt19937_64& random, const Shape& shape)
{
    const int m = 1 + static_cast<int>(random() % shape.maxSize);
    const int n = 1 + static_cast<int>(random() % shape.maxSize);
    return RandomProblemOfSize(random, shape, m, n);
}

// Numbers spread over binary orders, +-(1 + k/16) 2^e with e in -20..20, or
// over decimal ones, magnitudes 1e-160..1e160.
struct OrderSpread {
    const char* name;
    Extended (*draw)(std::mt19937_64&);
};

inline Extended BinaryOrders(std::mt19937_64& rng)
{
    const Extended sign = rng() % 2 ? 1 : -1;
    return sign * std::ldexp(1 + static_cast<Extended>(rng() % 16) / 16, static_cast<int>(rng() % 41) - 20);
}

inline Extended DecimalOrders(std::mt19937_64& rng)
{
    const Extended sign = rng() % 2 ? 1 : -1;
    return sign * std::pow(10.0L, static_cast<Extended>(rng() % 320001) / 1000 - 160);
}

inline const OrderSpread OrderSpreads[] = {{"binary orders", BinaryOrders},
                                           {"decimal orders 1e-160..1e160", DecimalOrders}};

// size x size, half the entries 0, relations "<=", ">=", "=" in 5:3:2, Max.
inline LinearProgram DrawOverOrders(std::mt19937_64& rng, const OrderSpread& spread, int size)
{
    auto entry = [&]() -> Extended { return rng() % 2 ? spread.draw(rng) : 0; };
    LinearProgram lp;
    for (int i = 0; i < size; ++i) {
        Constraint row{{}, 0, 0};
        for (int j = 0; j < size; ++j) {
            row.a.push_back(entry());
        }
        const int r = static_cast<int>(rng() % 10);
        row.code = r < 5 ? Le : r < 8 ? Ge : Eq;
        row.b = entry();
        lp.rows.push_back(row);
    }
    for (int j = 0; j < size; ++j) {
        lp.c.push_back(entry());
    }
    return lp;
}

} // namespace pivora::testing
