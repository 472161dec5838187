// A problem typed into the window's cells and solved as the Solve command
// solves it, so that its records keep the texts as typed; or a problem of
// the solver's tests, its numbers exact in binary.
#pragma once

#include "core/edition_texts.h"
#include "core/solve_command.h"
#include "tests/core/cell_table_controls.h"
#include "tests/solver/linear_program.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace pivora::testing {

struct TypedRow {
    std::vector<std::string> a;
    std::string relation;
    std::string b;
};

inline std::unique_ptr<SolveRecords> SolveTyped(const std::vector<TypedRow>& rows, const std::vector<std::string>& c,
                                                bool maximum)
{
    CellTableControls controls;
    controls.NVars = int(c.size());
    controls.NCons = int(rows.size());
    controls.Maximum = maximum;
    const int n = int(c.size());
    for (int i = 0; i < int(rows.size()); ++i) {
        for (int j = 0; j < n; ++j)
            controls.NB.setCell(j + 1, i + 1, rows[size_t(i)].a[size_t(j)]);
        controls.NB.setCell(n + 1, i + 1, rows[size_t(i)].relation);
        controls.NB.setCell(n + 2, i + 1, rows[size_t(i)].b);
    }
    for (int j = 0; j < n; ++j)
        controls.ZF.setCell(j + 1, 1, c[size_t(j)]);
    auto records = std::make_unique<SolveRecords>();
    EXPECT_TRUE(BeginSolveCommand(controls, Edition::English, *records));
    const std::atomic<bool> stop{false};
    SolveUnlessStopped(*records, stop);
    return records;
}

inline std::unique_ptr<SolveRecords> SolveProgram(const LinearProgram& lp)
{
    auto records = std::make_unique<SolveRecords>();
    records->P = lp.Matrix();
    records->m = lp.m();
    records->n = lp.n();
    const std::atomic<bool> stop{false};
    SolveUnlessStopped(*records, stop);
    return records;
}

} // namespace pivora::testing
