#include "core/solve_command.h"

#include "core/edition_texts.h"
#include "core/read_problem.h"
#include "core/result_report.h"
#include "solver/simplex.h"
#include "solver/solve.h"

#include <exception>
#include <memory>

namespace pivora {
namespace {

// The command's number format: "." whatever the user's locale.
constexpr char DecimalSeparator = '.';

} // namespace

bool BeginSolveCommand(SolveControls& controls, Edition edition, SolveRecords& records)
{
    records.n = controls.variables();
    records.m = controls.constraints();
    controls.clearReport();
    return ReadProblem(controls, TextsOf(edition), DecimalSeparator, records);
}

SolveEnd SolveUnlessStopped(SolveRecords& records, const std::atomic<bool>& stop)
{
    Settings settings;
    settings.stop = StopFlag(stop);
    // The outcome is about 100 kB: on the heap, not on a worker's stack.
    auto run = std::make_shared<SolveRun>();
    const Verdict verdict = SolveIntoRecords(Problem(records.P, records.m, records.n), records.S, records.NSol,
                                             run->outcome, run->trace, settings);
    if (verdict == Verdict::Stopped)
        return SolveEnd::Stopped;
    records.run = std::move(run);
    return SolveEnd::Solved;
}

SolveEnd SolveOrFault(SolveRecords& records, const std::atomic<bool>& stop, const SolveStage& stage)
{
    try {
        return stage(records, stop);
    } catch (const std::exception& error) {
        records.fault = error.what();
        return SolveEnd::Faulted;
    }
}

void EndSolveCommand(SolveControls& controls, Edition edition, const SolveRecords& records)
{
    WriteReport(controls, TextsOf(edition), DecimalSeparator, records);
}

void RunSolveCommand(SolveControls& controls, Edition edition)
{
    SolveRecords records{};
    if (!BeginSolveCommand(controls, edition, records))
        return;
    // An arithmetic fault leaves here: the report stays empty and the defaults
    // written while reading stay in the grids.
    RunSimplex(records.P, records.m, records.n, records.S, records.NSol);
    EndSolveCommand(controls, edition, records);
}

} // namespace pivora
