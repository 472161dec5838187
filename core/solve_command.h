// The Solve command over plain cell tables: read the problem from the two
// grids, call the solver, write the report. The window only wires its
// controls to SolveControls.
#pragma once

#include "core/edition.h"
#include "core/solve_records.h"

#include <atomic>
#include <functional>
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
    // cell of its grid, in view, and leaves the focus where it is.
    virtual void showMarkedCell(Grid /*grid*/, int /*col*/, int /*row*/) {}
};

// The Solve command in its three stages, so that a window can run the
// solver elsewhere than it reads and reports. A window that does so holds
// back what the first stage writes until the command ends.

// Clears the report and reads the problem into records, which must be
// zeroed. False when a cell could not be read: it is marked, the error line
// is written, and the command has ended.
bool BeginSolveCommand(SolveControls& controls, Edition edition, SolveRecords& records);

enum class SolveEnd {
    Solved,  // records hold the solver's outcome
    Stopped, // a stop was asked for: records hold no outcome to report
    Faulted, // an arithmetic fault ended the run: records hold its text
};

// Solves the records unless `stop` is (or becomes) set: the one place where
// the Solve command hands a stop flag to the solver, which heeds it between
// its exchange steps and proofs. Stopped, the records stay as they were. An
// arithmetic fault leaves it as the solver's ArithmeticFault.
SolveEnd SolveUnlessStopped(SolveRecords& records, const std::atomic<bool>& stop);

// What solves the records of a command: SolveUnlessStopped, or in tests a
// stand-in that waits until it is told to go on.
using SolveStage = std::function<SolveEnd(SolveRecords& records, const std::atomic<bool>& stop)>;

// The stage's end as a value: an error that leaves it (an arithmetic fault)
// becomes SolveEnd::Faulted, its text in records.fault, for the command's
// end to show.
SolveEnd SolveOrFault(SolveRecords& records, const std::atomic<bool>& stop, const SolveStage& stage);

// Writes the report of solved records and gives the report the focus.
void EndSolveCommand(SolveControls& controls, Edition edition, const SolveRecords& records);

// Runs one Solve command, all three stages on the caller's thread. An
// arithmetic fault in the solver leaves it as the solver's ArithmeticFault;
// what was written before the fault stays.
void RunSolveCommand(SolveControls& controls, Edition edition);

} // namespace pivora
