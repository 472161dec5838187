// A block of cells as spreadsheets pass it through the clipboard: the fields
// of a row separated by tabs, the rows by line breaks. Pasted into a grid it
// fills the cells from the current one to the right and downwards; copied out
// of a grid it holds every shown data cell, so a problem goes to a
// spreadsheet and comes back to the same cells.
#pragma once

#include "core/cell_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace pivora {

using CellBlock = std::vector<std::vector<std::string>>; // rows of fields

// A text with a tab or a line break is a block; any other text is a single
// value, which goes into the cell being edited.
bool IsCellBlock(std::string_view text);

// Splits at tabs and at line breaks ("\n", "\r\n" or "\r"). A final line
// break ends the last row and starts none.
CellBlock SplitCellBlock(std::string_view text);

// Writes the block into the table with its first field at (col, row). Fields
// that would fall beyond lastColumn or lastRow are left out; the answer says
// whether the whole block went in.
bool PasteCellBlock(CellTable& cells, const CellBlock& block, int col, int row, int lastColumn, int lastRow);

// The data cells (1, 1) to (lastColumn, lastRow) as a block text, each row
// ended by a line break.
std::string CopyCellBlock(const CellTable& cells, int lastColumn, int lastRow);

} // namespace pivora
