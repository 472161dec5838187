// Sensitivity ranges of one optimal basis: how far one objective coefficient
// may move while the basis stays optimal, or one right-hand side while it
// stays feasible, the other figures held; and the objective's change on the
// way. Computed from the basis's tableau, rebuilt from the problem by
// exchange steps; ranges belong to that basis alone (another optimal basis of
// the same problem has ranges of its own).
#pragma once

#include "core/edition_texts.h"
#include "core/solve_records.h"
#include "solver/problem.h"
#include "solver/tableau.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pivora {

// A figure that moves by `weight` times the change: the cost of variable
// `index` (1..n) or the right-hand side of constraint `index` (1..m).
struct Weighted {
    int index;
    Extended weight;
};

// The change the basis allows: from `lower` (0 or less) to `upper` (0 or
// more), none where there is no limit; and the objective's change per unit,
// in the problem's own sense.
struct Range {
    std::optional<Extended> lower;
    std::optional<Extended> upper;
    Extended slope = 0;
};

class BasisRanges {
public:
    // The tableau of `basis` for P; Valid() is false when the exchange steps
    // cannot reach it (a label it does not know, or a singular basis).
    BasisRanges(const Problem& P, const BasisLabels& basis);

    bool Valid() const { return valid_; }
    Range CostRange(const std::vector<Weighted>& costs) const;
    Range RhsRange(const std::vector<Weighted>& sides) const;
    // Variable j (1..n) and the slack of constraint i (1..m) at the basis.
    Extended VariableValue(int j) const { return ValueOf(j); }
    Extended SlackValue(int i) const { return ValueOf(-i); }
    // The objective's change per unit of variable j, 0 when it is basic.
    Extended ReducedCost(int j) const;

private:
    int RowOf(int label) const;
    int ColumnOf(int label) const;
    Extended ValueOf(int label) const;

    Problem P_;
    std::unique_ptr<Tableau> t_;
    int equalityOfColumn_[MaxVariables] = {}; // as Certificate::equalityOfColumn
    bool valid_ = false;
};

// One end of a range in the problem's terms: the limit and the objective
// there; neither where there is no limit.
struct RangeEnd {
    std::optional<Extended> limit;
    std::optional<Extended> objective;
};

// The end of a figure, now `at`, moved by `change` (none: no limit), the
// objective, now `objective`, changing by `slope` per unit.
RangeEnd EndAt(std::optional<Extended> change, Extended at, Extended objective, Extended slope);

struct ColumnRanges {
    std::string name;
    Extended value = 0;
    Extended reducedCost = 0;
    Extended cost = 0;
    RangeEnd lower;
    RangeEnd upper;
};

struct RowRanges {
    std::string name;
    Extended activity = 0;
    Extended shadowPrice = 0;
    Extended rhs = 0;
    RangeEnd lower;
    RangeEnd upper;
};

struct RangesReport {
    std::vector<ColumnRanges> columns;
    std::vector<RowRanges> rows;
};

// The ranges of the window's problem (x1..xn, constraints named y1..ym as
// their slacks) at solution 1's basis; none unless records hold an optimum
// and its run.
std::optional<RangesReport> WindowRanges(const EditionTexts& texts, const SolveRecords& records);

// The ranges as two tables under their note; the no-optimum line without a
// report.
std::vector<std::string> RangesLines(const EditionTexts& texts, const std::optional<RangesReport>& report, int digits);

} // namespace pivora
