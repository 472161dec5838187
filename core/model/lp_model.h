// A linear program as a file states it, before any conversion: named columns
// with their bounds and objective coefficients, named rows with the bounds of
// their activity, and the constraint matrix. Every number keeps the text it
// was read from, so that exact arithmetic takes the decimal as written.
#pragma once

#include "solver/records.h"

#include <limits>
#include <string>
#include <vector>

namespace pivora {

inline constexpr Extended Unbounded = std::numeric_limits<Extended>::infinity();

// A number of the file: its value as the window reads the same text, and the
// text. A number the file does not write (a default bound, an absent
// constant) has no text and an exactly representable value: 0 or infinite.
struct FileNumber {
    Extended value = 0;
    std::string text;

    bool finite() const { return value != Unbounded && value != -Unbounded; }
};

inline FileNumber Negated(const FileNumber& v)
{
    FileNumber negated{-v.value, v.text};
    if (!negated.text.empty())
        negated.text = negated.text[0] == '-' ? negated.text.substr(1) : "-" + negated.text;
    return negated;
}

inline const FileNumber NoLowerBound{-Unbounded, ""};
inline const FileNumber NoUpperBound{Unbounded, ""};

struct ModelColumn {
    std::string name;
    FileNumber cost;
    FileNumber lower;                // 0 unless the file says; NoLowerBound when there is none
    FileNumber upper = NoUpperBound; // NoUpperBound when there is none
    bool integer = false;            // marked integer or binary in the file
};

// One side of a row's activity: the number written, plus for the far side of
// an MPS range the range's value, signed to point away from the other side.
struct RowSide {
    FileNumber number;
    FileNumber offset; // 0 but for the far side of an MPS range

    bool finite() const { return number.finite(); }
};

// A row's activity a.x lies within [lower, upper]: equal bounds make an
// equality, one infinite bound a one-sided row, two finite bounds a range.
struct ModelRow {
    std::string name;
    RowSide lower{NoLowerBound, {}};
    RowSide upper{NoUpperBound, {}};
    std::vector<std::pair<int, FileNumber>> entries; // (column, coefficient)
};

// Where a file first marks a column integer, and how; line 0 when none is.
struct IntegerMarking {
    int line = 0;
    std::string how; // "'MARKER' 'INTORG'", "bound type BV", "the General section", ..
};

struct LpModel {
    bool maximize = false;
    FileNumber objectiveConstant;
    std::vector<ModelColumn> columns;
    std::vector<ModelRow> rows; // the objective row is not among them
    IntegerMarking firstInteger;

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

// The value of a row side in any arithmetic a file number converts to:
// number plus offset, rounded there.
template <class Number, class FromFile>
Number SideValue(const RowSide& side, FromFile from)
{
    return side.offset.text.empty() ? from(side.number) : from(side.number) + from(side.offset);
}

} // namespace pivora
