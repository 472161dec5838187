/*
 * Turns the grids' cells into the text of an LP file. WriteLpFile runs the Solve command's own
 * reading over a private copy of the cells, which fills the records with the typed texts and the
 * codes for relations and direction. It then looks for numbers too small to be written, and
 * LpWriter lays out the file only when there are none. Coefficients come from the typed text
 * rather than the 80-bit values, so their digits are not rounded on the way.
 */
#include "core/lp_file.h"

#include "core/edition_texts.h"
#include "core/number_text.h"
#include "core/read_problem.h"

#include <cctype>

namespace pivora {
namespace {

// The Solve command's reading, over copies of the cells: the defaults it
// writes and a mark stay in the copies.
class CopiedCells final : public SolveControls {
public:
    // cells_ holds its own copy, so setCell cannot reach the caller's cells.
    explicit CopiedCells(const ProblemCells& cells) : cells_(cells) {}

    int variables() const override { return cells_.n; }
    int constraints() const override { return cells_.m; }
    int digits() const override { return 10; }
    bool maximumSelected() const override { return cells_.maximize; }
    bool detailsTicked() const override { return false; }
    std::string cell(Grid grid, int col, int row) const override { return tableOf(grid).cell(col, row); }
    void setCell(Grid grid, int col, int row, const std::string& text) override
    {
        (grid == Grid::Constraints ? cells_.constraints : cells_.objective).setCell(col, row, text);
    }
    // There is no report here, so what the reading writes to it is dropped.
    void clearReport() override {}
    void appendReportLine(const std::string&) override {}
    void deleteFirstReportLine() override {}
    void focusReport() override {}
    // Kept so that WriteLpFile can return the cell as the place of the fault.
    void showMarkedCell(Grid grid, int col, int row) override { marked = {grid, col, row}; }

    struct Cell {
        Grid grid = Grid::Constraints;
        int col = 0;
        int row = 0;
    } marked;

private:
    const CellTable& tableOf(Grid grid) const
    {
        return grid == Grid::Constraints ? cells_.constraints : cells_.objective;
    }

    ProblemCells cells_;
};

bool IsDigit(char c)
{
    // A plain comparison does not depend on the locale and is defined for negative char values,
    // which std::isdigit is not.
    return c >= '0' && c <= '9';
}

// What an LP reader takes as one number: digits with at most one point
// (a digit first or right after the point), then an exponent only with digits.
bool IsLpNumberToken(std::string_view text)
{
    size_t k = 0;
    size_t digits = 0;
    for (; k < text.size() && IsDigit(text[k]); ++k)
        ++digits;
    if (k < text.size() && text[k] == '.')
        for (++k; k < text.size() && IsDigit(text[k]); ++k)
            ++digits;
    // "5." and ".5" pass, a lone "." does not.
    if (digits == 0)
        return false;
    if (k < text.size() && (text[k] == 'e' || text[k] == 'E')) {
        ++k;
        if (k < text.size() && (text[k] == '+' || text[k] == '-'))
            ++k;
        const size_t exponentStart = k;
        while (k < text.size() && IsDigit(text[k]))
            ++k;
        // An exponent mark without digits, as in "1e" or "1e+", is refused.
        if (k == exponentStart)
            return false;
    }
    // Anything left over refuses the text: "1.2.3" stops at its second point, after three of five
    // characters.
    return k == text.size();
}

std::string_view WithoutBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// The same digits and exponent as written: the reading gives the same value.
std::string PlainDecimal(const NumberParts& parts)
{
    if (parts.integerDigits.empty() && parts.fractionDigits.empty())
        return "0"; // ".", "+.e7"
    // A digit is put before a bare fraction, so ".5e" becomes "0.5"; a zero exponent is left out
    // below.
    std::string text = parts.integerDigits.empty() ? std::string("0") : std::string(parts.integerDigits);
    if (!parts.fractionDigits.empty())
        text.append(".").append(parts.fractionDigits);
    if (parts.exponent != 0)
        text.append("e").append(std::to_string(parts.exponent));
    return text;
}

// Holds only a reference, so the records must outlive the writer. Row m of the records is the
// objective, rows 0 to m - 1 the constraints.
class LpWriter {
public:
    explicit LpWriter(const SolveRecords& records) : records_(records) {}

    // A form "3 x1 + 2 x2 - x3", a line break after every eight terms.
    std::string terms(int row) const
    {
        std::string text;
        for (int j = 0; j < records_.n; ++j) {
            const LpNumber number = LpNumberText(records_.typed[row][j]);
            if (j > 0 && j % 8 == 0)
                text += "\n   ";
            // The sign becomes the operator between terms, so no "+ -3" arises: -2 and 3 give "-2
            // x1 + 3 x2". The first term has no operator and shows a sign only when negative.
            if (j == 0)
                text += number.negative ? "-" : "";
            else
                text += number.negative ? " - " : " + ";
            text += number.digits + " x" + std::to_string(j + 1);
        }
        return text;
    }

    std::string rightHandSide(int row) const
    {
        // The right-hand side follows the n coefficients in its row, at index n.
        const LpNumber number = LpNumberText(records_.typed[row][records_.n]);
        return (number.negative ? "-" : "") + number.digits;
    }

    // Only the sign of the code counts, with 0 for an equality.
    static const char* relation(Extended code) { return code < 0 ? "<=" : code > 0 ? ">=" : "="; }

    std::string file() const
    {
        const int n = records_.n;
        const int m = records_.m;
        std::string text = "\\ " + std::to_string(n) + " variables, " + std::to_string(m) + " constraints\n";
        // In the objective's row the same column holds the direction, positive for maximising.
        text += records_.P[m][n + 1] > 0 ? "Maximize\n" : "Minimize\n";
        text += " obj: " + terms(m) + "\nSubject To\n";
        for (int i = 0; i < m; ++i)
            text += " c" + std::to_string(i + 1) + ": " + terms(i) + " " + relation(records_.P[i][n + 1]) + " " +
                rightHandSide(i) + "\n";
        return text + "End\n";
    }

private:
    const SolveRecords& records_;
};

// A value below the normal 80-bit range that is not zero: file readers refuse
// it, as it would not be read as written.
bool TooSmall(std::string_view typed)
{
    const NumberReading reading = ReadNumber(typed, '.');
    // An underflow that reads as exactly zero is not refused; LpNumberText writes it as "0".
    return reading.fault == NumberFault::Underflow && reading.value != 0;
}

} // namespace

LpNumber LpNumberText(std::string_view typed)
{
    std::string_view text = WithoutBlanks(typed);
    const NumberReading reading = ReadNumber(text, '.');
    LpNumber number{reading.parts.negative, ""};
    // The sign is already held in number.negative; left in the text, it would fail the token test
    // and appear twice in the file.
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    if (reading.fault == NumberFault::Underflow)
        number.digits = "0"; // the value it reads as, zero, where it is not refused
    else if (IsLpNumberToken(text))
        number.digits = std::string(text);
    else
        number.digits = PlainDecimal(reading.parts);
    return number;
}

LpFile WriteLpFile(const ProblemCells& cells)
{
    LpFile file;
    CopiedCells copies(cells);
    SolveRecords records;
    records.n = cells.n;
    records.m = cells.m;
    // The reading stops the export when a cell does not read, and the cell it marked in the copies
    // becomes the reported one.
    if (!ReadProblem(copies, TextsOf(Edition::English), '.', records)) {
        file.fault = SaveFault::Unreadable;
        file.grid = copies.marked.grid;
        file.col = copies.marked.col;
        file.row = copies.marked.row;
        return file;
    }
    for (int i = 0; i <= cells.m; ++i) {
        // The objective has no right-hand side, so its row ends one entry earlier.
        const int last = i < cells.m ? cells.n : cells.n - 1;
        for (int j = 0; j <= last; ++j) {
            if (!TooSmall(records.typed[i][j]))
                continue;
            file.fault = SaveFault::TooSmall;
            file.grid = i < cells.m ? Grid::Constraints : Grid::Objective;
            // Grid positions count from 1, and the objective's grid has its cells in row 1. The
            // right-hand side is entry n of the records but column n + 2 of the grid: with three
            // variables, j = 3 gives column 5, while coefficients j = 0 to 2 give columns 1 to 3.
            file.row = i < cells.m ? i + 1 : 1;
            file.col = j < cells.n ? j + 1 : cells.n + 2;
            return file;
        }
    }
    file.text = LpWriter(records).file();
    return file;
}

} // namespace pivora
