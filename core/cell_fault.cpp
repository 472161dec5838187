/*
 * Finds the reason why a cell's text cannot be read and words it in the chosen edition.
 * ExplainUnreadableCell decides whether the cell should hold a relation or a number, lets the
 * matching function pick the reason, and then joins that to the cell's name. Each of those
 * functions returns at its first matching test, so the order of the tests decides which reason is
 * shown when several apply.
 */
#include "core/cell_fault.h"

#include "core/input_error_texts.h"
#include "core/number_text.h"
#include "core/text_table.h"

#include <algorithm>
#include <array>

namespace pivora {
namespace {

// The pattern gets the cell's text as its first value and the suggestion, or the offending letter,
// as its second. Callers pass the text untrimmed, so stray blanks stay in the quotation.
std::string Quoted(std::string_view pattern, std::string_view text, std::string_view suggestion = {})
{
    return Filled(pattern, {std::string(text), std::string(suggestion)});
}

// Removes spaces only, so a tab survives. The result is a view into the caller's text and must not
// outlive it.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Underflow still counts as reading, but a value equal to InvalidNumber does not, since that value
// marks a failed read.
bool Reads(std::string_view text)
{
    const NumberReading reading = ReadNumber(text, '.');
    return reading.fault != NumberFault::NotANumber && reading.fault != NumberFault::ExponentTooLong &&
        reading.fault != NumberFault::Overflow && ParseNumber(text, '.') != InvalidNumber;
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The first letter other than an exponent's e, a character beyond ASCII
// whole (all its UTF-8 bytes); empty when there is none.
std::string FirstLetter(std::string_view text)
{
    for (size_t k = 0; k < text.size(); ++k) {
        // Where char is signed, bytes beyond ASCII are negative, and the comparison with 0x80
        // would miss them without the cast.
        const auto byte = static_cast<unsigned char>(text[k]);
        if (byte >= 0x80) {
            size_t end = k + 1;
            // UTF-8 continuation bytes have the top bits 10; taking them along keeps the quoted
            // character from being cut in half.
            while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
                ++end;
            return std::string(text.substr(k, end - k));
        }
        if (IsAsciiLetter(text[k]) && text[k] != 'e' && text[k] != 'E')
            return std::string(1, text[k]);
    }
    return "";
}

// With an exponent two signs may stand, as in "-1e-5"; without one only a single leading sign may,
// so "--5" and "5-3" are both out of place. A sign count above 0 ensures that front() has a
// character to read.
bool SignsOutOfPlace(std::string_view text)
{
    const size_t signs = std::count(text.begin(), text.end(), '+') + std::count(text.begin(), text.end(), '-');
    const bool exponentSign = text.find_first_of("eE") != std::string_view::npos;
    return signs > (exponentSign ? 2u : 1u) ||
        (signs > 0 && !exponentSign && text.front() != '+' && text.front() != '-');
}

std::string NumberReason(std::string_view text, const InputErrorTexts& texts)
{
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty())
        return std::string(texts.blanksOnly);
    if (text.find('\t') != std::string_view::npos)
        return Quoted(texts.tab, text);
    const NumberReading reading = ReadNumber(text, '.');
    if (reading.fault == NumberFault::None || reading.fault == NumberFault::Underflow)
        return Quoted(texts.invalidNumberItself, text); // it reads, as the very mark of no number
    if (reading.fault == NumberFault::ExponentTooLong)
        return Quoted(texts.exponentTooLong, text);
    if (reading.fault == NumberFault::Overflow)
        return Quoted(texts.overflow, text);
    std::string withPoints(trimmed);
    std::replace(withPoints.begin(), withPoints.end(), ',', '.');
    // The decimal comma is blamed only if swapping it yields a number: "1,5" suggests "1.5", while
    // "1,2,3" becomes "1.2.3", does not read and goes on to the later tests.
    if (trimmed.find(',') != std::string_view::npos && Reads(withPoints))
        return Quoted(texts.decimalComma, text, withPoints);
    // Tested before blanks and signs, so "1 x" is explained by its letter and not by the blank.
    if (const std::string letter = FirstLetter(trimmed); !letter.empty())
        return Quoted(texts.letter, text, letter);
    if (trimmed.find(' ') != std::string_view::npos)
        return Quoted(texts.blankInside, text);
    if (SignsOutOfPlace(trimmed))
        return Quoted(texts.signs, text);
    if (std::count(trimmed.begin(), trimmed.end(), '.') > 1)
        return Quoted(texts.points, text);
    return Quoted(texts.notANumber, text);
}

std::string RelationReason(std::string_view text, const InputErrorTexts& texts)
{
    constexpr std::array<std::string_view, 6> Relations{"<", "<=", ">", ">=", "=", "=="};
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty())
        return std::string(texts.relationBlanksOnly);
    // Once trimmed the text is a known relation, so only the blanks around it are at fault, and
    // the trimmed form is the suggestion.
    if (std::find(Relations.begin(), Relations.end(), trimmed) != Relations.end())
        return Quoted(texts.relationBlanks, text, trimmed);
    if (trimmed == "=<")
        return Quoted(texts.relationReversed, text, "<=");
    if (trimmed == "=>")
        return Quoted(texts.relationReversed, text, ">=");
    return Quoted(texts.relationUnknown, text);
}

// The row is the first value of each pattern and the column the second. For n = 3 the constraint
// grid has coefficients in columns 1 to 3, the relation in 4 and the right-hand side in 5; the
// objective grid is settled first because it has no such split.
std::string CellName(Grid grid, int col, int row, int n, const InputErrorTexts& texts)
{
    const std::vector<std::string> indices{std::to_string(row), std::to_string(col)};
    if (grid == Grid::Objective)
        return Filled(texts.objectiveCell, indices);
    if (col == n + 1)
        return Filled(texts.relationCell, indices);
    if (col == n + 2)
        return Filled(texts.rhsCell, indices);
    return Filled(texts.coefficientCell, indices);
}

} // namespace

CellExplanation ExplainUnreadableCell(Grid grid, int col, int row, int n, std::string_view text, Edition edition)
{
    const InputErrorTexts& texts = InputErrorTextsOf(edition);
    const bool relation = grid == Grid::Constraints && col == n + 1;
    CellExplanation explanation;
    explanation.reason = relation ? RelationReason(text, texts) : NumberReason(text, texts);
    explanation.line = Filled(texts.cellAndReason, {CellName(grid, col, row, n, texts), explanation.reason});
    return explanation;
}

} // namespace pivora
