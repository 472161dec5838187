// Programs with many optimal corners: the top facet of the unit cube, and
// small random programs whose optimum is seldom unique (integer rows built
// around a feasible point, and an objective that is 0, a copy of one row, or
// sparse, so that whole edges and facets tie). No test framework: the
// benchmark and a cross-check program draw the same ones.
#pragma once

#include "tests/solver/linear_program.h"

#include <random>

namespace pivora::testing {

// max x_n subject to x_j <= 1, j = 1..n: the facet x_n = 1 of the unit
// cube, 2^(n-1) optimal vertices.
inline LinearProgram CubeFacet(int n)
{
    LinearProgram lp;
    for (int j = 0; j < n; ++j) {
        Constraint row{std::vector<Extended>(n, 0), Le, 1};
        row.a[j] = 1;
        lp.rows.push_back(row);
        lp.c.push_back(j == n - 1 ? 1 : 0);
    }
    return lp;
}

class TiedPrograms {
public:
    explicit TiedPrograms(std::uint64_t seed) : rng_(seed) {}

    LinearProgram Next()
    {
        const int m = Uniform(1, 5);
        const int n = Uniform(1, 5);
        std::vector<int> x(n);
        for (int& v : x)
            v = Uniform(0, 2);
        LinearProgram lp;
        for (int i = 0; i < m; ++i) {
            Constraint row{{}, Le, 0};
            int lhs = 0;
            for (int j = 0; j < n; ++j) {
                row.a.push_back(Uniform(0, 2) == 0 ? 0 : Uniform(-1, 3));
                lhs += int(row.a[j]) * x[j];
            }
            const int r = Uniform(1, 10);
            row.code = r <= 6 ? Le : r <= 8 ? Ge : Eq;
            const int slack = Uniform(0, 1) == 0 ? 0 : Uniform(1, 2);
            row.b = row.code < 0 ? lhs + slack : row.code > 0 ? lhs - slack : lhs;
            lp.rows.push_back(row);
        }
        const int kind = Uniform(1, 3);
        const Constraint& copied = lp.rows[Uniform(0, m - 1)];
        for (int j = 0; j < n; ++j) {
            lp.c.push_back(kind == 1 ? 0 : kind == 2 ? copied.a[j] : Uniform(0, 2) == 0 ? Uniform(-2, 2) : 0);
        }
        lp.sense = Uniform(0, 1) == 1 ? Max : Min;
        lp.constant = Uniform(-3, 3);
        return lp;
    }

private:
    int Uniform(int lo, int hi) { return lo + int(rng_() % std::uint64_t(hi - lo + 1)); }

    std::mt19937_64 rng_;
};

} // namespace pivora::testing
