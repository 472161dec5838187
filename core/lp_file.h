// The grids' problem as a CPLEX LP file: every cell as the Solve command
// reads it, so that what the window solves and what the file says are one
// problem. Constraints are named c1.., variables x1.., and every variable
// appears in the objective, zero or not, so that the file keeps the count.
#pragma once

#include "core/problem_cells.h"
#include "core/solve_command.h"

#include <string>

namespace pivora {

enum class SaveFault {
    None,
    Unreadable, // the cell does not read, as the Solve command would find
    TooSmall,   // reads, but below the 80-bit range and not zero: no file reader takes it as written
};

struct LpFile {
    SaveFault fault = SaveFault::None;
    std::string text; // the file, when there is no fault
    Grid grid = Grid::Constraints;
    int col = 0; // the first cell at fault, in the Solve command's reading order
    int row = 0;
};

// Empty cells are written as the Solve command reads them ("0", "<="), but
// the cells themselves are not touched.
LpFile WriteLpFile(const ProblemCells& cells);

// How a cell's number text goes into the file: without its blanks, as typed
// where an LP reader takes it as one number token after its sign, otherwise
// as the same decimal written plainly ("1e" as "1", "." as "0", "+5" as
// "5"). The text must read as a number.
struct LpNumber {
    bool negative = false;
    std::string digits; // without the sign
};
LpNumber LpNumberText(std::string_view typed);

} // namespace pivora
