// What the grids' undo takes back, one step at a time, last first: the
// typing in a cell, a double-click clearing, a block paste, an error mark.
// A step keeps each cell it changed with its text before and after, so that
// undoing it gives every cell its text back. Counts changing in between move
// no text out of the cell tables, only across the constraint grid's columns
// (grid_layout.h); the kept cells follow those moves, so a step stays
// undoable after any count changes.
#pragma once

#include "core/cell_table.h"
#include "core/solve_command.h"
#include "core/solve_records.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pivora {

enum class UndoKind { Typing, Clearing, Paste, ErrorMark, Open };

struct CellChange {
    Grid grid;
    int col;
    int row;
    std::string before;
    std::string after;
};

// The values of NVars and NCons.
struct Counts {
    int variables = 0;
    int constraints = 0;
    bool operator==(const Counts&) const = default;
};

// The report a double-click clearing took away: its text, and the run its
// views showed with the digits it was written with.
struct ClearedReport {
    std::string text;
    std::shared_ptr<const SolveRecords> run;
    int digits = 10;
};

struct UndoStep {
    UndoKind kind = UndoKind::Typing;
    std::vector<CellChange> changes;
    // A paste raises the counts to hold its block, an opened file sets them;
    // they are as they were when no step changes them.
    Counts countsBefore;
    Counts countsAfter;
    std::optional<ClearedReport> report; // a clearing of a report
    std::optional<bool> maximumBefore;   // an opened file's Max/Min replaced this choice
};

// Every cell of one grid whose text differs between two states of its
// table, in rows from the top and within a row from the left.
std::vector<CellChange> ChangedCells(Grid grid, const CellTable& before, const CellTable& after);

class UndoHistory {
public:
    // A step that changed no cell, took no report and set no Max/Min is no step.
    void record(UndoStep step);
    bool empty() const { return steps_.empty(); }
    // Only when not empty.
    UndoKind lastKind() const { return steps_.back().kind; }
    UndoStep takeLast();

    // The constraint grid's last three shown columns have turned
    // (RotateLastColumnsLeft or Right with this count): the kept cells of
    // that grid follow their texts.
    void followTurnLeft(int shownColumns);
    void followTurnRight(int shownColumns);

private:
    template <class Move>
    void moveConstraintCells(Move move);

    std::vector<UndoStep> steps_;
};

} // namespace pivora
