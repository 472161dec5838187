// Random linear programs with a random basis of each, for the basis proof's
// test and benchmark. Four kinds of numbers: small integers with many zeros
// (degenerate vertices, exact zeros everywhere), binary-scaled values
// +-(1 + k/16) 2^e, magnitudes spread log-uniformly over 1e-160..1e160, and
// values near the limits of Extended (rows and columns scaled by up to
// 2^+-8000 each).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "solver/outcome.h"

namespace pivora::testing {

enum class NumberKind { SmallIntegers, BinaryScaled, WideRange, NearLimits };

inline const char* NameOf(NumberKind kind)
{
    switch (kind) {
    case NumberKind::SmallIntegers:
        return "integers -9..9";
    case NumberKind::BinaryScaled:
        return "(1+k/16) 2^e";
    case NumberKind::WideRange:
        return "1e-160..1e160";
    case NumberKind::NearLimits:
        return "near 2^+-16000";
    }
    return "";
}

struct BasisCase {
    TProblem P{};
    int m = 0;
    int n = 0;
    BasisLabels basis{};
    int equalityOfColumn[MaxVariables] = {};
};

class RandomBases {
public:
    explicit RandomBases(std::uint64_t seed) : rng_(seed) {}

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // A problem of the kind with m constraints and n variables, and a random
    // basis of it (which may be singular).
    BasisCase Draw(NumberKind kind, int m, int n)
    {
        BasisCase c;
        c.m = m;
        c.n = n;
        FillProblem(kind, c);
        DrawBasis(c);
        return c;
    }

    // A new random basis of the same problem.
    void DrawBasis(BasisCase& c)
    {
        const int m = c.m;
        const int n = c.n;
        int variables[MaxVariables + MaxConstraints];
        for (int v = 0; v < n + m; ++v) {
            variables[v] = v;
        }
        std::shuffle(variables, variables + n + m, rng_);
        for (int i = 0; i < m; ++i) {
            // An equality's slack still in its own row keeps label 0, as
            // before the equality phase; anywhere else it is a redundant
            // equality's, labelled like any slack.
            const int v = variables[i];
            c.basis.rowLabel[i] = v < n ? v + 1 : (IsEquality(c, v - n) && v - n == i ? 0 : -(v - n + 1));
        }
        for (int j = 0; j < n; ++j) {
            const int v = variables[m + j];
            const bool equalitySlack = v >= n && IsEquality(c, v - n);
            c.basis.columnLabel[j] = v < n ? v + 1 : (equalitySlack ? 0 : -(v - n + 1));
            c.equalityOfColumn[j] = equalitySlack ? v - n + 1 : 0;
        }
    }

private:
    static bool IsEquality(const BasisCase& c, int constraint) { return c.P[constraint][c.n + 1] == 0; }

    Extended Value(NumberKind kind)
    {
        switch (kind) {
        case NumberKind::SmallIntegers:
            return Uniform(0, 9) < 3 ? 0 : Uniform(-9, 9);
        case NumberKind::BinaryScaled:
        case NumberKind::NearLimits:
            return Uniform(0, 9) < 2 ? 0 : Sign() * std::ldexp(1 + Uniform(0, 15) / 16.0L, Uniform(-20, 20));
        case NumberKind::WideRange:
            return Uniform(0, 9) < 1
                ? 0
                : Sign() * std::pow(10.0L, std::uniform_real_distribution<double>(-160, 160)(rng_));
        }
        return 0;
    }

    int Sign() { return Uniform(0, 1) ? 1 : -1; }

    void FillProblem(NumberKind kind, BasisCase& c)
    {
        const int m = c.m;
        const int n = c.n;
        const bool nearLimits = kind == NumberKind::NearLimits;
        int rowExponent[MaxConstraints + 1];
        int columnExponent[MaxVariables + 1];
        for (int i = 0; i <= m; ++i) {
            rowExponent[i] = nearLimits ? Uniform(-8000, 8000) : 0;
        }
        for (int j = 0; j <= n; ++j) {
            columnExponent[j] = nearLimits ? Uniform(-8000, 8000) : 0;
        }
        for (int i = 0; i <= m; ++i) {
            for (int j = 0; j <= n; ++j) {
                c.P[i][j] = std::ldexp(Value(kind), rowExponent[i] + columnExponent[j]);
            }
            const int relation = Uniform(0, 4);
            c.P[i][n + 1] = i == m ? Sign() : relation < 2 ? -1 : relation < 4 ? 1 : 0;
        }
    }

    std::mt19937_64 rng_;
};

} // namespace pivora::testing
