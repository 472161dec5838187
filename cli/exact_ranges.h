// The sensitivity ranges of solution 1's basis proven from the file's
// decimals: the same ranges as core/basis_ranges.h gives in 80 bits, here in
// rational arithmetic (GMP) on the model's exact basis system.
#pragma once

#include "core/edition_texts.h"
#include "core/model/convert_model.h"
#include "solver/outcome.h"

#include <gmpxx.h>

#include <optional>
#include <string>
#include <vector>

namespace pivora {

struct ExactRangeEnd {
    std::optional<mpq_class> limit; // none: no limit
    std::optional<mpq_class> objective;
};

struct ExactRange {
    std::string name;
    mpq_class at; // the coefficient or right-hand side as the file writes it
    ExactRangeEnd lower;
    ExactRangeEnd upper;
};

struct ExactRanges {
    std::vector<ExactRange> columns;
    std::vector<ExactRange> rows;
};

// None unless the basis is proven feasible and optimal for the decimals as
// written.
std::optional<ExactRanges> ProveRanges(const LpModel& model, const SolverForm& form, const BasisLabels& basis);

// The ranges as a table of fractions under the note of the ranges; without
// them, why: no optimum (NSol < 1), or a basis not proven.
std::vector<std::string> ExactRangesLines(const EditionTexts& texts, const std::optional<ExactRanges>& ranges,
                                          int NSol);

// ", \"ranges\": ..." with fractions as strings "p/q" or "p".
std::string ExactRangesJson(const std::optional<ExactRanges>& ranges);

} // namespace pivora
