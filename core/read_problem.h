// The first half of the Solve command: the two grids and the Max/Min choice
// become the problem record.
#pragma once

#include "core/edition_texts.h"
#include "core/solve_command.h"
#include "core/solve_records.h"

namespace pivora {

// Reads NB rows 1..m (per row the n coefficients, the relation, the right-hand
// side), then the n objective cells of ZF row 1, into records.P, which must be
// zeroed; records.n and records.m are the counts to read. Empty cells receive
// their default text ("0", or "<=" for a relation) as they are visited.
//
// The first cell that cannot be read gets the error mark and the report the one
// error line; nothing after it is read and the function returns false.
bool ReadProblem(SolveControls& controls, const EditionTexts& texts, char decimalSeparator, SolveRecords& records);

} // namespace pivora
