// The Solve command over plain cell tables: read the problem from the two
// grids, call the solver, write the report. The window only wires its
// controls to SolveControls.
#pragma once

#include "core/edition.h"

#include <string>

namespace pivora {

enum class Grid { Constraints /* NB */, Objective /* ZF */ };

// What the command needs of the window.
class SolveControls {
public:
    virtual ~SolveControls() = default;

    virtual int variables() const = 0;        // NVars
    virtual int constraints() const = 0;      // NCons
    virtual int digits() const = 0;           // Digits
    virtual bool maximumSelected() const = 0; // Maximum
    virtual bool detailsTicked() const = 0;   // Details

    virtual std::string cell(Grid grid, int col, int row) const = 0;
    virtual void setCell(Grid grid, int col, int row, const std::string& text) = 0;

    virtual void clearReport() = 0;
    virtual void appendReportLine(const std::string& line) = 0;
    virtual void deleteFirstReportLine() = 0;
    virtual void focusReport() = 0;
    // The cell just marked as an input error; a window makes it the current
    // cell of its grid, in view, with the focus.
    virtual void showMarkedCell(Grid /*grid*/, int /*col*/, int /*row*/) {}
};

// Runs one Solve command. An arithmetic fault in the solver leaves it as the
// solver's ArithmeticFault; what was written before the fault stays.
void RunSolveCommand(SolveControls& controls, Edition edition);

} // namespace pivora
