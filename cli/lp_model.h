// A linear program as a file states it, before any conversion: named columns
// with their bounds and objective coefficients, named rows with the bounds of
// their activity, and the constraint matrix.
#pragma once

#include "solver/records.h"

#include <limits>
#include <string>
#include <vector>

namespace pivora {

inline constexpr Extended Unbounded = std::numeric_limits<Extended>::infinity();

struct ModelColumn {
    std::string name;
    Extended cost = 0;
    Extended lower = 0;         // -Unbounded when there is no lower bound
    Extended upper = Unbounded; // +Unbounded when there is no upper bound
    bool integer = false;       // marked integer or binary in the file
};

// A row's activity a.x lies within [lower, upper]: equal bounds make an
// equality, one infinite bound a one-sided row, two finite bounds a range.
struct ModelRow {
    std::string name;
    Extended lower = -Unbounded;
    Extended upper = Unbounded;
    std::vector<std::pair<int, Extended>> entries; // (column, coefficient)
};

struct LpModel {
    bool maximize = false;
    Extended objectiveConstant = 0;
    std::vector<ModelColumn> columns;
    std::vector<ModelRow> rows; // the objective row is not among them

    // The file's names, or x1.. and y1.. where the file has none.
    std::string columnName(size_t j) const
    {
        return columns[j].name.empty() ? std::string("x").append(std::to_string(j + 1)) : columns[j].name;
    }
    std::string rowName(size_t i) const
    {
        return rows[i].name.empty() ? std::string("y").append(std::to_string(i + 1)) : rows[i].name;
    }

    bool hasIntegers() const
    {
        for (const ModelColumn& c : columns) {
            if (c.integer)
                return true;
        }
        return false;
    }
};

} // namespace pivora
