/*
 * Turns a model read from a file into the texts of the grids' cells, with notes on what those
 * cells lose. CellsOfModel takes one of two ways: a model that GridsShowAsItIs accepts has its
 * number texts copied, and any other goes through ConvertModel and RationalFormOf and is written
 * out by DecimalText. Notes gathers the messages on either way, and its list moves into the result
 * at the end. A failed conversion yields only its error.
 */
#include "core/model_cells.h"

#include "core/file_texts.h"
#include "core/model/convert_model.h"
#include "core/model/rational_form.h"
#include "core/text_table.h"
#include "solver/proof/exact_values.h"

namespace pivora {
namespace {

// A number the file wrote, as it wrote it but for a plus sign; one it left
// out, as its value.
std::string TextOf(const FileNumber& number)
{
    // This test comes first because a number without a text has no first character to look at.
    if (number.text.empty())
        return DecimalText(ExactValue(number.value));
    return number.text[0] == '+' ? number.text.substr(1) : number.text;
}

bool IsGridColumn(const ModelColumn& column)
{
    return column.lower.finite() && column.lower.value == 0 && !column.upper.finite();
}

bool IsGridRow(const ModelRow& row)
{
    const bool lower = row.lower.finite();
    const bool upper = row.upper.finite();
    // Two finite sides pass only as an equality with no offset to add: 4 <= row <= 4 passes, 2 <=
    // row <= 5 does not. A row with no finite side fails below, so CellsAsWritten can count on
    // having one.
    if (lower && upper)
        return row.lower.number.value == row.upper.number.value && row.lower.offset.text.empty() &&
            row.upper.offset.text.empty();
    return lower || upper;
}

// The grids show it as it is, numbers as written.
bool GridsShowAsItIs(const LpModel& model)
{
    if (model.columns.empty() || model.columns.size() > size_t(MaxVariables) || model.rows.empty() ||
        model.rows.size() > size_t(MaxConstraints) || model.objectiveConstant.value != 0)
        return false;
    for (const ModelColumn& column : model.columns)
        if (!IsGridColumn(column))
            return false;
    for (const ModelRow& row : model.rows)
        if (!IsGridRow(row))
            return false;
    return true;
}

ProblemCells CellsAsWritten(const LpModel& model)
{
    ProblemCells cells;
    cells.n = int(model.columns.size());
    cells.m = int(model.rows.size());
    cells.maximize = model.maximize;
    const int n = cells.n;
    for (int j = 0; j < n; ++j)
        cells.objective.setCell(j + 1, 1, TextOf(model.columns[j].cost));
    for (int i = 0; i < cells.m; ++i) {
        const ModelRow& row = model.rows[i];
        // The entries name their own columns and may skip some, so each cell gets a 0 first and
        // the listed coefficients then replace it.
        for (int j = 1; j <= n; ++j)
            cells.constraints.setCell(j, i + 1, "0");
        for (const auto& [j, coefficient] : row.entries)
            cells.constraints.setCell(j + 1, i + 1, TextOf(coefficient));
        const bool lower = row.lower.finite();
        const bool upper = row.upper.finite();
        // After IsGridRow, two finite sides are equal, so either one serves as the right-hand
        // side.
        cells.constraints.setCell(n + 1, i + 1, lower && upper ? "=" : lower ? ">=" : "<=");
        cells.constraints.setCell(n + 2, i + 1, TextOf(lower ? row.lower.number : row.upper.number));
    }
    return cells;
}

ProblemCells CellsOfRationalForm(const RationalProblem& problem)
{
    ProblemCells cells;
    cells.n = problem.n;
    cells.m = problem.m;
    cells.maximize = problem.maximize;
    for (int j = 0; j < problem.n; ++j)
        cells.objective.setCell(j + 1, 1, DecimalText(problem.c[j]));
    for (int i = 0; i < problem.m; ++i) {
        for (int j = 0; j < problem.n; ++j)
            cells.constraints.setCell(j + 1, i + 1, DecimalText(problem.a[i][j]));
        const int relation = problem.relation[i];
        cells.constraints.setCell(problem.n + 1, i + 1, relation < 0 ? "<=" : relation > 0 ? ">=" : "=");
        cells.constraints.setCell(problem.n + 2, i + 1, DecimalText(problem.b[i]));
    }
    return cells;
}

// A name counts only if it differs from the default for its position: x1 on the first column is no
// loss, x1 on the second is.
bool HasOwnNames(const LpModel& model)
{
    for (size_t j = 0; j < model.columns.size(); ++j)
        if (!model.columns[j].name.empty() && model.columns[j].name != "x" + std::to_string(j + 1))
            return true;
    for (size_t i = 0; i < model.rows.size(); ++i)
        if (!model.rows[i].name.empty() && model.rows[i].name != "c" + std::to_string(i + 1))
            return true;
    return false;
}

// Also used for counts, by passing the size less one: 3 columns give Index(2), which is "3".
std::string Index(int zeroBased)
{
    return std::to_string(zeroBased + 1);
}

// The shift of a lower bound as the note writes it: x - 2, but x + 2 rather
// than x - -2.
std::string ShiftText(const std::string& lower)
{
    if (!lower.empty() && lower[0] == '-')
        return " + " + lower.substr(1);
    return " − " + (!lower.empty() && lower[0] == '+' ? lower.substr(1) : lower);
}

// What became of each column and row that the grids do not show as written.
class Notes {
public:
    // Both arguments are kept by reference and must outlive this object.
    Notes(const LpModel& model, const FileTexts& texts) : model_(model), texts_(texts) {}

    void columns(const SolverForm& form)
    {
        for (size_t j = 0; j < model_.columns.size(); ++j) {
            const ModelColumn& column = model_.columns[j];
            const ColumnMap& map = form.columns[j];
            const std::string name = model_.columnName(j);
            // An empty string in a value list holds an unused place, so that the values after it
            // keep their positions.
            switch (map.form) {
            case ColumnForm::Shifted:
                // A lower bound of 0 shifts nothing and needs no note. The two tests are
                // independent: a column from 2 to 5 whose upper bound became a row gets both
                // notes.
                if (column.lower.value != 0)
                    add(texts_.shifted, {name, TextOf(column.lower), ShiftText(TextOf(column.lower)), Index(map.z)});
                if (map.boundRow >= 0)
                    add(texts_.boundRow, {name, TextOf(column.upper), "", Index(map.boundRow)});
                break;
            case ColumnForm::Mirrored:
                add(texts_.mirrored, {name, TextOf(column.upper), "", Index(map.z)});
                break;
            case ColumnForm::Split:
                add(texts_.split, {name, "", "", Index(map.z), Index(map.zMinus)});
                break;
            case ColumnForm::Fixed:
                add(texts_.fixed, {name, TextOf(column.lower)});
                break;
            }
        }
    }

    void rows(const SolverForm& form)
    {
        for (size_t i = 0; i < model_.rows.size(); ++i) {
            const ModelRow& row = model_.rows[i];
            const RowMap& map = form.rows[i];
            // A row with just one of the two indexes set gets no note.
            if (map.lowerRow >= 0 && map.upperRow >= 0)
                add(texts_.ranged,
                    {model_.rowName(i), SideText(row.lower), SideText(row.upper), Index(map.lowerRow),
                     Index(map.upperRow)});
            else if (map.lowerRow < 0 && map.upperRow < 0)
                add(texts_.noSide, {model_.rowName(i)});
        }
    }

    void add(std::string_view pattern, const std::vector<std::string>& values)
    {
        notes.push_back(Filled(pattern, values));
    }

    std::vector<std::string> notes;

private:
    static std::string SideText(const RowSide& side)
    {
        // A side with an offset is summed exactly: 0.1 and 0.2 give 0.3, with no binary rounding
        // in between.
        return side.offset.text.empty() ? TextOf(side.number)
                                        : DecimalText(ExactOf(side.number) + ExactOf(side.offset));
    }

    const LpModel& model_;
    const FileTexts& texts_;
};

} // namespace

std::string DecimalText(const mpq_class& value)
{
    // value = numerator / (2^a 5^b) = digits x 10^exponent with digits whole.
    mpz_class denominator = value.get_den();
    // mpz_remove divides out every such factor and returns how many there were: 40 gives three 2s
    // and one 5 and leaves 1. The fraction must be in lowest terms, as 3/6 would leave a 3 and
    // count as no decimal.
    const unsigned long twos = mpz_remove(denominator.get_mpz_t(), denominator.get_mpz_t(), mpz_class(2).get_mpz_t());
    const unsigned long fives = mpz_remove(denominator.get_mpz_t(), denominator.get_mpz_t(), mpz_class(5).get_mpz_t());
    if (denominator != 1)
        return ""; // no decimal: only a rational made of decimals is ever given
    // The larger count is enough to make the division below exact: 3/40 has 3 places and gives 3 x
    // 1000 / 40 = 75 with exponent -3.
    const unsigned long places = std::max(twos, fives);
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, places);
    mpz_class digits = value.get_num() * power / value.get_den();
    long exponent = -long(places);
    // Zero must leave here, since the loop below would divide it by ten without end.
    if (digits == 0)
        return "0";
    while (digits % 10 == 0) {
        digits /= 10;
        ++exponent;
    }
    const bool negative = digits < 0;
    std::string text = mpz_class(abs(digits)).get_str();
    // The length includes the zeros to be added: 12 with exponent 2 becomes 1200, but with
    // exponent 40 it would need 42 digits and is written 12e40.
    if (exponent >= 0 && exponent + text.size() <= 20) {
        text.append(size_t(exponent), '0');
    } else if (exponent < 0 && -exponent <= 20) {
        // point counts the digits before the decimal point: 15 with exponent -1 has 1 and gives
        // 1.5, while 75 with -3 has -1, so one zero is put in and it reads 0.075.
        const long point = long(text.size()) + exponent;
        text = point > 0 ? text.substr(0, point) + "." + text.substr(point)
                         : "0." + std::string(size_t(-point), '0') + text;
    } else {
        text += "e" + std::to_string(exponent);
    }
    return negative ? "-" + text : text;
}

ModelCells CellsOfModel(const LpModel& model, Edition edition)
{
    const FileTexts& texts = FileTextsOf(edition);
    ModelCells result;
    Notes notes(model, texts);
    // Added before the two ways part, so that both carry it.
    if (model.hasIntegers())
        notes.add(texts.integers, {});
    if (GridsShowAsItIs(model)) {
        if (HasOwnNames(model))
            notes.add(texts.namesNotKept,
                      {"", Index(int(model.columns.size()) - 1), Index(int(model.rows.size()) - 1)});
        result.ok = true;
        result.cells = CellsAsWritten(model);
        result.notes = std::move(notes.notes);
        return result;
    }
    const Conversion conversion = ConvertModel(model);
    if (!conversion.ok) {
        result.error = conversion.error;
        return result;
    }
    // Built from the form just converted, so that the figures and the notes below speak of the
    // same columns and rows.
    const RationalProblem problem = RationalFormOf(model, conversion.form);
    notes.add(texts.namesNotKept, {"", Index(problem.n - 1), Index(problem.m - 1)});
    notes.columns(conversion.form);
    notes.rows(conversion.form);
    if (problem.constant != 0)
        notes.add(texts.constant, {"", DecimalText(problem.constant)});
    result.ok = true;
    result.cells = CellsOfRationalForm(problem);
    result.notes = std::move(notes.notes);
    return result;
}

} // namespace pivora
