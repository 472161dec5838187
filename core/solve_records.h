// The records of one Solve command: the problem read from the grids, the
// counts it was read with, and what the solver gives back. Created zeroed when
// the command starts and discarded when it ends; nothing survives between
// commands but the texts in the controls.
#pragma once

#include "solver/records.h"

namespace pivora {

struct SolveRecords {
    int n = 0;             // variables, from NVars
    int m = 0;             // constraints, from NCons
    TProblem P{};          // filled by the reading, never written by the solver
    TSolutions S{};        // filled by the solver
    int NSol = 0;          // 0 no feasible solution, -1 unbounded, 1..50 solutions
    bool unproven = false; // the solver proved no outcome: S and NSol as they were
};

} // namespace pivora
