// A model in the solver's form, where every variable is >= 0 and every row a
// "<=", ">=" or "=" row, and the maps that lead each figure back to the model.
#pragma once

#include "core/model/lp_model.h"
#include "core/solve_records.h"

#include <string>
#include <vector>

namespace pivora {

enum class ColumnForm {
    Shifted,  // x = lower + z; a finite upper bound adds the row z <= upper - lower
    Mirrored, // x = upper - z, for a column with only an upper bound
    Split,    // x = z - zMinus, for a free column
    Fixed,    // x = lower = upper, substituted
};

struct ColumnMap {
    ColumnForm form = ColumnForm::Shifted;
    int z = -1;        // solver variable, 0-based
    int zMinus = -1;   // Split only
    int boundRow = -1; // Shifted with an upper bound: the solver row z <= upper - lower
    FileNumber offset; // lower (Shifted, Fixed) or upper (Mirrored)
};

// A model row becomes one solver row, or two for a range: the ">=" row of its
// lower bound and the "<=" row of its upper bound.
struct RowMap {
    int lowerRow = -1; // ">=" or, for an equality, "=" row
    int upperRow = -1; // "<=" row
    bool equality = false;
};

struct SolverForm {
    SolveRecords records; // P, m, n ready for RunSimplex
    std::vector<ColumnMap> columns;
    std::vector<RowMap> rows;
};

struct Conversion {
    bool ok = false;
    SolverForm form;
    std::string error; // when not ok: what is too large and by how much, or which value overflows
};

Conversion ConvertModel(const LpModel& model);

// The model's data in the solver's form, in any arithmetic that a file number
// converts to (from): row-major a (m x n), b, the relation codes, c and the
// objective's constant. Sums and products round there.
template <class Number>
struct ConvertedData {
    int m = 0;
    int n = 0;
    std::vector<std::vector<Number>> a;
    std::vector<Number> b;
    std::vector<int> relation; // -1 "<=", +1 ">=", 0 "="
    std::vector<Number> c;
    Number constant{};
};

// Column j enters the row coefficients and the cost through its map; its
// offset moves to the right-hand sides and the objective's constant.
template <class Number, class FromFile>
ConvertedData<Number> ConvertData(const LpModel& model, const SolverForm& form, FromFile from)
{
    ConvertedData<Number> d;
    d.m = form.records.m;
    d.n = form.records.n;
    d.a.assign(d.m, std::vector<Number>(d.n, Number(0)));
    d.b.assign(d.m, Number(0));
    d.relation.assign(d.m, -1);
    d.c.assign(d.n, Number(0));
    d.constant = from(model.objectiveConstant);

    // Column j enters row coefficients and cost through its map; its offset
    // moves to the right-hand sides and the objective's constant.
    auto place = [&](const ColumnMap& map, Number coefficient,
                     Number& offsetTerm) -> std::vector<std::pair<int, Number>> {
        offsetTerm = coefficient * from(map.offset);
        switch (map.form) {
        case ColumnForm::Shifted:
            return {{map.z, coefficient}};
        case ColumnForm::Mirrored:
            return {{map.z, -coefficient}};
        case ColumnForm::Split:
            return {{map.z, coefficient}, {map.zMinus, -coefficient}};
        case ColumnForm::Fixed:
            return {};
        }
        return {};
    };

    for (size_t j = 0; j < model.columns.size(); ++j) {
        Number offsetTerm(0);
        for (const auto& [z, value] : place(form.columns[j], from(model.columns[j].cost), offsetTerm))
            d.c[z] += value;
        d.constant += offsetTerm;
    }
    for (size_t r = 0; r < model.rows.size(); ++r) {
        const ModelRow& row = model.rows[r];
        const RowMap& map = form.rows[r];
        std::vector<Number> a(d.n, Number(0));
        Number shift(0);
        for (const auto& [j, coefficient] : row.entries) {
            Number offsetTerm(0);
            for (const auto& [z, value] : place(form.columns[j], from(coefficient), offsetTerm))
                a[z] += value;
            shift += offsetTerm;
        }
        if (map.lowerRow >= 0) {
            d.a[map.lowerRow] = a;
            d.b[map.lowerRow] = SideValue<Number>(row.lower, from) - shift;
            d.relation[map.lowerRow] = map.equality ? 0 : 1;
        }
        if (map.upperRow >= 0) {
            d.a[map.upperRow] = a;
            d.b[map.upperRow] = SideValue<Number>(row.upper, from) - shift;
            d.relation[map.upperRow] = -1;
        }
    }
    for (size_t j = 0; j < model.columns.size(); ++j) {
        const ColumnMap& map = form.columns[j];
        if (map.boundRow < 0)
            continue;
        d.a[map.boundRow][map.z] = Number(1);
        d.b[map.boundRow] = from(model.columns[j].upper) - from(model.columns[j].lower);
        d.relation[map.boundRow] = -1;
    }
    return d;
}

} // namespace pivora
