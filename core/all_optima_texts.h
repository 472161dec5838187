// The texts of the list of every optimal corner, in both editions.
#pragma once

#include "core/edition.h"

#include <string_view>

namespace pivora {

struct AllOptimaTexts {
    std::string_view title; // the view's window and its menu entry
    // The first line: %1 the corners, %2 the solutions the report lists.
    std::string_view corners;
    std::string_view oneCorner;
    std::string_view atLeastCorners; // the search stopped
    // The second line: the proof, or the limit the search stopped at (%1).
    std::string_view complete;
    std::string_view vertexLimit;
    std::string_view timeLimit;
    // The one line where there are none.
    std::string_view noExactOptimum; // the 80-bit run found one, the decimals as written have none
    std::string_view noOptimum;
    // %1 the corner's number; %2 the report's solution (or solutions) at it.
    std::string_view cornerHeading;
    std::string_view cornerOfSolution;
    std::string_view cornerOfSolutions;
    // A face with whole lines in it, where there are no corners: one point.
    std::string_view linePoint;
    // The unbounded directions: %1 how many, then each by its number (%1).
    std::string_view directions;
    std::string_view oneDirection;
    std::string_view directionHeading;
};

const AllOptimaTexts& AllOptimaTextsOf(Edition edition);

} // namespace pivora
