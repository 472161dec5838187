// A problem as the two grids hold it: the counts, the Max/Min choice and the
// input cells (constraint grid rows 1..m, columns 1..n+2; objective grid
// row 1, columns 1..n), as text. What a file opens into and saves from.
#pragma once

#include "core/cell_table.h"

namespace pivora {

struct ProblemCells {
    int n = 2; // variables
    int m = 2; // constraints
    bool maximize = true;
    CellTable constraints; // NB
    CellTable objective;   // ZF
};

} // namespace pivora
