// Why a cell's text does not read as the Solve command reads it, in the
// edition's words: a decimal comma, an exponent beyond the 80-bit range, a
// letter, blanks where none may stand, a relation that is none of the six.
#pragma once

#include "core/edition.h"
#include "core/solve_command.h"

#include <string>
#include <string_view>

namespace pivora {

struct CellExplanation {
    std::string reason; // the cell's tooltip
    std::string line;   // the line under the grids: the cell named, then the reason
};

// The cell (col, row) of `grid` for n variables, holding `text`, which does
// not read: the relation column n+1 of the constraint grid as a relation,
// every other cell as a number.
CellExplanation ExplainUnreadableCell(Grid grid, int col, int row, int n, std::string_view text, Edition edition);

} // namespace pivora
