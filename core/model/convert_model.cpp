#include "core/model/convert_model.h"

#include "solver/records.h"

#include <cmath>

namespace pivora {
namespace {

// Where solver row k comes from, for messages.
std::string OriginOf(const LpModel& model, const SolverForm& form, int k)
{
    for (size_t i = 0; i < form.rows.size(); ++i) {
        if (form.rows[i].lowerRow == k || form.rows[i].upperRow == k)
            return "row " + model.rowName(i);
    }
    for (size_t j = 0; j < form.columns.size(); ++j) {
        if (form.columns[j].boundRow == k)
            return "the bounds of column " + model.columnName(j);
    }
    return "a row";
}

// Shifting bounds into the right-hand sides and the objective's constant
// (and an MPS range's far side) adds and multiplies: a sum can leave the
// 80-bit range even where every number of the file lies within it.
std::string OverflowIn(const LpModel& model, const SolverForm& form, const ConvertedData<Extended>& d)
{
    for (int i = 0; i < d.m; ++i) {
        if (!std::isfinite(d.b[i]))
            return "the right-hand side that " + OriginOf(model, form, i) +
                " comes to, once the bounds are shifted into it, overflows the 80-bit range";
    }
    if (!std::isfinite(d.constant))
        return "the objective's constant, once the bounds are shifted into it, overflows the 80-bit range";
    return "";
}

ColumnMap MapColumn(const ModelColumn& column, int& variables)
{
    ColumnMap map;
    const bool lower = column.lower.finite();
    const bool upper = column.upper.finite();
    if (lower && upper && column.lower.value == column.upper.value) {
        map.form = ColumnForm::Fixed;
        map.offset = column.lower;
    } else if (lower) {
        map.form = ColumnForm::Shifted;
        map.offset = column.lower;
        map.z = variables++;
    } else if (upper) {
        map.form = ColumnForm::Mirrored;
        map.offset = column.upper;
        map.z = variables++;
    } else {
        map.form = ColumnForm::Split;
        map.z = variables++;
        map.zMinus = variables++;
    }
    return map;
}

// Two sides are one equality only when written as the same number.
bool SameSide(const RowSide& a, const RowSide& b)
{
    return a.number.value == b.number.value && a.offset.text.empty() && b.offset.text.empty();
}

// A row with no finite bound constrains nothing and gets no solver row.
RowMap MapRow(const ModelRow& row, int& rows)
{
    RowMap map;
    const bool lower = row.lower.finite();
    const bool upper = row.upper.finite();
    if (lower && upper && SameSide(row.lower, row.upper)) {
        map.equality = true;
        map.lowerRow = rows++;
        return map;
    }
    if (lower)
        map.lowerRow = rows++;
    if (upper)
        map.upperRow = rows++;
    return map;
}

std::string Plural(int count, const char* word)
{
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

// Names what is too large and by how much, with every part of the count,
// so that the parts add up to it.
std::string TooLarge(const LpModel& model, const SolverForm& form, int boundRows, int splitColumns)
{
    std::string text = "the problem is too large for the solver's 50 x 50:";
    const int m = form.records.m;
    const int n = form.records.n;
    if (m > MaxConstraints) {
        int ranged = 0;
        int unbounded = 0;
        for (const RowMap& r : form.rows) {
            ranged += r.lowerRow >= 0 && r.upperRow >= 0;
            unbounded += r.lowerRow < 0 && r.upperRow < 0;
        }
        text += ' ';
        text += Plural(m, "constraint") + " after conversion, " + std::to_string(m - MaxConstraints) +
            " over the limit (" + Plural(static_cast<int>(form.rows.size()), "row") + " of the model";
        if (unbounded > 0)
            text += ", less " + Plural(unbounded, "row") + " without bounds";
        text +=
            ", " + Plural(ranged, "ranged row") + " counted twice, " + Plural(boundRows, "upper bound") + " as rows);";
    }
    if (n > MaxVariables) {
        int fixed = 0;
        for (const ColumnMap& c : form.columns)
            fixed += c.form == ColumnForm::Fixed;
        text += ' ';
        text += Plural(n, "variable") + " after conversion, " + std::to_string(n - MaxVariables) + " over the limit (" +
            Plural(static_cast<int>(model.columns.size()), "column") + " of the model";
        if (fixed > 0)
            text += ", less " + Plural(fixed, "fixed column") + " substituted";
        text += ", " + Plural(splitColumns, "free column") + " split in two);";
    }
    text.pop_back();
    return text;
}

} // namespace

Conversion ConvertModel(const LpModel& model)
{
    Conversion conversion;

    SolverForm& form = conversion.form;
    int variables = 0;
    int splitColumns = 0;
    for (const ModelColumn& column : model.columns) {
        form.columns.push_back(MapColumn(column, variables));
        splitColumns += form.columns.back().form == ColumnForm::Split;
    }
    int rows = 0;
    for (const ModelRow& row : model.rows)
        form.rows.push_back(MapRow(row, rows));
    int boundRows = 0;
    for (size_t j = 0; j < model.columns.size(); ++j) {
        ColumnMap& map = form.columns[j];
        if (map.form == ColumnForm::Shifted && model.columns[j].upper.finite()) {
            map.boundRow = rows++;
            ++boundRows;
        }
    }
    // The solver takes at least one variable and one row: a model with every
    // column fixed, or with no row left, gets a zero column or the row 0 <= 0.
    form.records.n = variables > 0 ? variables : 1;
    form.records.m = rows > 0 ? rows : 1;
    if (form.records.m > MaxConstraints || form.records.n > MaxVariables) {
        conversion.error = TooLarge(model, form, boundRows, splitColumns);
        return conversion;
    }

    const ConvertedData<Extended> d = ConvertData<Extended>(model, form, [](const FileNumber& v) { return v.value; });
    conversion.error = OverflowIn(model, form, d);
    if (!conversion.error.empty())
        return conversion;
    TProblem& P = form.records.P;
    const int m = d.m;
    const int n = d.n;
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < n; ++j)
            P[i][j] = d.a[i][j];
        P[i][n] = d.b[i];
        P[i][n + 1] = d.relation[i];
    }
    for (int j = 0; j < n; ++j)
        P[m][j] = d.c[j];
    P[m][n] = d.constant;
    P[m][n + 1] = model.maximize ? 1 : -1;
    conversion.ok = true;
    return conversion;
}

} // namespace pivora
