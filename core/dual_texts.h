// The texts of the dual problem's view and of pivora-solve's --dual, in
// both editions.
#pragma once

#include "core/edition.h"

#include <string_view>

namespace pivora {

struct DualTexts {
    std::string_view title;   // the view's title and menu entry
    std::string_view heading; // above the dual written out
    std::string_view variableLetter;
    std::string_view surplusLetter;
    std::string_view objectiveLetter;
    std::string_view minimiseLabel;
    std::string_view maximiseLabel;
    std::string_view signRow;
    std::string_view atLeastZero;
    std::string_view atMostZero;
    std::string_view free;
    // The dual's optimum: its heading, and %1 the dual's value, %2 the
    // primal's label and optimum.
    std::string_view solutionHeading;
    std::string_view objectiveLine;
    std::string_view pairsHeading;
    std::string_view primalColumn;
    std::string_view dualColumn;
    std::string_view valueColumn;
    std::string_view surplusNote;
    // What the primal's verdict means for the dual.
    std::string_view primalUnbounded;
    std::string_view primalInfeasible;
};

const DualTexts& DualTextsOf(Edition edition);

} // namespace pivora
