// A small tableau for the selection rules' tests: three constraint rows over
// two columns, the objective row and the labels; row labels sit in column 3.
#pragma once

#include <vector>

#include "solver/tableau.h"

namespace pivora::testing {

inline Tableau ThreeByTwo(const std::vector<std::vector<Extended>>& rows)
{
    Tableau t;
    t.m = 3;
    t.n = 2;
    for (int i = 0; i <= 4; ++i) {
        for (int j = 0; j <= 3; ++j) {
            t.T[i][j] = rows[i][j];
        }
    }
    return t;
}

} // namespace pivora::testing
