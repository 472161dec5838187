// Problems to start from, in the edition's words: a textbook problem, one
// with alternative optima, an infeasible and an unbounded one, a diet
// minimisation with >= rows and a blend with an equality. Each is a CPLEX LP
// text, opened as a file is.
#pragma once

#include "core/edition.h"

#include <string_view>
#include <vector>

namespace pivora {

struct Example {
    std::string_view title;  // the menu's entry and the window's title
    std::string_view lpText; // comments in the edition's language
};

const std::vector<Example>& ExamplesOf(Edition edition);

} // namespace pivora
