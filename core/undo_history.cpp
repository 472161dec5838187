/*
 * Keeps undo steps as a stack whose stored constraint-cell columns are rewritten in place at each
 * turn, so a step taken later addresses the cells where its texts now stand.
 */
#include "core/undo_history.h"

#include "core/grid_layout.h"

#include <utility>

namespace pivora {

std::vector<CellChange> ChangedCells(Grid grid, const CellTable& before, const CellTable& after)
{
    std::vector<CellChange> changes;
    for (int row = 0; row < CellTable::Rows; ++row)
        for (int col = 0; col < CellTable::Columns; ++col)
            if (before.cell(col, row) != after.cell(col, row))
                changes.push_back({grid, col, row, before.cell(col, row), after.cell(col, row)});
    return changes;
}

void UndoHistory::record(UndoStep step)
{
    // The optional is tested for presence, so a stored false still counts; a step differing only
    // in its counts is dropped.
    if (!step.changes.empty() || step.report || step.maximumBefore)
        steps_.push_back(std::move(step));
}

UndoStep UndoHistory::takeLast()
{
    // Moved out first, because pop_back destroys the element; the history must not be empty.
    UndoStep step = std::move(steps_.back());
    steps_.pop_back();
    return step;
}

template <class Move>
void UndoHistory::moveConstraintCells(Move move)
{
    // Every kept step is remapped, not just the last; row 0 keeps its column.
    for (UndoStep& step : steps_)
        for (CellChange& change : step.changes)
            if (change.grid == Grid::Constraints && change.row > 0)
                change.col = move(change.col);
}

void UndoHistory::followTurnLeft(int shownColumns)
{
    moveConstraintCells([shownColumns](int col) { return ColumnAfterTurnLeft(col, shownColumns); });
}

void UndoHistory::followTurnRight(int shownColumns)
{
    moveConstraintCells([shownColumns](int col) { return ColumnAfterTurnRight(col, shownColumns); });
}

} // namespace pivora
