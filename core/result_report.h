// The second half of the Solve command: the solver's outcome as report lines.
#pragma once

#include "core/edition_texts.h"
#include "core/solve_command.h"
#include "core/solve_records.h"

namespace pivora {

// Entries of the solution table smaller in magnitude than this are rounding
// noise: they are shown as 0 and get no marker. The optimum is never cleaned.
inline constexpr Extended CleaningBound = 5E-10L;

// Appends the report for records (read by ReadProblem, solved by RunSimplex)
// to the report area, which the command has cleared, and gives the report area
// the focus. Reads Details and Digits from the controls.
void WriteReport(SolveControls& controls, const EditionTexts& texts, char decimalSeparator,
                 const SolveRecords& records);

} // namespace pivora
