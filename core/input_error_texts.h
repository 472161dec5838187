// The words that say why a cell did not read, in both editions. %1 is the
// cell's text, %2 what to write instead (where there is a suggestion).
#pragma once

#include "core/edition.h"

#include <string_view>

namespace pivora {

struct InputErrorTexts {
    // Where the cell is, before the reason on the line under the grids; %1
    // the constraint's number, %2 the variable's.
    std::string_view coefficientCell;
    std::string_view relationCell;
    std::string_view rhsCell;
    std::string_view objectiveCell; // %2 the variable's number
    std::string_view cellAndReason; // %1 where, %2 why

    // A number cell.
    std::string_view decimalComma;
    std::string_view exponentTooLong;
    std::string_view overflow;
    std::string_view letter;
    std::string_view blanksOnly;
    std::string_view blankInside;
    std::string_view tab;
    std::string_view signs;
    std::string_view points;
    std::string_view invalidNumberItself;
    std::string_view notANumber;

    // A relation cell.
    std::string_view relationBlanks;
    std::string_view relationBlanksOnly;
    std::string_view relationReversed;
    std::string_view relationUnknown;
};

const InputErrorTexts& InputErrorTextsOf(Edition edition);

} // namespace pivora
