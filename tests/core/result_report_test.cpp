// The report lines written for hand-filled solution tables: verdicts, the
// cleaning of tiny entries and the markers, the optimum line, the number of
// digits, and the longest report.
#include "core/result_report.h"

#include "core/edition_texts.h"
#include "tests/core/cell_table_controls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace pivora {
namespace {

using Lines = std::vector<std::string>;

// A record of n variables and m constraints as the reading leaves it: only the
// sense flag matters to the report.
SolveRecords Records(int n, int m, int NSol, bool maximum = true)
{
    // Value-initialised, so table entries a test does not fill are 0 and appear in the report as
    // "0".
    SolveRecords records{};
    records.n = n;
    records.m = m;
    // A positive NSol is the number of solution columns in S; 0 stands for no solution and -1 for
    // an infinite one.
    records.NSol = NSol;
    // The flag sits in the objective row, behind the constant term: for n = 12 and m = 1 it is
    // P[1][13].
    records.P[m][n + 1] = maximum ? 1 : -1;
    return records;
}

// Uses fresh controls for each call, so the returned lines come from this report alone. The focus
// is checked here for every report, verdicts included, in contrast to an input error, which does
// not take it.
Lines Report(const SolveRecords& records, Edition edition, bool details = true, int digits = 10)
{
    CellTableControls controls;
    controls.Details = details;
    controls.Digits = digits;
    WriteReport(controls, TextsOf(edition), '.', records);
    EXPECT_TRUE(controls.solFocused);
    return controls.Sol;
}

struct VerdictCase {
    Edition edition;
    int NSol;
    const char* line;
};

class Verdicts : public testing::TestWithParam<VerdictCase> {};

// The sizes are valid and the table is filled with zeros, yet no optimum or solution line may
// follow the verdict.
TEST_P(Verdicts, AreTheOnlyLine)
{
    const VerdictCase& c = GetParam();
    EXPECT_EQ(Report(Records(2, 2, c.NSol), c.edition), Lines{c.line});
}

INSTANTIATE_TEST_SUITE_P(BothEditions, Verdicts,
                         testing::Values(VerdictCase{Edition::German, 0, "KEINE LÖSUNG!"},
                                         VerdictCase{Edition::German, -1, "LÖSUNG UNENDLICH!"},
                                         VerdictCase{Edition::English, 0, "NO SOLUTION!"},
                                         VerdictCase{Edition::English, -1, "SOLUTION INFINITE!"}));

// One variable and one constraint carrying the same entry: the item after
// "x1 = " and "y1 = " in the detailed report, and after "x1 = " in the short one.
struct EntryCase {
    const char* name;
    Extended entry;
    // Detailed text includes the bracket that marks a negative entry; the short report drops the
    // bracket and keeps the 0.
    const char* detailed;
    const char* plain;
};

// Names the case in GoogleTest's messages in place of the raw bytes.
void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.name;
}

class Entries : public testing::TestWithParam<EntryCase> {};

// Row 0 of S holds the optimum, rows 1 to n the variables and rows n+1 to n+m the constraints.
// With n = m = 1, row 1 is x1 and row 2 is y1, so one entry tests both kinds of item.
TEST_P(Entries, AreCleanedAndMarked)
{
    const EntryCase& c = GetParam();
    SolveRecords records = Records(1, 1, 1);
    records.S[0][0] = 1;
    records.S[1][0] = c.entry;
    records.S[2][0] = c.entry;

    const std::string detailed = c.detailed;
    // A single solution gets no "1. Solution:" heading. The short report below also loses the
    // constraint line.
    EXPECT_EQ(
        Report(records, Edition::English, true),
        (Lines{"SOLUTION:", "", "Optimum: Zmax = 1", "", "Object.:  x1 = " + detailed, "Constr.:  y1 = " + detailed}));
    EXPECT_EQ(Report(records, Edition::English, false),
              (Lines{"SOLUTION:", "", "Optimum: Zmax = 1", "", "Object.:  x1 = " + std::string(c.plain)}));
}

// The closest representable value below the bound. It shows that the comparison is strict: an
// entry of exactly the bound's size is kept, the next smaller one is cleaned to 0.
const Extended JustBelowBound = std::nextafter(CleaningBound, 0.0L);

// Cleaning goes by magnitude and comes before the sign is judged. So -4E-10 gives a plain "0",
// while -6E-10 gives "0 [±6E-10]". Negative zero must show neither a minus sign nor a bracket.
INSTANTIATE_TEST_SUITE_P(Thresholds, Entries,
                         testing::Values(EntryCase{"Zero", 0.0L, "0", "0"}, EntryCase{"NegativeZero", -0.0L, "0", "0"},
                                         EntryCase{"Positive", 2.5L, "2.5", "2.5"},
                                         EntryCase{"NonBasic", -1.4L, "0 [±1.4]", "0"},
                                         EntryCase{"TinyPositive", 4E-10L, "0", "0"},
                                         EntryCase{"TinyNegative", -4E-10L, "0", "0"},
                                         EntryCase{"SmallPositive", 6E-10L, "6E-10", "6E-10"},
                                         EntryCase{"SmallNegative", -6E-10L, "0 [±6E-10]", "0"},
                                         EntryCase{"PositiveAtBound", 5E-10L, "5E-10", "5E-10"},
                                         EntryCase{"NegativeAtBound", -5E-10L, "0 [±5E-10]", "0"},
                                         EntryCase{"PositiveJustBelowBound", JustBelowBound, "0", "0"},
                                         EntryCase{"NegativeJustBelowBound", -JustBelowBound, "0", "0"}),
                         [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

struct OptimumCase {
    Extended optimum;
    bool maximum;
    const char* line;
};

class OptimumLine : public testing::TestWithParam<OptimumCase> {};

// The optimum line is the third, after the heading and a blank line. Using at() turns a report
// that is too short into a thrown exception instead of an invalid access.
TEST_P(OptimumLine, IsWrittenUncleaned)
{
    const OptimumCase& c = GetParam();
    SolveRecords records = Records(1, 1, 1, c.maximum);
    records.S[0][0] = c.optimum;
    EXPECT_EQ(Report(records, Edition::German).at(2), c.line);
}

// 1E-12 and -4E-10 are below the cleaning bound and would be "0" as table entries. A negative
// optimum keeps its sign and gets no bracket.
INSTANTIATE_TEST_SUITE_P(SenseAndValue, OptimumLine,
                         testing::Values(OptimumCase{1E-12L, true, "Optimum: Zmax = 1E-12"},
                                         OptimumCase{-4E-10L, false, "Optimum: Zmin = -4E-10"},
                                         OptimumCase{-3, false, "Optimum: Zmin = -3"},
                                         OptimumCase{0, true, "Optimum: Zmax = 0"}));

// Digits changes the value texts only: counts and indices stay plain digits.
TEST(ResultReport, DigitsChangeOnlyTheValues)
{
    // With n = 12 and m = 1, row 12 of S is x12 and row 13 is y1. Rows 1 to 11 stay 0.
    SolveRecords records = Records(12, 1, 2);
    for (int k = 0; k < 2; ++k) {
        records.S[0][k] = 2.0L / 3;
        records.S[12][k] = 1.0L / 3;
        records.S[13][k] = -1.0L / 3;
    }
    // Two-digit indices are included to show that the number formatting leaves them alone.
    const std::string zeros = "x1 = 0   x2 = 0   x3 = 0   x4 = 0   x5 = 0   x6 = 0   x7 = 0   x8 = 0   x9 = 0   "
                              "x10 = 0   x11 = 0   ";
    // Values are rounded, not cut off: 2/3 becomes 0.667 with 3 digits and ends in 7 with 15
    // digits as well.
    EXPECT_EQ(Report(records, Edition::English, true, 3),
              (Lines{"2  SOLUTIONS:", "", "Optimum: Zmax = 0.667", "",
                     "1. Solution:", "Object.:  " + zeros + "x12 = 0.333", "Constr.:  y1 = 0 [±0.333]", "",
                     "2. Solution:", "Object.:  " + zeros + "x12 = 0.333", "Constr.:  y1 = 0 [±0.333]"}));
    EXPECT_EQ(Report(records, Edition::English, true, 15),
              (Lines{"2  SOLUTIONS:", "", "Optimum: Zmax = 0.666666666666667", "", "1. Solution:",
                     "Object.:  " + zeros + "x12 = 0.333333333333333", "Constr.:  y1 = 0 [±0.333333333333333]", "",
                     "2. Solution:", "Object.:  " + zeros + "x12 = 0.333333333333333",
                     "Constr.:  y1 = 0 [±0.333333333333333]"}));
}

// The most the solver records. Solution k has x1 = k and a shadow price k.
// Column 51 of the table does not exist; nothing beyond NSol is read.
TEST(ResultReport, FiftySolutions)
{
    SolveRecords records = Records(1, 1, 50, false);
    for (int k = 1; k <= 50; ++k) {
        // Solutions count from 1 in the report but from 0 in the table's columns, so solution 50
        // is in column 49.
        records.S[0][k - 1] = 7;
        records.S[1][k - 1] = k;
        // The negative entry is what the report shows as "0 [±k]", so each solution's constraint
        // line is distinct.
        records.S[2][k - 1] = -k;
    }

    Lines german{"50  LÖSUNGEN:", "", "Optimum: Zmin = 7", ""};
    Lines plain{"50  LÖSUNGEN:", "", "Optimum: Zmin = 7", ""};
    for (int k = 1; k <= 50; ++k) {
        const std::string number = std::to_string(k);
        for (Lines* lines : {&german, &plain}) {
            // The heading part already ends with a blank line, so only solutions after the first
            // need a separator.
            if (k > 1)
                lines->push_back("");
            lines->push_back(number + ". Lösung:");
            lines->push_back("ZF:   x1 = " + number);
        }
        // Added after the inner loop so that it follows the variable line, and only to the
        // detailed report, because the short one has no constraint lines.
        german.push_back("NB:  y1 = 0 [±" + number + "]");
    }
    EXPECT_EQ(Report(records, Edition::German, true), german);
    EXPECT_EQ(Report(records, Edition::German, false), plain);
}

} // namespace
} // namespace pivora
