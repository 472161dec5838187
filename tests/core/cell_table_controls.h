// The controls the Solve command needs, without a window: two cell tables for
// the grids, plain values for the spin boxes, radio button and check box, and
// the report area as a list of lines. Starts as the window does: n = m = 2,
// Maximum selected, Details ticked, Digits 10, all cells and the report empty.
#pragma once

#include "core/cell_table.h"
#include "core/solve_command.h"

#include <string>
#include <vector>

namespace pivora {

class CellTableControls : public SolveControls {
public:
    int NVars = 2;
    int NCons = 2;
    int Digits = 10;
    bool Maximum = true;
    bool Details = true;
    CellTable NB;
    CellTable ZF;
    std::vector<std::string> Sol; // the report area, one entry per line
    bool solFocused = false;      // set when the report area takes the focus

    int variables() const override { return NVars; }
    int constraints() const override { return NCons; }
    int digits() const override { return Digits; }
    bool maximumSelected() const override { return Maximum; }
    bool detailsTicked() const override { return Details; }

    std::string cell(Grid grid, int col, int row) const override;
    void setCell(Grid grid, int col, int row, const std::string& text) override;

    void clearReport() override { Sol.clear(); }
    void appendReportLine(const std::string& line) override { Sol.push_back(line); }
    void deleteFirstReportLine() override;
    void focusReport() override { solFocused = true; }

private:
    CellTable& table(Grid grid) { return grid == Grid::Constraints ? NB : ZF; }
    const CellTable& table(Grid grid) const { return grid == Grid::Constraints ? NB : ZF; }
};

} // namespace pivora
