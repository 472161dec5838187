/*
 * Moves and fills texts in the cell tables behind the two grids. A turn shifts cells from row 1
 * down and leaves the headers in row 0 behind, so after the variable count changes, the header
 * writers must run with the new count to match them again. The two ColumnAfterTurn functions
 * repeat the turns' mapping for a single column and must change together with them.
 */
#include "core/grid_layout.h"

#include "core/number_text.h"

#include <string>
#include <utility>

namespace pivora {
namespace {

// The index follows the header text directly, written as a whole number.
std::string Indexed(std::string_view header, int index)
{
    return std::string(header) + FormatWholeNumber(index);
}

} // namespace

void RotateLastColumnsLeft(CellTable& constraints, int shownColumns)
{
    const int c = shownColumns;
    // Takes in rows beyond the shown constraints, so their relations and right-hand sides are in
    // the right columns if those rows appear later. c must be at least 4, or column 0 with the row
    // headers would be turned too.
    for (int r = 1; r <= LastInputRow; ++r) {
        // With c = 6, the coefficient in column 3 goes to 5, the relation from 4 to 3 and the
        // right-hand side from 5 to 4. The copy is taken first because the next line overwrites
        // its cell.
        std::string removed = constraints.cell(c - 3, r);
        constraints.setCell(c - 3, r, constraints.cell(c - 2, r));
        constraints.setCell(c - 2, r, constraints.cell(c - 1, r));
        constraints.setCell(c - 1, r, std::move(removed));
    }
}

void RotateLastColumnsRight(CellTable& constraints, int shownColumns)
{
    const int c = shownColumns;
    for (int r = 1; r <= LastInputRow; ++r) {
        // Undoes the left turn for the same c: with c = 6, column 5 returns to 3, while 3 and 4
        // move up to 4 and 5.
        std::string kept = constraints.cell(c - 1, r);
        constraints.setCell(c - 1, r, constraints.cell(c - 2, r));
        constraints.setCell(c - 2, r, constraints.cell(c - 3, r));
        constraints.setCell(c - 3, r, std::move(kept));
    }
}

int ColumnAfterTurnLeft(int col, int shownColumns)
{
    const int c = shownColumns;
    if (col == c - 3)
        return c - 1;
    if (col == c - 2 || col == c - 1)
        return col - 1;
    return col;
}

int ColumnAfterTurnRight(int col, int shownColumns)
{
    const int c = shownColumns;
    if (col == c - 1)
        return c - 3;
    if (col == c - 3 || col == c - 2)
        return col + 1;
    return col;
}

void ClearConstraintInputs(CellTable& constraints)
{
    // This also erases a coefficient waiting in a hidden column, so a later turn to the right
    // brings back an empty text.
    for (int r = 1; r <= LastInputRow; ++r)
        for (int k = 1; k <= LastInputColumn; ++k)
            constraints.setCell(k, r, {});
}

void ClearObjectiveInputs(CellTable& objective)
{
    for (int k = 1; k <= LastInputColumn; ++k)
        objective.setCell(k, 1, {});
}

void WriteConstraintHeaders(CellTable& constraints, int n, int m, const EditionTexts& texts)
{
    constraints.setCell(0, 0, std::string(texts.constraintCorner));
    for (int j = 1; j <= n; ++j)
        constraints.setCell(j, 0, Indexed(texts.variableHeader, j));
    for (int i = 1; i <= m; ++i)
        constraints.setCell(0, i, Indexed(texts.constraintHeader, i));
    // ReadConstraintRow expects this order. When n drops from 4 to 3, the relation header replaces
    // the fourth variable's header in column 4.
    constraints.setCell(n + 1, 0, std::string(texts.relationHeader));
    constraints.setCell(n + 2, 0, std::string(texts.rhsHeader));
}

void WriteObjectiveHeaders(CellTable& objective, int n, const EditionTexts& texts)
{
    objective.setCell(0, 0, std::string(texts.objectiveCorner));
    objective.setCell(0, 1, std::string(texts.objectiveRow));
    for (int j = 1; j <= n; ++j)
        objective.setCell(j, 0, Indexed(texts.variableHeader, j));
}

} // namespace pivora
