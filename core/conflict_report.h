// The conflicting set as lines: what was found, each member with its
// multiplier, what the multipliers add up to, and how it was proven.
#pragma once

#include "core/conflict_set.h"
#include "core/conflict_texts.h"
#include "core/solve_records.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pivora {

// A member as the lines name it.
using MemberText = std::function<std::string(const ConflictMember& member)>;

std::vector<std::string> ConflictLines(const ConflictTexts& texts, const ConflictSet& set, const MemberText& member);

// Row i of d written out, "3 x1 - x2 <= 18", its numbers with `digits`
// significant digits.
std::string RowText(const RationalProblem& d, int i, const std::vector<std::string>& variables, int digits);

// The set of the window's problem as typed, searched from the run's final
// basis; none unless the records hold a run with no feasible solution.
std::optional<ConflictSet> WindowConflict(const SolveRecords& records);

// The window's lines: each row by its grid header and written out, each
// bound as "x1 >= 0", and that the rows are marked in the grid.
std::vector<std::string> WindowConflictLines(Edition edition, const SolveRecords& records, const ConflictSet& set,
                                             int digits);

} // namespace pivora
