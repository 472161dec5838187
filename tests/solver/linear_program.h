// A linear program written the way a reader states it, row by row, and the
// matrix the window would fill from it. No test framework: the problem
// generators and the benchmarks share it.
#pragma once

#include <cmath>
#include <vector>

#include "solver/records.h"

namespace pivora::testing {

// Relation codes and sense flags as the window writes them.
inline constexpr Extended Le = -1;
inline constexpr Extended Ge = 1;
inline constexpr Extended Eq = 0;
inline constexpr Extended Max = 1;
inline constexpr Extended Min = -1;

struct Constraint {
    std::vector<Extended> a;
    Extended code;
    Extended b;
};

struct LinearProgram {
    std::vector<Constraint> rows;
    std::vector<Extended> c;
    Extended sense = Max;
    Extended constant = 0;

    int m() const { return static_cast<int>(rows.size()); }
    int n() const { return static_cast<int>(c.size()); }

    // The matrix as the window fills it: zero everywhere else.
    TProblem Matrix() const
    {
        TProblem P{};
        for (int i = 0; i < m(); ++i) {
            for (int j = 0; j < n(); ++j) {
                P[i][j] = rows[i].a[j];
            }
            P[i][n()] = rows[i].b;
            P[i][n() + 1] = rows[i].code;
        }
        for (int j = 0; j < n(); ++j) {
            P[m()][j] = c[j];
        }
        P[m()][n()] = constant;
        P[m()][n() + 1] = sense;
        return P;
    }
};

// Klee and Minty's cube: maximise sum 2^(n-j) x_j subject to
// sum_{j<i} 2^(i-j+1) x_j + x_i <= 5^i. The largest-coefficient rule visits
// all 2^n vertices.
inline LinearProgram KleeMintyCube(int n)
{
    LinearProgram lp;
    for (int i = 0; i < n; ++i) {
        Constraint row{std::vector<Extended>(n, 0), Le, std::pow(5.0L, i + 1)};
        for (int j = 0; j < i; ++j) {
            row.a[j] = std::ldexp(1.0L, i - j + 1);
        }
        row.a[i] = 1;
        lp.rows.push_back(row);
        lp.c.push_back(std::ldexp(1.0L, n - i - 1));
    }
    return lp;
}

} // namespace pivora::testing
