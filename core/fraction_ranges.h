// The sensitivity ranges of solution 1's basis in exact fractions of the
// numbers as typed: the ranges core/basis_ranges.h gives in 80 bits, from the
// basis's exact tableau, in the same two tables.
#pragma once

#include "core/edition_texts.h"
#include "core/fraction_texts.h"
#include "solver/outcome.h"
#include "solver/rational/rational_problem.h"

#include <chrono>
#include <string>
#include <vector>

namespace pivora {

std::vector<std::string> FractionRangesLines(const EditionTexts& texts, const FractionTexts& fractionTexts,
                                             const RationalProblem& exact, const Outcome& outcome, int digits,
                                             std::chrono::steady_clock::duration budget = std::chrono::seconds(2));

} // namespace pivora
