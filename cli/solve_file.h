// One run of pivora-solve: read the file, convert, solve, report.
#pragma once

#include "cli/options.h"

#include <iosfwd>

namespace pivora {

enum ExitStatus { Solved = 0, BadInput = 2, ArithmeticError = 3 };

// Writes the report (or JSON) to out and any error to err; returns the exit status.
int SolveFile(const Options& options, std::ostream& out, std::ostream& err);

} // namespace pivora
