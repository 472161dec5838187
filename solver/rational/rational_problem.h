// A linear program in exact rational arithmetic (GMP): the numbers as the user
// or the file wrote them, each decimal its own rational, for the views and
// proofs that must not see the rounding of the 80-bit values.
#pragma once

#include <gmpxx.h>

#include <vector>

namespace pivora {

using Vector = std::vector<mpq_class>;
using Matrix = std::vector<Vector>;

// Constraint i is a[i] . x R b[i] with R by relation[i]: -1 "<=", +1 ">=",
// 0 "="; every x >= 0. The objective c . x + constant is maximised or
// minimised.
struct RationalProblem {
    int m = 0;
    int n = 0;
    Matrix a;
    Vector b;
    std::vector<int> relation;
    Vector c;
    mpq_class constant;
    bool maximize = true;
};

} // namespace pivora
