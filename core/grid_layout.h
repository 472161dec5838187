// The layout of the two grids' cell tables, kept without any widget: the
// header cells, the column rotation when the number of variables steps by
// one, and the emptying of every input cell.
#pragma once

#include "core/cell_table.h"
#include "core/edition_texts.h"

namespace pivora {

// The last row and column the handlers ever address: the largest constraint
// count (50) and the largest variable count plus the relation and the
// right-hand side (52).
inline constexpr int LastInputRow = CellTable::Rows - 1;
inline constexpr int LastInputColumn = CellTable::Columns - 1;

// One variable fewer, before the constraint grid shows fewer columns:
// in every row 1..50 the last three shown columns c-3, c-2, c-1 turn one
// place to the left, so the relation and the right-hand side follow the
// last remaining coefficient and the removed coefficient goes to column c-1,
// where it waits, hidden, for the variable to come back.
void RotateLastColumnsLeft(CellTable& constraints, int shownColumns);

// One variable more, after the constraint grid shows one column more: the
// last three shown columns turn one place to the right, bringing back the
// coefficient kept in the new last column (or an empty text).
void RotateLastColumnsRight(CellTable& constraints, int shownColumns);

// Where a text of column col of the constraint grid stands after the turn
// above with the same shownColumns: the three turned columns change places,
// every other column stays. What keeps a cell's place across turns (the
// undo) follows its text by these.
int ColumnAfterTurnLeft(int col, int shownColumns);
int ColumnAfterTurnRight(int col, int shownColumns);

// Empties every input cell of a grid, shown or hidden: rows 1..50 of the
// constraint grid, row 1 of the objective grid, columns 1..52. The headers in
// row 0 and column 0 stay.
void ClearConstraintInputs(CellTable& constraints);
void ClearObjectiveInputs(CellTable& objective);

// The header cells for n variables and m constraints: the corner, the
// variable headers, the constraint headers, then the relation and
// right-hand-side headers. No other cell is touched, so headers beyond the
// shown columns and rows keep whatever they held.
void WriteConstraintHeaders(CellTable& constraints, int n, int m, const EditionTexts& texts);
// The corner, the row header, then the variable headers.
void WriteObjectiveHeaders(CellTable& objective, int n, const EditionTexts& texts);

} // namespace pivora
