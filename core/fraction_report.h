// The detailed report in exact fractions of the numbers as typed: each
// recorded solution's values, reduced costs and shadow prices computed
// exactly from its own basis, in the report's own layout.
#pragma once

#include "core/edition_texts.h"
#include "core/fraction_texts.h"
#include "core/integer_tableau.h"
#include "solver/outcome.h"

#include <chrono>
#include <string>
#include <vector>

namespace pivora {

// Each solution's basis in turn, from the tableau of the one before.
class SolutionTableaus {
public:
    SolutionTableaus(const RationalProblem& exact, const Outcome& outcome, std::chrono::steady_clock::duration budget);

    // The tableau of solution k (1..NSol); null where it cannot be made
    // (then for every later one too).
    const IntegerTableau* Of(int k);

private:
    const Outcome& outcome_;
    std::chrono::steady_clock::time_point deadline_;
    IntegerTableau tableau_;
    int at_ = 0; // the solution whose basis tableau_ has; -1 once one failed
};

std::vector<std::string> FractionReportLines(const EditionTexts& texts, const FractionTexts& fractionTexts,
                                             const RationalProblem& exact, const Outcome& outcome, int digits,
                                             std::chrono::steady_clock::duration budget = std::chrono::seconds(2));

} // namespace pivora
