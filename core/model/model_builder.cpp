/*
 * Gathers what a file reader reports into an LpModel and turns bad input into a ReadError or a
 * warning. Names lead to indices through maps that are kept in step with the model's columns and
 * rows. Messages and the record of where a bound was set both use line_, so the reader must set
 * the line before it calls. finish() comes last: it looks for crossed bounds, hands over the
 * warnings and moves the model out.
 */
#include "core/model/model_builder.h"

#include "core/number_text.h"

#include <algorithm>

namespace pivora {
namespace {

// Only text is folded to lower case, so the second word must already be given that way.
bool SameWord(std::string_view text, std::string_view lowerCaseWord)
{
    if (text.size() != lowerCaseWord.size())
        return false;
    for (size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != lowerCaseWord[k])
            return false;
    }
    return true;
}

std::string_view WithoutSign(std::string_view text)
{
    // Drops one sign at most: "+-inf" keeps its "-" and is no infinity word.
    return !text.empty() && (text[0] == '+' || text[0] == '-') ? text.substr(1) : text;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// [sign] digits [. digits] [e [sign] digits], a digit on one side of the
// point at least: what MPS and LP writers write, and all GLPK reads. The
// window reads more ("1e" as 1, "." as 0), which a file must not mean.
bool IsWrittenNumber(std::string_view text)
{
    size_t k = 0;
    auto digits = [&] {
        const size_t start = k;
        while (k < text.size() && IsDigit(text[k]))
            ++k;
        return k - start;
    };
    if (k < text.size() && (text[k] == '+' || text[k] == '-'))
        ++k;
    // Counts digits on both sides of the point: "5." and ".5" each have one and pass, "." has none
    // and fails, as does an empty text.
    size_t mantissa = digits();
    if (k < text.size() && text[k] == '.') {
        ++k;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (k < text.size() && (text[k] == 'e' || text[k] == 'E')) {
        ++k;
        if (k < text.size() && (text[k] == '+' || text[k] == '-'))
            ++k;
        if (digits() == 0)
            return false;
    }
    // Anything left over, as in "1.5x", makes the whole text invalid.
    return k == text.size();
}

// A value as the messages show it: the file's text if it has one.
std::string Shown(const FileNumber& v)
{
    return v.text.empty() ? (v.value < 0 ? "-inf" : v.value > 0 ? "inf" : "0") : v.text;
}

} // namespace

void ModelBuilder::fail(const std::string& what) const
{
    throw ReadError{where() + what, line_};
}

void ModelBuilder::warn(const std::string& what)
{
    warnings_.push_back(where() + "warning: " + what);
}

std::string ModelBuilder::where() const
{
    return shownName_ + ":" + (line_ > 0 ? std::to_string(line_) + ": " : " ");
}

FileNumber ModelBuilder::number(std::string_view text, std::string_view what) const
{
    NumberReading reading;
    // Preset so that a text IsWrittenNumber() refuses gets the "not a number" message without
    // going to ReadNumber().
    reading.fault = NumberFault::NotANumber;
    if (IsWrittenNumber(text))
        reading = ReadNumber(text, '.');
    if (reading.fault == NumberFault::None)
        return {reading.value, std::string(text)};
    const std::string quoted = std::string(what) + " \"" + std::string(text) + "\"";
    // No break is needed after fail(), which throws. The call below the switch covers a fault that
    // has no case here.
    switch (reading.fault) {
    case NumberFault::None:
        break;
    case NumberFault::NotANumber:
        fail(quoted + " is not a number");
    case NumberFault::ExponentTooLong:
        fail(quoted + ": its exponent is beyond the 80-bit range");
    case NumberFault::Overflow:
        fail(quoted + " overflows the 80-bit range (its magnitude is above 1.18e4932)");
    case NumberFault::Underflow:
        fail(quoted +
             " underflows the 80-bit range (its magnitude is below 3.37e-4932): it would not be read as "
             "written");
    }
    fail(quoted + " cannot be read");
}

bool ModelBuilder::IsInfinityWord(std::string_view text)
{
    const std::string_view word = WithoutSign(text);
    return SameWord(word, "inf") || SameWord(word, "infinity");
}

FileNumber ModelBuilder::lowerBound(std::string_view text) const
{
    if (IsInfinityWord(text)) {
        // A text that passed IsInfinityWord() is not empty, so its first character can be read.
        // Both "inf" and "+inf" are refused for a lower bound.
        if (text[0] != '-')
            fail("lower bound \"" + std::string(text) + "\": only -infinity means no lower bound");
        return NoLowerBound;
    }
    const FileNumber bound = number(text, "lower bound");
    // A number at or below -InfiniteBound means no bound, and its text is dropped with it. A large
    // positive one stays an ordinary bound.
    return bound.value <= -InfiniteBound ? NoLowerBound : bound;
}

FileNumber ModelBuilder::upperBound(std::string_view text) const
{
    if (IsInfinityWord(text)) {
        if (text[0] == '-')
            fail("upper bound \"" + std::string(text) + "\": only +infinity means no upper bound");
        return NoUpperBound;
    }
    const FileNumber bound = number(text, "upper bound");
    return bound.value >= InfiniteBound ? NoUpperBound : bound;
}

int ModelBuilder::column(std::string_view name)
{
    // The last column asked for is most often asked for again (an MPS
    // column's lines follow each other).
    if (lastColumn_ >= 0 && model_.columns[lastColumn_].name == name)
        return lastColumn_;
    // The size before the push is the new column's index; for a known name nothing is inserted and
    // the old index comes back. The two line vectors grow with the columns, so j is valid in all
    // three.
    const auto [at, added] = columnIndex_.try_emplace(std::string(name), static_cast<int>(model_.columns.size()));
    if (added) {
        model_.columns.push_back({});
        model_.columns.back().name = name;
        lowerLine_.push_back(0);
        upperLine_.push_back(0);
    }
    lastColumn_ = at->second;
    return lastColumn_;
}

int ModelBuilder::findColumn(std::string_view name) const
{
    const auto at = columnIndex_.find(name);
    return at == columnIndex_.end() ? -1 : at->second;
}

int ModelBuilder::addRow(std::string_view name)
{
    const int index = static_cast<int>(model_.rows.size());
    // Unlike a column, a row may be named only once. Unnamed rows stay out of the index, so there
    // can be several.
    if (!name.empty() && !rowIndex_.try_emplace(std::string(name), index).second)
        fail("row " + std::string(name) + " is named twice");
    model_.rows.push_back({});
    model_.rows.back().name = name;
    return index;
}

int ModelBuilder::findRow(std::string_view name) const
{
    const auto at = rowIndex_.find(name);
    return at == rowIndex_.end() ? -1 : at->second;
}

void ModelBuilder::checkSecondBound(int j, const char* side, int firstLine)
{
    // 0 means that the file has set no such bound yet; replacing a default is not a second bound.
    if (firstLine == 0)
        return;
    const std::string what = "column " + model_.columnName(j) + " has a second " + side + " bound (the first on line " +
        std::to_string(firstLine) + ")";
    if (secondBound_ == SecondBound::Refused)
        fail(what);
    warn(what + ": the second replaces it");
}

void ModelBuilder::setLower(int j, const FileNumber& bound)
{
    // Must come before the new line is stored, or the message would name the second bound's line
    // as the first.
    checkSecondBound(j, "lower", lowerLine_[j]);
    model_.columns[j].lower = bound;
    lowerLine_[j] = line_;
}

void ModelBuilder::setUpper(int j, const FileNumber& bound)
{
    checkSecondBound(j, "upper", upperLine_[j]);
    model_.columns[j].upper = bound;
    upperLine_[j] = line_;
}

void ModelBuilder::markInteger(int j, std::string how, int line)
{
    model_.columns[j].integer = true;
    // Later markings still set the column's flag but leave the first record alone. A line above 0
    // from the caller takes the place of the current one.
    if (model_.firstInteger.line == 0)
        model_.firstInteger = {line > 0 ? line : line_, std::move(how)};
}

LpModel ModelBuilder::finish(std::vector<std::string>& warnings)
{
    const int lastLine = line_;
    for (size_t j = 0; j < model_.columns.size(); ++j) {
        const ModelColumn& c = model_.columns[j];
        if (c.lower.value > c.upper.value) {
            line_ = std::max(lowerLine_[j], upperLine_[j]);
            warn("column " + model_.columnName(j) + " has crossed bounds, lower " + Shown(c.lower) + " above upper " +
                 Shown(c.upper) + ": no feasible solution");
        }
    }
    line_ = lastLine;
    for (size_t i = 0; i < model_.rows.size(); ++i) {
        const ModelRow& r = model_.rows[i];
        // A side with an offset is skipped, since its number alone is not its value.
        if (r.lower.finite() && r.upper.finite() && r.lower.offset.text.empty() && r.upper.offset.text.empty() &&
            r.lower.number.value > r.upper.number.value) {
            // No line is kept for a row, so the message goes without one.
            line_ = 0;
            warn("row " + model_.rowName(i) + " has crossed sides, lower " + Shown(r.lower.number) + " above upper " +
                 Shown(r.upper.number) + ": no feasible solution");
        }
    }
    warnings.insert(warnings.end(), warnings_.begin(), warnings_.end());
    // Leaves the builder's model moved from, so finish() can be called only once.
    return std::move(model_);
}

} // namespace pivora
