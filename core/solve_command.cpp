#include "core/solve_command.h"

#include "core/edition_texts.h"
#include "core/read_problem.h"
#include "core/result_report.h"
#include "core/solve_records.h"
#include "solver/simplex.h"

namespace pivora {

void RunSolveCommand(SolveControls& controls, Edition edition)
{
    const EditionTexts& texts = TextsOf(edition);
    // The command's number format: "." whatever the user's locale.
    const char decimalSeparator = '.';

    SolveRecords records{};
    records.n = controls.variables();
    records.m = controls.constraints();
    controls.clearReport();

    if (!ReadProblem(controls, texts, decimalSeparator, records))
        return;
    // An arithmetic fault leaves here: the report stays empty and the defaults
    // written while reading stay in the grids.
    RunSimplex(records.P, records.m, records.n, records.S, records.NSol);
    WriteReport(controls, texts, decimalSeparator, records);
}

} // namespace pivora
