/*
 * Sends cell reads and writes to the table that the grid selects; deleting the first report line
 * does nothing when the report is empty.
 */
#include "tests/core/cell_table_controls.h"

namespace pivora {

std::string CellTableControls::cell(Grid grid, int col, int row) const
{
    return table(grid).cell(col, row);
}

void CellTableControls::setCell(Grid grid, int col, int row, const std::string& text)
{
    table(grid).setCell(col, row, text);
}

void CellTableControls::deleteFirstReportLine()
{
    if (!Sol.empty())
        Sol.erase(Sol.begin());
}

} // namespace pivora
