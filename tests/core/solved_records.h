// The records of a Solve of a small program, as the window keeps them for its
// views: the problem, the solution table and the run.
#pragma once

#include "core/solve_records.h"
#include "solver/solve.h"
#include "tests/solver/linear_program.h"

#include <memory>

namespace pivora {

inline std::unique_ptr<SolveRecords> Solved(const testing::LinearProgram& lp)
{
    auto records = std::make_unique<SolveRecords>();
    records->P = lp.Matrix();
    records->m = lp.m();
    records->n = lp.n();
    auto run = std::make_shared<SolveRun>();
    SolveIntoRecords(Problem(records->P, records->m, records->n), records->S, records->NSol, run->outcome, run->trace);
    records->run = std::move(run);
    return records;
}

} // namespace pivora
