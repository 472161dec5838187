// Why a problem has no feasible solution: the smallest set of its
// constraints that cannot hold together. Rows and the bounds x >= 0 are the
// members; the set starts from multipliers that prove no point meets them all
// (Farkas) and shrinks one member at a time, each removal proven feasible or
// infeasible again in exact arithmetic, until without any one member the rest
// can hold (an irreducible infeasible subsystem).
#pragma once

#include "solver/rational/rational_problem.h"

#include <gmpxx.h>

#include <chrono>
#include <vector>

namespace pivora {

enum class ConflictKind { Row, Bound };

// Row i (0..m-1) as written, or the bound x(j+1) >= 0 of variable j
// (0..n-1) taken as the row "x(j+1) >= 0", with its multiplier: every
// member times its multiplier, added up, gives 0 . x <= sum with a sum
// below 0, which no x meets. A "<=" row's multiplier is positive, a ">="
// row's and a bound's negative (a ">=" times a negative number turns into
// "<="), an equality's either. The multipliers are whole numbers without a
// common divisor.
struct ConflictMember {
    ConflictKind kind = ConflictKind::Row;
    int index = 0;
    mpq_class multiplier;
};

enum class ConflictStatus {
    Irreducible, // without any one member the others can all hold
    Unshrunk,    // the search passed its deadline: the members cannot hold together, but fewer may not either
    NotFound,    // the search passed its deadline before it proved the problem infeasible
    Feasible,    // the problem as given has a feasible solution: there is no conflict
};

struct ConflictSet {
    ConflictStatus status = ConflictStatus::NotFound;
    std::vector<ConflictMember> members; // rows in order, then bounds in order
    mpq_class sum;                       // the multipliers times the right-hand sides: below 0
    int proofs = 0;                      // exact proofs of feasibility or infeasibility made

    std::vector<int> Rows() const;
};

struct ConflictSearch {
    std::chrono::steady_clock::duration deadline = std::chrono::seconds(2);
    // Bounds that always hold and are no members (the command line's two
    // parts of a free column); empty: every bound is a member.
    std::vector<bool> heldBounds;
    // The basic variables to start from (+j for xj, -i for the slack of row
    // i, an equality's included), such as the run's final basis
    // (BasicVariables, core/integer_tableau.h); empty: the set-up's, every
    // slack basic.
    std::vector<int> startBasis;
};

ConflictSet SmallestConflict(const RationalProblem& d, const ConflictSearch& search = {});

// Whether the members and their multipliers prove, against d, that no point
// meets them all (the bounds in `held` taken as given).
bool ProvesConflict(const RationalProblem& d, const ConflictSet& set, const std::vector<bool>& held = {});

} // namespace pivora
