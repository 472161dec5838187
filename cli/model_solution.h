// One recorded solution read back in the model's terms: the value of every
// column, the slack of every row and, where a column or row rests on a bound
// that is not basic, what one unit off that bound costs.
#pragma once

#include "core/model/convert_model.h"

#include <vector>

namespace pivora {

// One entry of the solver's solution column, cleaned: a basic quantity has
// its value; one that is not basic has value 0 and, marked, the magnitude of
// its reduced cost or shadow price.
template <class Number>
struct Entry {
    Number value{};
    bool marked = false;
    Number figure{};
};

template <class Number>
struct ModelFigure {
    bool present = true;     // false for a row that constrains nothing
    Number value{};          // the column's value or the row's slack
    bool marked = false;     // resting on a bound that is not basic
    Number figure{};         // the magnitude of its reduced cost or shadow price
    bool atUpper = false;    // the bound it rests on: a column's upper bound, a row's "<=" side
    bool unrecorded = false; // a fixed column or an equality row: the solution table has no figure for it
};

template <class Number>
struct ModelSolution {
    std::vector<ModelFigure<Number>> columns;
    std::vector<ModelFigure<Number>> rows;
};

// entries[q] for q = 1..n the solver's variables, n+i its row i (entries[0],
// the objective, is not read); from converts a model number to Number. A column's value is its offset and its solver
// variables; a row's slack is its solver row's, for a range the nearer side's.
template <class Number, class FromModel>
ModelSolution<Number> ReadBack(const SolverForm& form, const std::vector<Entry<Number>>& entries, FromModel from)
{
    const int n = form.records.n;
    auto variable = [&](int z) { return entries[1 + z]; };
    auto row = [&](int r) { return entries[1 + n + r]; };

    ModelSolution<Number> solution;
    for (const ColumnMap& map : form.columns) {
        ModelFigure<Number> f;
        const Number offset = from(map.offset);
        switch (map.form) {
        case ColumnForm::Shifted: {
            const Entry<Number> z = variable(map.z);
            f.value = offset + z.value;
            if (z.marked) {
                f.marked = true;
                f.figure = z.figure;
            } else if (map.boundRow >= 0 && row(map.boundRow).marked) {
                f.marked = true;
                f.figure = row(map.boundRow).figure;
                f.atUpper = true;
            }
            break;
        }
        case ColumnForm::Mirrored: {
            const Entry<Number> z = variable(map.z);
            f.value = offset - z.value;
            f.marked = z.marked;
            f.figure = z.figure;
            f.atUpper = true;
            break;
        }
        case ColumnForm::Split: {
            const Entry<Number> plus = variable(map.z);
            const Entry<Number> minus = variable(map.zMinus);
            f.value = plus.value - minus.value;
            f.marked = plus.marked && minus.marked;
            f.figure = plus.figure;
            break;
        }
        case ColumnForm::Fixed:
            f.value = offset;
            f.unrecorded = true;
            break;
        }
        solution.columns.push_back(f);
    }
    for (const RowMap& map : form.rows) {
        ModelFigure<Number> f;
        if (map.equality) {
            f.unrecorded = true; // its slack is 0
        } else if (map.lowerRow >= 0 && map.upperRow >= 0) {
            const Entry<Number> lower = row(map.lowerRow);
            const Entry<Number> upper = row(map.upperRow);
            if (lower.marked) {
                f.marked = true;
                f.figure = lower.figure;
            } else if (upper.marked) {
                f.marked = true;
                f.figure = upper.figure;
                f.atUpper = true;
            }
            f.value = lower.value < upper.value ? lower.value : upper.value;
        } else if (map.lowerRow >= 0 || map.upperRow >= 0) {
            const Entry<Number> side = row(map.lowerRow >= 0 ? map.lowerRow : map.upperRow);
            f.value = side.value;
            f.marked = side.marked;
            f.figure = side.figure;
            f.atUpper = map.upperRow >= 0;
        } else {
            f.present = false;
        }
        solution.rows.push_back(f);
    }
    return solution;
}

} // namespace pivora
