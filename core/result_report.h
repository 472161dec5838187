// The second half of the Solve command: the solver's outcome as report lines.
// The layout is shared by every program that reports a solution: the window
// fills it from the solution table, the command line from a model's figures.
#pragma once

#include "core/edition_texts.h"
#include "core/solve_command.h"
#include "core/solve_records.h"

#include <string>
#include <vector>

namespace pivora {

// Entries of the solution table smaller in magnitude than this are rounding
// noise: they are shown as 0 and get no marker. The optimum is never cleaned.
inline constexpr Extended CleaningBound = 5E-10L;

// A solution-table entry as the report reads it: a basic quantity shows its
// value; one that is not basic shows 0 and, marked, the magnitude of its
// reduced cost or shadow price.
struct CleanedEntry {
    Extended value;  // 0 or more
    bool marked;     // not basic, with a figure
    Extended figure; // the magnitude of the reduced cost or shadow price when marked
};

CleanedEntry CleanEntry(Extended entry);

// One "x3 = 0 [±1]" item, its texts already written; figure is empty when the
// item has no marker.
struct ReportItem {
    std::string name;
    std::string value;
    std::string figure;
};

struct ReportSolution {
    std::vector<ReportItem> variables;
    std::vector<ReportItem> slacks;
};

// What a report says: the outcome (NSol), and for an optimum the label, the
// optimum's text and the items of each recorded solution.
struct ReportContent {
    int NSol = 0;
    bool maximum = true;
    std::string optimum;
    std::vector<ReportSolution> solutions;
};

// The window's report content: x1..xn and y1..ym of each recorded solution,
// cleaned from the solution table, with `digits` significant digits.
ReportContent ReportContentOf(const EditionTexts& texts, const SolveRecords& records, int digits,
                              char decimalSeparator);

// The report's lines, top to bottom: a verdict line, or the header, the
// optimum and each solution. The slack lines and the markers on the variable
// lines belong to the detailed report.
std::vector<std::string> ReportLines(const EditionTexts& texts, const ReportContent& content, bool details);

// Appends the report for records (read by ReadProblem, solved by RunSimplex)
// to the report area, which the command has cleared, and gives the report area
// the focus. Reads Details and Digits from the controls.
void WriteReport(SolveControls& controls, const EditionTexts& texts, char decimalSeparator,
                 const SolveRecords& records);

} // namespace pivora
