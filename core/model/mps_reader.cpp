/*
 * Reads MPS text, in fixed or free form, into a ModelBuilder, and separately finds the line of a
 * quadratic section header. ReadMps runs one MpsReader over the whole text: read() cuts it into
 * lines, header() switches the current section, and a data line is cut into a Record and handed to
 * that section's handler. Rows come before columns, and columns before sides and bounds, because
 * later lines look up earlier names. Right-hand sides and ranges are parked per row, and integer
 * marks wait for bounds, so the last two steps run after ENDATA. An error leaves through the
 * builder's fail(), which throws.
 */
#include "core/model/mps_reader.h"

#include "core/number_text.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <unordered_set>
#include <vector>

namespace pivora {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Strips '\r' as well as blanks, so lines ending in CR LF read like lines ending in LF. The result
// is a view into the same text, and blanks inside it stay.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (IsBlank(text.front()) || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The words of text into words, which keeps its capacity from line to line.
void SplitWords(std::string_view text, std::vector<std::string_view>& words)
{
    words.clear();
    size_t k = 0;
    while (k < text.size()) {
        while (k < text.size() && (IsBlank(text[k]) || text[k] == '\r'))
            ++k;
        const size_t start = k;
        while (k < text.size() && !IsBlank(text[k]) && text[k] != '\r')
            ++k;
        if (k > start)
            words.push_back(text.substr(start, k - start));
    }
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    SplitWords(text, words);
    return words;
}

// Changes ASCII letters only and does not depend on the locale. Keywords and type codes pass
// through here; row, column and set names do not, so those stay case-sensitive.
std::string Upper(std::string_view word)
{
    std::string upper(word);
    for (char& c : upper)
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return upper;
}

// One data line, its fields named by their place in a fixed MPS line: the
// type (columns 2-3), three names (5-12, 15-22, 40-47) and two numbers
// (25-36, 50-61). Empty where the line has none.
struct Record {
    std::string_view type;
    std::string_view name1;
    std::string_view name2;
    std::string_view number1;
    std::string_view name3;
    std::string_view number2;
};

// The order of the values matters: header() compares with > to tell the sections that need COLUMNS
// first (RHS, RANGES, BOUNDS) from the earlier ones.
enum class Section { None, ObjSense, Rows, Columns, Rhs, Ranges, Bounds, End };

// A row's type and what the RHS and RANGES sections give it.
struct RowState {
    char type = 'L'; // 'L', 'G' or 'E'; further N rows are not kept
    std::optional<FileNumber> rhs;
    std::optional<FileNumber> range;
};

// Holds the state of one read: the current section, the names met so far and what each row is
// still owed. The builder is only referenced, so it must outlive the reader, and a reader serves a
// single text because nothing is reset.
class MpsReader {
public:
    MpsReader(MpsForm form, ModelBuilder& builder) : form_(form), b_(builder) {}

    void read(std::string_view text)
    {
        // Lines count from 1. Messages rely on that, and so does integerMarked_, where 0 is free
        // to mean "not between markers".
        int number = 0;
        size_t at = 0;
        while (at < text.size() && section_ != Section::End) {
            // find() gives npos on a last line without a newline, and min() turns that into the
            // end of the text. Then at becomes text.size() + 1, which is why the tail after ENDATA
            // is cut at min(at, size): substr() throws when its start lies past the end.
            const size_t end = std::min(text.find('\n', at), text.size());
            b_.setLine(++number);
            readLine(text.substr(at, end - at));
            at = end + 1;
        }
        if (section_ != Section::End)
            b_.fail("the file ends without ENDATA");
        warnAboutTextAfterEnd(text.substr(std::min(at, text.size())), number);
        // Both steps need the whole file, since RHS and RANGES may come in either order and a
        // bound may follow the integer mark of its column.
        finishRows();
        finishIntegerBounds();
    }

private:
    void readLine(std::string_view line)
    {
        // The emptiness test comes first, so line[0] exists in every test after it. A "*" starts a
        // comment only in column 1.
        if (Trimmed(line).empty() || line[0] == '*')
            return;
        // The first character alone decides, in both forms: a line that starts in column 1 is a
        // header, and a data line has to start with a blank. A free-form data line without an
        // indent is therefore taken for a section name.
        if (!IsBlank(line[0])) {
            header(line);
            return;
        }
        switch (section_) {
        case Section::None:
        case Section::End:
            // fail() throws, so this case cannot run on into the next one.
            b_.fail("a data line before the first section");
        case Section::ObjSense:
            sense(Trimmed(line));
            return;
        case Section::Rows:
            rowLine(fields(line, 2));
            return;
        case Section::Columns:
            columnLine(fields(line, 5));
            return;
        case Section::Rhs:
            sideLine(fields(line, 5), "RHS", rhsSet_, &RowState::rhs, "right-hand side");
            return;
        case Section::Ranges:
            sideLine(fields(line, 5), "RANGES", rangeSet_, &RowState::range, "range");
            return;
        case Section::Bounds:
            boundLine(fields(line, 4));
            return;
        }
    }

    void header(std::string_view line)
    {
        const std::vector<std::string_view> words = Words(line);
        const std::string word = Upper(words[0]);
        // NAME leaves the section as it is, and the rest of its line is not used.
        if (word == "NAME")
            return;
        // Handled before the order checks, so it may stand ahead of ROWS. The sense may follow on
        // the same line or on a data line below; if several are given, the last one counts.
        if (word == "OBJSENSE") {
            section_ = Section::ObjSense;
            if (words.size() > 1)
                sense(words[1]);
            return;
        }
        if (word == "QUADOBJ" || word == "QMATRIX" || word == "QSECTION" || word == "QCMATRIX")
            b_.fail("quadratic terms: only the continuous linear program is solved");
        const Section next = word == "ROWS" ? Section::Rows
            : word == "COLUMNS"             ? Section::Columns
            : word == "RHS"                 ? Section::Rhs
            : word == "RANGES"              ? Section::Ranges
            : word == "BOUNDS"              ? Section::Bounds
            : word == "ENDATA"              ? Section::End
                                            : Section::None;
        if (next == Section::None) {
            b_.fail("section " + std::string(words[0]) +
                    " is not read (only NAME, OBJSENSE, ROWS, COLUMNS, RHS, RANGES, BOUNDS and ENDATA)");
        }
        // ENDATA is exempt from both order checks, so a file with no rows or columns can still end
        // properly. A section may also be opened again later, since the two flags stay set once
        // they are true.
        if (next != Section::Rows && next != Section::End && !rowsSeen_)
            b_.fail(std::string(words[0]) + " before ROWS");
        if (next > Section::Columns && next != Section::End && !columnsSeen_)
            b_.fail(std::string(words[0]) + " before COLUMNS");
        rowsSeen_ = rowsSeen_ || next == Section::Rows;
        columnsSeen_ = columnsSeen_ || next == Section::Columns;
        section_ = next;
    }

    void sense(std::string_view word)
    {
        const std::string upper = Upper(word);
        if (upper == "MAX" || upper == "MAXIMIZE")
            b_.model().maximize = true;
        else if (upper == "MIN" || upper == "MINIMIZE")
            b_.model().maximize = false;
        else
            b_.fail("OBJSENSE \"" + std::string(word) + "\": MAX, MAXIMIZE, MIN or MINIMIZE expected");
    }

    // A free line's words placed as a fixed line's fields; a fixed line cut
    // at its columns, with the columns between fields blank.
    Record fields(std::string_view line, size_t mostWords)
    {
        // A fixed line gets its fields from column positions alone, so mostWords limits free lines
        // only.
        if (form_ == MpsForm::Fixed)
            return fixedFields(line);
        std::vector<std::string_view>& w = words_;
        SplitWords(line, w);
        // A field that begins with "$" begins a comment, as GLPK reads it.
        w.erase(std::find_if(w.begin(), w.end(), [](std::string_view word) { return word[0] == '$'; }), w.end());
        // Counted before the padding below, because the number of words really present decides
        // whether a set name was left out.
        const size_t count = w.size();
        if (count > mostWords)
            b_.fail("more fields than a " + sectionName() + " line has: \"" + std::string(Trimmed(line)) + "\"");
        // Pads with empty views so the indexing below stays in range for short lines: with
        // mostWords 5, w[0] to w[4] exist even if the line had two words. Missing fields then
        // arrive empty, and the line handlers report them.
        w.resize(mostWords + 1);
        switch (section_) {
        case Section::Rows:
            return {w[0], w[1], {}, {}, {}, {}};
        case Section::Columns:
            return {{}, w[0], w[1], w[2], w[3], w[4]};
        case Section::Rhs:
        case Section::Ranges:
            // The set's name may be left out: then the fields come in pairs.
            if (count % 2 == 0)
                return {{}, {}, w[0], w[1], w[2], w[3]};
            // An odd count means a set name comes first: "RHS1 R1 5" has three words, so w[0] is
            // the set, while "R1 5" has two and starts with the row.
            return {{}, w[0], w[1], w[2], w[3], w[4]};
        default:
            return boundFields(w, count);
        }
    }

    // A bound line: type, set name, column, value; the set name may be left
    // out, and the types without a value have none (BV may have one).
    static Record boundFields(const std::vector<std::string_view>& w, size_t count)
    {
        const std::string type = Upper(w[0]);
        const bool takesValue = !(type == "FR" || type == "MI" || type == "PL" || type == "BV");
        // Three words after BV can mean two things. "BV BND x" is set and column, whereas "BV x 1"
        // is column and value; it is read the second way when the third word is a number.
        const bool bvWithValue = type == "BV" && count == 3 && ReadNumber(w[2], '.').fault == NumberFault::None;
        // Examples: "UP BND x 4" and "FR BND x" name a set; "UP x 4" and "FR x" do not, so their
        // column is w[1].
        if (count == 4 || (count == 3 && !takesValue && !bvWithValue))
            return {w[0], w[1], w[2], w[3], {}, {}};
        return {w[0], {}, w[1], w[2], {}, {}};
    }

    Record fixedFields(std::string_view line)
    {
        // A "$" where field 3 or field 5 begins starts a comment.
        for (const size_t start : {14, 39}) {
            // Indexes 14 and 39 are columns 15 and 40. Anywhere else a "$" is ordinary text of its
            // field. The cut happens before the fields are taken, so the comment's words cannot
            // trip the blank-column checks.
            if (line.size() > start && line[start] == '$') {
                line = line.substr(0, start);
                break;
            }
        }
        // from and to are a half-open range counted from 0, so field(4, 12) is columns 5-12. The
        // length test keeps substr() from throwing on short lines. Only the ends are trimmed, so a
        // fixed name may contain blanks.
        auto field = [&](size_t from, size_t to) {
            return from >= line.size() ? std::string_view() : Trimmed(line.substr(from, to - from));
        };
        // These are the gaps between fields. A nine-character name starting in column 5 reaches
        // column 13 and fails here, where it would otherwise be cut to eight characters and
        // perhaps match another name.
        for (const auto& [from, to] : {std::pair<size_t, size_t>{3, 4}, {12, 14}, {22, 24}, {36, 39}, {47, 49}}) {
            if (!field(from, to).empty())
                b_.fail("text in columns " + std::to_string(from + 1) + "-" + std::to_string(to) +
                        ", which a fixed MPS line leaves blank");
        }
        // Columns 73-80 held a card's sequence number: ignored.
        if (!field(61, 72).empty())
            b_.fail("text in columns 62-72, which a fixed MPS line leaves blank");
        return {field(1, 3), field(4, 12), field(14, 22), field(24, 36), field(39, 47), field(49, 61)};
    }

    std::string sectionName() const
    {
        switch (section_) {
        case Section::Rows:
            return "ROWS";
        case Section::Columns:
            return "COLUMNS";
        case Section::Rhs:
            return "RHS";
        case Section::Ranges:
            return "RANGES";
        default:
            return "BOUNDS";
        }
    }

    void rowLine(const Record& r)
    {
        if (r.name1.empty())
            b_.fail("a row without a name");
        const std::string type = Upper(r.type);
        if (type == "N") {
            // The first N row becomes the objective. Its name is never empty, as checked above, so
            // objective_ being non-empty also records that one was found. It gets no entry in
            // rows_ or in the model's rows.
            if (objective_.empty() && droppedRows_.empty()) {
                objective_ = r.name1;
                return;
            }
            if (r.name1 == objective_ || droppedRows_.count(r.name1))
                b_.fail("row " + std::string(r.name1) + " is named twice");
            droppedRows_.insert(std::string(r.name1));
            b_.warn("row " + std::string(r.name1) + " is a further N row, which constrains nothing: left out");
            return;
        }
        if (type != "L" && type != "G" && type != "E")
            b_.fail("row type \"" + std::string(r.type) + "\": N, L, G or E expected");
        // N rows are unknown to the builder, so their names are checked here; addRow() refuses a
        // name already used by another constraint.
        if (r.name1 == objective_ || droppedRows_.count(r.name1))
            b_.fail("row " + std::string(r.name1) + " is named twice");
        b_.addRow(r.name1);
        // Pushed right after addRow(), so rows_[i] and the model's rows[i] describe the same row.
        // side() and finishRows() index both by the same number, and a row added to just one of
        // them would shift every later side.
        rows_.push_back({type[0], {}, {}});
    }

    void columnLine(const Record& r)
    {
        if (r.name2 == "'MARKER'") {
            // The marker word sits in a different field in each form: third word in free MPS,
            // hence number1, but columns 40-47 in fixed MPS, hence name3 with number1 empty.
            marker(r.number1.empty() ? r.name3 : r.number1);
            return;
        }
        // A missing column name is accepted only in fixed form, and only once a column has been
        // read that the line can continue.
        if ((r.name1.empty() && (form_ == MpsForm::Free || lastColumn_ < 0)) || r.name2.empty() || r.number1.empty())
            b_.fail("a COLUMNS line needs a column, a row and a value");
        const int j = columnOf(r.name1);
        // Passes the line of the 'INTORG' marker, not the current one, so the model can point to
        // where the marking began.
        if (integerMarked_ > 0)
            b_.markInteger(j, "'MARKER' 'INTORG'", integerMarked_);
        entry(j, r.name2, r.number1);
        if (!r.name3.empty() || !r.number2.empty()) {
            if (r.name3.empty() || r.number2.empty())
                b_.fail("a second entry needs a row and a value");
            entry(j, r.name3, r.number2);
        }
    }

    // A fixed line with no column name continues the column before it.
    int columnOf(std::string_view name)
    {
        lastColumn_ = name.empty() ? lastColumn_ : b_.column(name);
        return lastColumn_;
    }

    void marker(std::string_view word)
    {
        if (word == "'INTORG'")
            integerMarked_ = b_.line();
        else if (word == "'INTEND'")
            integerMarked_ = 0;
        else
            b_.fail("marker \"" + std::string(word) + "\": 'INTORG' or 'INTEND' expected");
    }

    void entry(int j, std::string_view rowName, std::string_view value)
    {
        // Read before the row is looked up, so a malformed number is refused even in a dropped N
        // row, whose values are otherwise unused.
        const FileNumber coefficient = b_.number(value, "coefficient");
        if (rowName == objective_) {
            // The set is needed because a cost of 0 may have been written in the file; the stored
            // value alone could not show that an entry was already there.
            if (!costSet_.insert(j).second)
                b_.fail("column " + b_.model().columnName(j) + " has two entries in row " + std::string(rowName));
            b_.model().columns[j].cost = coefficient;
            return;
        }
        if (droppedRows_.count(rowName))
            return; // a further N row's entries constrain nothing either
        const int i = knownRow(rowName);
        // Packs the row into the upper 32 bits and the column into the lower 32, so each pair has
        // its own key: row 2, column 3 gives 2 * 4294967296 + 3 = 8589934595. This finds repeats
        // without searching the row's entries.
        const std::uint64_t key = (std::uint64_t(i) << 32) | std::uint32_t(j);
        if (!entrySet_.insert(key).second)
            b_.fail("column " + b_.model().columnName(j) + " has two entries in row " + std::string(rowName));
        b_.model().rows[i].entries.emplace_back(j, coefficient);
    }

    int knownRow(std::string_view name) const
    {
        const int i = b_.findRow(name);
        if (i < 0)
            b_.fail("row " + std::string(name) + " is not in ROWS");
        return i;
    }

    // A set name other than the first: its lines are left out, with a word.
    bool inFirstSet(std::string_view set, std::optional<std::string>& first, const char* section)
    {
        // The first line of a section fixes the set, even if it has no name: an optional holding
        // "" means "unnamed set chosen", an empty optional means "none yet". In free form an
        // unnamed line after a named set counts as another set and is left out.
        if (!first)
            first = set;
        // A fixed line with no set name continues the set before it.
        if (set == *first || (set.empty() && form_ == MpsForm::Fixed))
            return true;
        // Keyed by section and set name, so a set with a thousand lines warns once, and the same
        // name in RHS and in BOUNDS warns separately.
        if (warnedSets_.insert(std::string(section) + " " + std::string(set)).second)
            b_.warn(std::string(section) + " set " + std::string(set) + " ignored: only the first, " +
                    (first->empty() ? "unnamed" : *first) + ", is read");
        return false;
    }

    // Serves both RHS and RANGES: slot says which member of RowState to fill, and set remembers
    // the chosen set of that section. A line carries one or two pairs of row and value, and a
    // half-filled second pair is refused.
    void sideLine(const Record& r, const char* section, std::optional<std::string>& set,
                  std::optional<FileNumber> RowState::*slot, const char* what)
    {
        if (!inFirstSet(r.name1, set, section))
            return;
        if (r.name2.empty() || r.number1.empty())
            b_.fail(std::string("a ") + section + " line needs a row and a value");
        side(r.name2, r.number1, slot, what);
        if (!r.name3.empty() || !r.number2.empty()) {
            if (r.name3.empty() || r.number2.empty())
                b_.fail("a second entry needs a row and a value");
            side(r.name3, r.number2, slot, what);
        }
    }

    void side(std::string_view rowName, std::string_view text, std::optional<FileNumber> RowState::*slot,
              const char* what)
    {
        const FileNumber value = b_.number(text, what);
        // The objective takes a constant from RHS only. A range on it falls through to the warning
        // below, as does either value on a dropped N row.
        const bool isRhs = slot == &RowState::rhs;
        if (rowName == objective_ && isRhs) {
            if (objectiveConstantSet_)
                b_.fail("the objective row " + std::string(rowName) + " has two right-hand sides");
            objectiveConstantSet_ = true;
            // The objective's constant is the entry as written (the sign
            // convention GLPK keeps; some writers mean its negative).
            b_.model().objectiveConstant = value;
            return;
        }
        if (rowName == objective_ || droppedRows_.count(rowName)) {
            b_.warn(std::string("the ") + what + " of the N row " + std::string(rowName) + " is ignored");
            return;
        }
        RowState& row = rows_[knownRow(rowName)];
        if ((row.*slot).has_value())
            b_.fail("row " + std::string(rowName) + " has two " + what + "s");
        row.*slot = value;
    }

    void boundLine(const Record& r)
    {
        if (!inFirstSet(r.name1, boundSet_, "BOUNDS"))
            return;
        if (r.name2.empty())
            b_.fail("a BOUNDS line needs a type and a column");
        const int j = b_.findColumn(r.name2);
        if (j < 0)
            b_.fail("column " + std::string(r.name2) + " is not in COLUMNS");
        const std::string type = Upper(r.type);
        // Called only by the types that need a value, so FR, MI, PL and BV pass without one. A
        // value given with those types is not looked at.
        auto value = [&]() {
            if (r.number1.empty())
                b_.fail("bound type " + type + " needs a value");
            return r.number1;
        };
        if (type == "UP" || type == "UI") {
            b_.setUpper(j, b_.upperBound(value()));
        } else if (type == "LO" || type == "LI") {
            b_.setLower(j, b_.lowerBound(value()));
        } else if (type == "FX") {
            // Read as a plain number, so words such as "inf" are refused here although UP and LO
            // accept them. Both sides are set, so another bound on either side counts as a second
            // one.
            const FileNumber v = b_.number(value(), "fixed value");
            b_.setLower(j, v);
            b_.setUpper(j, v);
        } else if (type == "FR") {
            b_.setLower(j, NoLowerBound);
            b_.setUpper(j, NoUpperBound);
        } else if (type == "MI") {
            // Only the lower side changes; the upper bound stays as it was or may still be set by
            // another line.
            b_.setLower(j, NoLowerBound);
        } else if (type == "PL") {
            // Not idle on a column marked integer: it counts as a bound, which stops
            // finishIntegerBounds() from setting the upper bound to 1.
            b_.setUpper(j, NoUpperBound);
        } else if (type == "BV") {
            b_.setLower(j, {0, "0"});
            b_.setUpper(j, {1, "1"});
        } else if (type == "SC") {
            b_.fail("semi-continuous bounds (SC) are not read: only the continuous linear program is solved");
        } else {
            b_.fail("bound type \"" + std::string(r.type) + "\": UP, LO, FX, FR, MI, PL, BV, LI or UI expected");
        }
        // Each of these types has just set a bound, so the column is not turned binary at the end:
        // "LI x 2" alone leaves the upper bound at its default.
        if (type == "BV" || type == "LI" || type == "UI")
            b_.markInteger(j, type == "BV" ? "bound type BV" : type == "LI" ? "bound type LI" : "bound type UI");
    }

    void warnAboutTextAfterEnd(std::string_view rest, int lastLine)
    {
        if (!Trimmed(rest).empty()) {
            b_.setLine(lastLine + 1);
            b_.warn("the text after ENDATA is ignored");
        }
    }

    // The sides of every row from its type, right-hand side (0 if none) and
    // range: L [rhs - |R|, rhs], G [rhs, rhs + |R|], E [rhs, rhs + R] for R
    // >= 0 and [rhs + R, rhs] for R < 0.
    void finishRows()
    {
        for (size_t i = 0; i < rows_.size(); ++i) {
            const RowState& s = rows_[i];
            ModelRow& row = b_.model().rows[i];
            const FileNumber rhs = s.rhs.value_or(FileNumber{});
            // A side is kept as two parts, the right-hand side and an offset from it, which are
            // not added up here; the offset is empty unless a range supplies it.
            const RowSide written{rhs, {}};
            const bool negativeRange = s.range && s.range->value < 0;
            const FileNumber magnitude = s.range ? (negativeRange ? Negated(*s.range) : *s.range) : FileNumber{};
            if (s.type == 'L' || s.type == 'E')
                row.upper = written;
            if (s.type == 'G' || s.type == 'E')
                row.lower = written;
            // A range of 0 changes nothing, so an E row stays an equality, but an L or G row also
            // stays one-sided.
            if (!s.range || s.range->value == 0)
                continue;
            // With rhs 10, an E row with range -3 keeps upper 10 and gets lower 10 - 3 = 7, while
            // range 3 gives [10, 13]. For L and G the sign is dropped: an L row with range -3 also
            // becomes [7, 10], and a G row with range 4 becomes [10, 14].
            if (s.type == 'L' || (s.type == 'E' && negativeRange))
                row.lower = {rhs, Negated(magnitude)};
            else
                row.upper = {rhs, magnitude};
        }
    }

    // A column marked integer with no bound at all is binary, as GLPK reads it.
    void finishIntegerBounds()
    {
        for (size_t j = 0; j < b_.model().columns.size(); ++j) {
            ModelColumn& c = b_.model().columns[j];
            // hasBoundSet() asks whether a bound was written, not what it is. Only the upper bound
            // is replaced; the lower one keeps its default.
            if (c.integer && !b_.hasBoundSet(static_cast<int>(j)))
                c.upper = {1, "1"};
        }
    }

    MpsForm form_;
    ModelBuilder& b_;
    Section section_ = Section::None;
    bool rowsSeen_ = false;
    bool columnsSeen_ = false;
    std::string objective_;
    std::set<std::string, std::less<>> droppedRows_;
    std::vector<std::string_view> words_; // the current line's, in free MPS
    std::vector<RowState> rows_;
    int integerMarked_ = 0; // between markers: the line of 'INTORG'; otherwise 0
    int lastColumn_ = -1;
    std::unordered_set<int> costSet_;
    std::unordered_set<std::uint64_t> entrySet_;
    bool objectiveConstantSet_ = false;
    std::optional<std::string> rhsSet_;
    std::optional<std::string> rangeSet_;
    std::optional<std::string> boundSet_;
    std::set<std::string> warnedSets_;
};

} // namespace

void ReadMps(std::string_view text, MpsForm form, ModelBuilder& builder)
{
    MpsReader(form, builder).read(text);
}

// Scans headers without building a model and returns the 1-based line of the first quadratic
// section, or 0 if there is none. The words must match the ones header() refuses.
int QuadraticSectionLine(std::string_view text)
{
    int number = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        ++number;
        // Only a header line, which starts in column 1, opens a section.
        if (at < end && !IsBlank(text[at]) && text[at] != '*') {
            // Sixteen characters are enough, since the longest word sought has eight; a very long
            // line is not copied whole. A longer first word is cut but still cannot match.
            const std::string_view line = text.substr(at, std::min<size_t>(end - at, 16));
            const std::string word = Upper(line.substr(0, std::min(line.find_first_of(" \t\r"), line.size())));
            if (word == "QUADOBJ" || word == "QMATRIX" || word == "QSECTION" || word == "QCMATRIX")
                return number;
        }
        at = end + 1;
    }
    return 0;
}

} // namespace pivora
