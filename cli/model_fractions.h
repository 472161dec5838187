// The report, the exchange steps and the ranges of a model in exact
// fractions of the file's decimals (pivora-solve --fractions): each
// solution's figures from its basis, the run's steps made again exactly,
// the ranges of solution 1's basis; a decimal with a mark where a fraction
// would pass 12 digits.
#pragma once

#include "core/edition.h"
#include "core/model/convert_model.h"
#include "core/solve_records.h"

#include <string>
#include <vector>

namespace pivora {

std::vector<std::string> FractionReportOf(Edition edition, const LpModel& model, const SolverForm& form,
                                          const Outcome& outcome, bool details, int digits);

std::vector<std::string> FractionStepsOf(Edition edition, const LpModel& model, const SolverForm& form,
                                         const SolveRun& run, int digits);

std::vector<std::string> FractionRangesOf(Edition edition, const LpModel& model, const SolverForm& form,
                                          const Outcome& outcome, int digits);

} // namespace pivora
