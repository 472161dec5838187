#include "core/solve_command.h"

#include "core/edition_texts.h"
#include "core/read_problem.h"
#include "core/result_report.h"
#include "solver/simplex.h"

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

// The solver takes no stop flag yet: a stop asked for while it runs is seen
// when it returns, and its outcome is then no answer. Once it takes one,
// this is where the flag goes to it.
SolveEnd SolveUnlessStopped(SolveRecords& records, const std::atomic<bool>& stop)
{
    if (stop.load())
        return SolveEnd::Stopped;
    RunSimplex(records.P, records.m, records.n, records.S, records.NSol);
    return stop.load() ? SolveEnd::Stopped : SolveEnd::Solved;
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
