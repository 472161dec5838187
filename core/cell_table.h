// The text cells behind a grid, addressed (column, row) from 0. The store is
// fixed at the largest grid the program ever addresses, so changing how many
// columns and rows are shown never touches a cell.
#pragma once

#include <array>
#include <string>

namespace pivora {

class CellTable {
public:
    static constexpr int Columns = 53; // 0..52
    static constexpr int Rows = 51;    // 0..50

    // A cell never written reads as empty.
    const std::string& cell(int col, int row) const { return cells_[row][col]; }
    void setCell(int col, int row, std::string text) { cells_[row][col] = std::move(text); }

private:
    // Every cell starts empty. No braces: clang 14, which builds the fuzz
    // targets, crashes value-initialising these in a struct with default
    // member initialisers.
    std::array<std::array<std::string, Columns>, Rows> cells_;
};

} // namespace pivora
