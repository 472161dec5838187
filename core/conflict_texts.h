// The texts that say why a problem has no feasible solution (the window's
// view and pivora-solve's section), in both editions.
#pragma once

#include "core/edition.h"

#include <string_view>

namespace pivora {

struct ConflictTexts {
    std::string_view title; // the view's title and menu entry, the command line's heading
    // The set found; %1 how many members.
    std::string_view irreducible;
    std::string_view unshrunk;
    std::string_view notFound;
    std::string_view feasible;
    std::string_view memberColumn;
    std::string_view multiplierColumn;
    // %1 the sum of the multipliers times the right-hand sides.
    std::string_view combination;
    // %2 the exact proofs made.
    std::string_view proofs;
    std::string_view gridMarks;
    std::string_view toolTip; // a marked row header's
};

const ConflictTexts& ConflictTextsOf(Edition edition);

} // namespace pivora
