// The exchange steps and the sensitivity ranges of a model's run, in the
// model's terms: its names, its bounds and its rows as the file states them.
#pragma once

#include "cli/model_solution.h"
#include "core/basis_ranges.h"
#include "core/exchange_steps.h"

#include <optional>
#include <string>

namespace pivora {

// The names of the solver's variables and slacks: a column's own name (with
// "+" and "-" for the two parts of a free column, "~" for one measured down
// from its upper bound); a row's own name (with ">=" and "<=" for the two
// sides of a range); a column's name with "<=" for the row of its upper
// bound.
LabelNames SolverNames(const LpModel& model, const SolverForm& form);

// The ranges of solution 1's basis (`first` read back from it): a column's
// objective coefficient; a row's right-hand side, for a range the side it
// rests on (the nearer where it rests on neither). None without an optimum.
std::optional<RangesReport> ModelRanges(const LpModel& model, const SolverForm& form, const SolveRun& run,
                                        const ModelSolution<Extended>& first);

// The solver variables a column's objective coefficient moves, as labels
// (1..n) with their weights: none for a fixed column.
std::vector<Weighted> CostMove(const ColumnMap& map);

// The JSON members ", \"steps\": [...], ..." and ", \"ranges\": {...}".
std::string StepsJson(const SolveRun& run, const LabelNames& names);
std::string RangesJson(const std::optional<RangesReport>& ranges);

} // namespace pivora
