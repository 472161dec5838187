// --plot: the graphical solution of a model with two variables (after
// conversion) as a file, drawn by the plot module (plot_module.h), which is
// loaded only here.
#pragma once

#include "cli/options.h"
#include "core/model/convert_model.h"
#include "core/solve_records.h"

#include <iosfwd>
#include <string>

namespace pivora {

// Why a model cannot be plotted (not two variables), or empty.
std::string NotPlottable(const SolverForm& form);

// Writes the picture of the solved records (form's problem, its S, NSol and
// run) to options.plot in the report's edition and digits; false, with the
// reason on err, where the module or the file fails.
bool WritePlot(const Options& options, const LpModel& model, const SolverForm& form, const SolveRecords& solved,
               std::ostream& err);

} // namespace pivora
