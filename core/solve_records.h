// The records of one Solve command: the problem read from the grids, the
// counts it was read with, and what the solver gives back. Created zeroed when
// the command starts; a window keeps a copy of the last ones only for the
// views of the report it shows (its steps and ranges), never for a later
// command.
#pragma once

#include "solver/outcome.h"
#include "solver/records.h"
#include "solver/trace.h"

#include <memory>
#include <string>
#include <vector>

namespace pivora {

// The solver's run that filled S: its outcome (the bases its solutions rest
// on) and its record (the exchange steps), for the views of the steps and
// of the ranges. Nothing in them is solved a second time.
struct SolveRun {
    Outcome outcome;
    Trace trace;
};

struct SolveRecords {
    int n = 0;    // variables, from NVars
    int m = 0;    // constraints, from NCons
    TProblem P{}; // filled by the reading, never written by the solver
    // The text each number of P was read from, as typed or as the default
    // written: typed[i][j] for rows 0..m-1 (columns 0..n-1 and the right-hand
    // side n) and the objective row m (columns 0..n-1); empty where the
    // records were not read from cells.
    std::vector<std::vector<std::string>> typed;
    TSolutions S{}; // filled by the solver
    int NSol = 0;   // 0 no feasible solution, -1 unbounded, 1..50 solutions
    // Set by SolveUnlessStopped once the run has ended; none after a fault.
    std::shared_ptr<const SolveRun> run;
    // The text of the arithmetic fault that ended the run (SolveEnd::Faulted).
    std::string fault;
};

} // namespace pivora
