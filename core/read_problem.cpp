#include "core/read_problem.h"

#include "core/number_text.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pivora {
namespace {

struct RelationText {
    std::string_view text;
    Extended code; // -1 a <= constraint, +1 a >= constraint, 0 an equality
};

// A relation cell must hold one of these texts exactly: nothing is trimmed, so
// " <=" and "=<" are input errors. "<" and ">" are not strict.
constexpr std::array<RelationText, 6> RelationTexts{{
    {"<", -1},
    {"<=", -1},
    {">", +1},
    {">=", +1},
    {"=", 0},
    {"==", 0},
}};

constexpr std::string_view NumberDefault = "0";
constexpr std::string_view RelationDefault = "<=";

// Reads cells one at a time. Each read that fails has already marked its cell
// and written the error line when it returns nothing.
class CellReader {
public:
    CellReader(SolveControls& controls, const EditionTexts& texts, char decimalSeparator)
        : controls_(controls), texts_(texts), decimalSeparator_(decimalSeparator)
    {
    }

    // The value, and the text it was read from kept in `typed`.
    std::optional<Extended> number(Grid grid, int col, int row, std::string& typed)
    {
        typed = textWithDefault(grid, col, row, NumberDefault);
        const Extended value = ParseNumber(typed, decimalSeparator_);
        // Exact equality: "1.7E308" reads as InvalidNumber itself, "-1.7E308" is a number.
        if (value == InvalidNumber) {
            markError(grid, col, row);
            return std::nullopt;
        }
        return value;
    }

    std::optional<Extended> relation(int col, int row)
    {
        const std::string text = textWithDefault(Grid::Constraints, col, row, RelationDefault);
        for (const RelationText& relation : RelationTexts) {
            if (text == relation.text)
                return relation.code;
        }
        markError(Grid::Constraints, col, row);
        return std::nullopt;
    }

private:
    // Only a cell with no characters at all is empty; a cell of blanks keeps its
    // text. The default goes into the grid, so the user sees what was read.
    std::string textWithDefault(Grid grid, int col, int row, std::string_view defaultText)
    {
        std::string text = controls_.cell(grid, col, row);
        if (!text.empty())
            return text;
        std::string written(defaultText);
        controls_.setCell(grid, col, row, written);
        return written;
    }

    // The user's text in the cell is lost. The report was cleared before
    // reading, so the error line is its only line.
    void markError(Grid grid, int col, int row)
    {
        controls_.setCell(grid, col, row, std::string(texts_.errorMark));
        controls_.showMarkedCell(grid, col, row);
        controls_.appendReportLine(std::string(texts_.inputErrorLine));
    }

    SolveControls& controls_;
    const EditionTexts& texts_;
    char decimalSeparator_;
};

// Grid row i holds constraint i, which goes to record row i-1. The grid shows
// the relation before the right-hand side; the record keeps the right-hand
// side in column n and the relation code in column n+1.
bool ReadConstraintRow(CellReader& reader, int i, int n, std::array<Extended, 52>& recordRow,
                       std::vector<std::string>& typed)
{
    for (int j = 1; j <= n; ++j) {
        const std::optional<Extended> coefficient = reader.number(Grid::Constraints, j, i, typed[j - 1]);
        if (!coefficient)
            return false;
        recordRow[j - 1] = *coefficient;
    }
    const std::optional<Extended> code = reader.relation(n + 1, i);
    if (!code)
        return false;
    const std::optional<Extended> rhs = reader.number(Grid::Constraints, n + 2, i, typed[n]);
    if (!rhs)
        return false;
    recordRow[n] = *rhs;
    recordRow[n + 1] = *code;
    return true;
}

bool ReadObjectiveRow(CellReader& reader, int n, std::array<Extended, 52>& recordRow, std::vector<std::string>& typed)
{
    for (int j = 1; j <= n; ++j) {
        const std::optional<Extended> coefficient = reader.number(Grid::Objective, j, 1, typed[j - 1]);
        if (!coefficient)
            return false;
        recordRow[j - 1] = *coefficient;
    }
    return true;
}

} // namespace

bool ReadProblem(SolveControls& controls, const EditionTexts& texts, char decimalSeparator, SolveRecords& records)
{
    const int n = records.n;
    const int m = records.m;
    CellReader reader(controls, texts, decimalSeparator);
    records.typed.assign(m + 1, std::vector<std::string>(n + 1));
    for (int i = 1; i <= m; ++i) {
        if (!ReadConstraintRow(reader, i, n, records.P[i - 1], records.typed[i - 1]))
            return false;
    }
    if (!ReadObjectiveRow(reader, n, records.P[m], records.typed[m]))
        return false;
    records.typed[m][n] = "0"; // the objective's constant, never typed
    // The constant term in P[m][n] stays 0. Only Maximum is consulted.
    records.P[m][n + 1] = controls.maximumSelected() ? +1 : -1;
    return true;
}

} // namespace pivora
