// The exchange steps in exact fractions of the numbers as typed: the run's
// own pivots made again, in the same order, on the exact problem's starting
// tableau. Where the steps are not the rule's own (its cycling guard or a
// later method of the Solve ended the run), or exact arithmetic cannot make
// them (a pivot that only rounding made non-zero), the proven final basis
// stands in their place.
#pragma once

#include "core/exchange_steps.h"
#include "core/fraction_texts.h"
#include "solver/rational/rational_problem.h"

#include <chrono>

namespace pivora {

// Whether the steps shown and the outcome are the largest-coefficient
// rule's own.
bool StepsAreTheRules(const Trace& trace);

// `exact` is P as typed. Decimals stand for entries too long as fractions
// (FractionOf) and, past `budget`, for every entry of the tableaus left.
StepsSheet FractionStepsSheet(const EditionTexts& texts, const FractionTexts& fractionTexts, const Problem& P,
                              const RationalProblem& exact, const SolveRun& run, const LabelNames& names, int digits,
                              std::chrono::steady_clock::duration budget = std::chrono::seconds(2));

} // namespace pivora
