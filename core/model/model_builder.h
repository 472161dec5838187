// What the MPS and CPLEX LP readers share: the model under construction with
// its name lookup, every number read as the window reads typed text, bounds
// that the format calls infinite, and the messages: an error ends the read
// (file and line), a warning goes on.
#pragma once

#include "core/model/lp_model.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pivora {

// Thrown by a reader on the first error; the read ends there.
struct ReadError {
    std::string text;
    int line = 0; // where the read stopped
};

// What a second lower or a second upper bound on one column does: MPS
// readers refuse the file (as GLPK does), CPLEX LP readers warn and take the
// later one (as GLPK and CPLEX do).
enum class SecondBound { Refused, Replaces };

// A lower bound at or below -1e30 and an upper bound at or above 1e30 mean
// "none", as MPS and LP writers write infinity so.
inline constexpr Extended InfiniteBound = 1e30L;

// Names looked up by string_view, without a std::string made each time.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
using NameIndex = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;

class ModelBuilder {
public:
    ModelBuilder(std::string shownName, SecondBound secondBound)
        : shownName_(std::move(shownName)), secondBound_(secondBound)
    {
    }

    LpModel& model() { return model_; }
    void setLine(int line) { line_ = line; }
    int line() const { return line_; }

    // Throws ReadError "name:line: what".
    [[noreturn]] void fail(const std::string& what) const;
    void warn(const std::string& what);

    // The text as the window reads it. It must be written as files write
    // numbers: [sign] digits [. digits] [e [sign] digits], with a digit
    // before or after the point; anything else ("1e", ".", "1d3", "inf"),
    // and a value that overflows or underflows the 80-bit range, fails. what
    // names the number in the message ("coefficient", "bound", ..).
    FileNumber number(std::string_view text, std::string_view what) const;
    // A bound: also "inf" or "infinity" with a sign (case ignored), and any
    // value at or beyond 1e30 towards its own side, mean no bound.
    FileNumber lowerBound(std::string_view text) const;
    FileNumber upperBound(std::string_view text) const;
    static bool IsInfinityWord(std::string_view text);

    // The column of that name, added with default bounds if new.
    int column(std::string_view name);
    int findColumn(std::string_view name) const; // -1 when there is none
    int addRow(std::string_view name);           // fails if the name is taken
    int findRow(std::string_view name) const;    // -1 when there is none

    // A bound of column j, from the current line; a second one on the same
    // side is refused or replaces the first, with a warning (SecondBound).
    void setLower(int j, const FileNumber& bound);
    void setUpper(int j, const FileNumber& bound);
    bool hasBoundSet(int j) const { return lowerLine_[j] > 0 || upperLine_[j] > 0; }

    // Column j is integer, marked so on that line (0: the current one) in
    // the way said ("'MARKER' 'INTORG'", "bound type BV", "the General
    // section"); the model keeps the first such mark.
    void markInteger(int j, std::string how, int line = 0);

    // Warns of crossed bounds and sides (the model stays as written, so its
    // verdict is no feasible solution), then hands over the model and every
    // warning.
    LpModel finish(std::vector<std::string>& warnings);

private:
    std::string where() const;
    void checkSecondBound(int j, const char* side, int firstLine);

    std::string shownName_;
    SecondBound secondBound_;
    int line_ = 0;
    LpModel model_;
    NameIndex columnIndex_;
    int lastColumn_ = -1;
    NameIndex rowIndex_;
    std::vector<int> lowerLine_; // per column: the line of its last lower bound, 0 if none
    std::vector<int> upperLine_; // likewise of its upper bound
    std::vector<std::string> warnings_;
};

} // namespace pivora
