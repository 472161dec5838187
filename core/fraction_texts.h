// The texts of the views in exact fractions (the steps, the ranges and the
// detailed report of the numbers as typed), in both editions.
#pragma once

#include "core/edition.h"

#include <string_view>

namespace pivora {

struct FractionTexts {
    std::string_view fractionsBox; // the check box of each view
    // The steps set as tables: how the pivot is marked there.
    std::string_view pivotHighlighted;
    std::string_view reportTitle; // the detailed report's view
    // Above the fractions: where they come from; %1 the mark of a decimal.
    std::string_view stepsInFractions;
    std::string_view reportInFractions;
    std::string_view rangesInFractions;
    std::string_view decimalLegend;
    // The steps' fractions where the steps are not the rule's own, or where
    // exact arithmetic cannot take them; %1 the step.
    std::string_view finalBasisOnly;
    std::string_view pivotZeroExactly;
    std::string_view finalBasisHeading;
    // Past the time the fractions may take; %1 the step from which on.
    std::string_view decimalsFromStep;
    std::string_view noFractions;
    // A solution's basis that the numbers as typed do not make feasible; %1
    // the solution.
    std::string_view notFeasibleAsTyped;
};

const FractionTexts& FractionTextsOf(Edition edition);

} // namespace pivora
