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

// In a block copied from a German spreadsheet, numbers carry a decimal
// comma ("1,5"). Its commas become points ("1.5") when the block has no
// other use for commas: every field that holds a comma holds exactly one
// and, read with the comma as the decimal separator, is a number by the
// rules a cell is read by (blanks, a sign, digits, an exponent). A field
// such as "1,2,3" (a row of comma-separated values), "a,b", "<=," or
// "1.234,5" is another use, and then no comma of the block changes. The
// answer says whether any did.
bool ReadDecimalCommas(CellBlock& block);

// The last column and row a block reaches with its first field at (col, row).
struct BlockEnd {
    int lastColumn;
    int lastRow;
};
BlockEnd EndOfBlock(const CellBlock& block, int col, int row);

int FieldCount(const CellBlock& block);

// Writes the block into the table with its first field at (col, row). Fields
// that would fall beyond lastColumn or lastRow are left out; the answer is
// how many were.
int PasteCellBlock(CellTable& cells, const CellBlock& block, int col, int row, int lastColumn, int lastRow);

// The data cells (1, 1) to (lastColumn, lastRow) as a block text, each row
// ended by a line break.
std::string CopyCellBlock(const CellTable& cells, int lastColumn, int lastRow);

} // namespace pivora
