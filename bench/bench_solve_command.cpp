// One whole Solve command on the largest problem: 50 x 50 cells read, solved,
// and a detailed report of 50 solutions written.
#include "core/solve_command.h"
#include "tests/core/cell_table_controls.h"

#include <benchmark/benchmark.h>

#include <string>

namespace pivora {
namespace {

// x1 and x2 cost nothing and are bounded by the 50 tangents 2a·x1 + x2 <= 2500 + a²
// to a parabola, a polygon of 52 vertices that the walk over alternative optima
// goes round until it has recorded 50 solutions. x3..x50 fill every other cell
// and cost something, so they stay out of the basis with a reduced cost.
void TypeLargestProblem(CellTableControls& controls)
{
    const int n = 50;
    const int m = 50;
    controls.NVars = n;
    controls.NCons = m;
    for (int i = 1; i <= m; ++i) {
        const int a = i - 1;
        controls.NB.setCell(1, i, std::to_string(2 * a));
        controls.NB.setCell(2, i, "1");
        for (int j = 3; j <= n; ++j)
            controls.NB.setCell(j, i, std::to_string((a * 7 + j * 3) % 5 + 1) + ".25");
        controls.NB.setCell(n + 1, i, "<=");
        controls.NB.setCell(n + 2, i, std::to_string(2500 + a * a));
    }
    controls.ZF.setCell(1, 1, "0");
    controls.ZF.setCell(2, 1, "0");
    for (int j = 3; j <= n; ++j)
        controls.ZF.setCell(j, 1, std::to_string(-1 - j % 3) + ".5");
}

void BM_SolveCommandLargest(benchmark::State& state)
{
    // Every cell holds text, so no command writes a default and each one reads
    // the same grids; each clears the report of the one before.
    CellTableControls controls;
    TypeLargestProblem(controls);
    RunSolveCommand(controls, Edition::English);
    if (controls.Sol.empty() || controls.Sol.front() != "50  SOLUTIONS:") {
        state.SkipWithError("the largest problem does not give 50 solutions");
        return;
    }
    for (auto _ : state) {
        RunSolveCommand(controls, Edition::English);
        benchmark::DoNotOptimize(controls.Sol.data());
    }
}
BENCHMARK(BM_SolveCommandLargest)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pivora
