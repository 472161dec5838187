// Reading the problem from the grids: defaults, the visiting order, the first
// bad cell, and where each cell lands in the problem record.
#include "core/read_problem.h"

#include "core/edition_texts.h"
#include "core/number_text.h"
#include "tests/core/cell_table_controls.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pivora {
namespace {

// Types texts into cell tables, runs ReadProblem on them, and checks both what it leaves in the
// grids and what it puts in the record. The parameterised cases compare grid cells, the report and
// the focus after one reading. The later tests look at the matrix P, whose contents they trust
// only after a successful return. Sizes and cell texts have to be set on the controls before Read,
// because Read copies NVars and NCons into the record just before the call.
constexpr Grid NB = Grid::Constraints;
constexpr Grid ZF = Grid::Objective;

// Serves both as input and as expectation. The column comes before the row, the reverse of the
// record's P[row][column]. Both count from 1 for problem cells; index 0 is a header.
struct CellText {
    Grid grid;
    int col;
    int row;
    std::string text;
};

// Uses only the position in c. The text in c is the expected one and plays no part in the lookup.
std::string CellOf(const CellTableControls& controls, const CellText& c)
{
    return controls.cell(c.grid, c.col, c.row);
}

// The record must carry n and m before the reading, since they fix which cells are read and where
// the relation and right-hand side columns lie. The separator is '.', so a text such as "1,5" is a
// bad number in both editions.
bool Read(CellTableControls& controls, SolveRecords& records, Edition edition = Edition::English)
{
    records.n = controls.NVars;
    records.m = controls.NCons;
    return ReadProblem(controls, TextsOf(edition), '.', records);
}

// Column numbers in a case depend on n: the relation is in NB column n+1 and the right-hand side
// in n+2. With n = 1 they are columns 2 and 3, with n = 2 columns 3 and 4.
struct ReadCase {
    const char* name;
    int n;
    int m;
    std::vector<CellText> typed;
    bool readable;
    // Only the cells listed here are compared, so a case names the cells that prove its point and
    // leaves the rest unchecked.
    std::vector<CellText> expected; // cell texts after the reading
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in messages instead
// of a dump of the struct's bytes.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadCases : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadCases, WritesDefaultsAndMarksTheFirstBadCellOnly)
{
    const ReadCase& c = GetParam();
    CellTableControls controls;
    controls.NVars = c.n;
    controls.NCons = c.m;
    // Cells that are not typed stay empty, which is what makes them candidates for a default.
    for (const CellText& typed : c.typed)
        controls.setCell(typed.grid, typed.col, typed.row, typed.text);

    SolveRecords records;
    EXPECT_EQ(Read(controls, records), c.readable);

    for (const CellText& expected : c.expected) {
        EXPECT_EQ(CellOf(controls, expected), expected.text)
            << (expected.grid == NB ? "NB" : "ZF") << " (" << expected.col << ", " << expected.row << ")";
    }
    // A failed reading leaves exactly one report line, however many cells are bad. A successful
    // one writes nothing to Sol, and neither outcome moves the focus there.
    const std::vector<std::string> errorReport{"INPUT ERROR!"};
    EXPECT_EQ(controls.Sol, c.readable ? std::vector<std::string>{} : errorReport);
    EXPECT_FALSE(controls.solFocused);
}

// The leading blanks belong to the text, as cells are compared exactly.
const std::string Mark = "   ERROR!";

// The reading goes along each constraint row from left to right, then along the objective, and
// stops at the first bad cell. Cells before it show defaults and cells after it stay as typed:
// with n = 2 and a blank in NB (2, 1), (1, 1) becomes "0", (2, 1) gets the mark and (3, 1) remains
// "". Blanks alone are not an empty cell. "  +17e307 " equals 1.7E308 and is refused like that
// text, while -1.7E308 is accepted; 1e4933 exceeds the extended range.
INSTANTIATE_TEST_SUITE_P(
    Cells, ReadCases,
    testing::Values(
        ReadCase{"AllEmptyGetDefaults",
                 2,
                 2,
                 {},
                 true,
                 {{NB, 1, 1, "0"},
                  {NB, 2, 1, "0"},
                  {NB, 3, 1, "<="},
                  {NB, 4, 1, "0"},
                  {NB, 1, 2, "0"},
                  {NB, 2, 2, "0"},
                  {NB, 3, 2, "<="},
                  {NB, 4, 2, "0"},
                  {ZF, 1, 1, "0"},
                  {ZF, 2, 1, "0"},
                  // nothing outside the read range is written
                  {NB, 5, 1, ""},
                  {NB, 1, 3, ""},
                  {ZF, 3, 1, ""},
                  {NB, 0, 0, ""},
                  {ZF, 0, 1, ""}}},
        ReadCase{"TypedTextIsKept",
                 2,
                 1,
                 {{NB, 1, 1, "  5  "}, {NB, 3, 1, ">"}, {ZF, 2, 1, "-1.7E308"}},
                 true,
                 {{NB, 1, 1, "  5  "}, {NB, 2, 1, "0"}, {NB, 3, 1, ">"}, {NB, 4, 1, "0"}, {ZF, 2, 1, "-1.7E308"}}},
        ReadCase{"BlanksOnlyCoefficientIsNoEmptyCell",
                 2,
                 2,
                 {{NB, 2, 1, " "}},
                 false,
                 {{NB, 1, 1, "0"}, {NB, 2, 1, Mark}, {NB, 3, 1, ""}, {NB, 1, 2, ""}, {ZF, 1, 1, ""}}},
        ReadCase{"BlanksOnlyRelation", 1, 1, {{NB, 2, 1, "  "}}, false, {{NB, 2, 1, Mark}, {NB, 3, 1, ""}}},
        ReadCase{"BlanksOnlyRightHandSide", 1, 1, {{NB, 3, 1, "   "}}, false, {{NB, 3, 1, Mark}, {ZF, 1, 1, ""}}},
        ReadCase{"BlanksOnlyObjective", 1, 1, {{ZF, 1, 1, " "}}, false, {{NB, 3, 1, "0"}, {ZF, 1, 1, Mark}}},
        ReadCase{"RelationWithLeadingBlank",
                 2,
                 2,
                 {{NB, 3, 1, " <="}},
                 false,
                 {{NB, 1, 1, "0"}, {NB, 2, 1, "0"}, {NB, 3, 1, Mark}, {NB, 4, 1, ""}}},
        ReadCase{"RelationWithTrailingBlank", 1, 1, {{NB, 2, 1, ">= "}}, false, {{NB, 2, 1, Mark}}},
        ReadCase{"RelationReversed", 1, 1, {{NB, 2, 1, "=<"}}, false, {{NB, 2, 1, Mark}}},
        ReadCase{"RelationReversedGreater", 1, 1, {{NB, 2, 1, "=>"}}, false, {{NB, 2, 1, Mark}}},
        ReadCase{"DecimalComma", 2, 1, {{NB, 2, 1, "1,5"}}, false, {{NB, 1, 1, "0"}, {NB, 2, 1, Mark}}},
        ReadCase{"InvalidNumberTextIsAnError", 1, 1, {{NB, 3, 1, "1.7E308"}}, false, {{NB, 3, 1, Mark}}},
        ReadCase{"SameBitsAsInvalidNumber", 1, 1, {{ZF, 1, 1, "  +17e307 "}}, false, {{ZF, 1, 1, Mark}}},
        ReadCase{"OverflowingNumber", 1, 1, {{NB, 1, 1, "1e4933"}}, false, {{NB, 1, 1, Mark}}},
        ReadCase{"RowOneBeatsRowTwo",
                 2,
                 2,
                 {{NB, 2, 2, "abc"}, {NB, 4, 1, "x"}},
                 false,
                 {{NB, 4, 1, Mark}, {NB, 2, 2, "abc"}, {NB, 1, 2, ""}}},
        ReadCase{"CoefficientBeatsRelationInItsRow",
                 2,
                 1,
                 {{NB, 3, 1, "?"}, {NB, 2, 1, "abc"}},
                 false,
                 {{NB, 2, 1, Mark}, {NB, 3, 1, "?"}}},
        ReadCase{"RelationBeatsRightHandSide",
                 1,
                 1,
                 {{NB, 2, 1, "<>"}, {NB, 3, 1, "abc"}},
                 false,
                 {{NB, 2, 1, Mark}, {NB, 3, 1, "abc"}}},
        ReadCase{"RightHandSideBeatsObjective",
                 1,
                 2,
                 {{NB, 3, 2, "abc"}, {ZF, 1, 1, "abc"}},
                 false,
                 {{NB, 3, 1, "0"}, {NB, 3, 2, Mark}, {ZF, 1, 1, "abc"}}},
        ReadCase{"ErrorMarkIsReadAsAnError", 1, 1, {{NB, 1, 1, Mark}}, false, {{NB, 1, 1, Mark}, {NB, 2, 1, ""}}},
        ReadCase{"CellsOutsideTheRangeAreIgnored",
                 2,
                 2,
                 {{NB, 0, 0, "abc"},
                  {NB, 1, 0, "abc"},
                  {NB, 0, 1, "abc"}, // headers
                  {NB, 5, 1, "abc"},
                  {NB, 52, 2, "abc"}, // beyond column n+2
                  {NB, 1, 3, "abc"},
                  {NB, 3, 50, "abc"}, // beyond row m
                  {ZF, 3, 1, "abc"},
                  {ZF, 1, 2, "abc"},
                  {ZF, 0, 1, "abc"}}, // beyond column n, row 1
                 true,
                 {{NB, 5, 1, "abc"},
                  {NB, 52, 2, "abc"},
                  {NB, 1, 3, "abc"},
                  {ZF, 3, 1, "abc"},
                  {ZF, 1, 2, "abc"},
                  {NB, 4, 2, "0"},
                  {ZF, 2, 1, "0"}}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(ReadProblem, GermanEditionMarksWithItsOwnTexts)
{
    CellTableControls controls;
    // This is the first cell read, so the default sizes of the controls are enough here.
    controls.setCell(NB, 1, 1, "abc");
    SolveRecords records;
    EXPECT_FALSE(Read(controls, records, Edition::German));
    EXPECT_EQ(controls.NB.cell(1, 1), "  FEHLER!");
    EXPECT_EQ(controls.Sol, std::vector<std::string>{"EINGABEFEHLER!"});
}

// Grid row i goes to record row i-1; the right-hand side to column n and the
// relation code to column n+1, though the grid shows the relation first; the
// objective to row m with the sense flag in column n+1; everything else 0.
TEST(ReadProblem, FillsTheRecord)
{
    CellTableControls controls;
    controls.NVars = 2;
    controls.NCons = 3;
    // With n = 2 each row is two coefficients, relation, right-hand side. The empty text and the
    // lone "." are both expected to read as 0.
    const char* typed[3][4] = {{"1", "2", "<=", "3"}, {"-4.5", "", ">", "1e-3"}, {"7", ".", "==", "-1.7E308"}};
    for (int i = 1; i <= 3; ++i) {
        for (int col = 1; col <= 4; ++col)
            controls.setCell(NB, col, i, typed[i - 1][col - 1]);
    }
    controls.setCell(ZF, 1, 1, "3");
    controls.setCell(ZF, 2, 1, "-2");
    // Row 4 lies beyond NCons = 3. Were it read, its value would go to record row 3, which belongs
    // to the objective.
    controls.setCell(NB, 1, 4, "99"); // a removed constraint, not read

    SolveRecords records;
    // Stops the test on failure, since the comparison below has a meaning only for a complete
    // reading.
    ASSERT_TRUE(Read(controls, records));

    // Starts as all zeros, so the comparison also demands 0 in every element not set below.
    TProblem expected{};
    // Grid order 1, 2, "<=", 3 becomes record order 1, 2, 3, -1: the right-hand side moves in
    // front of the relation code.
    expected[0][0] = 1, expected[0][1] = 2, expected[0][2] = 3, expected[0][3] = -1;
    // The L suffix matters for 1e-3: a double constant would be rounded differently from the
    // extended value, and the comparison is exact.
    expected[1][0] = -4.5L, expected[1][1] = 0, expected[1][2] = 1e-3L, expected[1][3] = +1;
    // Only the positive value InvalidNumber is refused, so its negative is a legal right-hand
    // side.
    expected[2][0] = 7, expected[2][1] = 0, expected[2][2] = -InvalidNumber, expected[2][3] = 0;
    // The objective has no right-hand side cell, so column n = 2 is 0. The +1 comes from the
    // controls' default sense, maximum.
    expected[3][0] = 3, expected[3][1] = -2, expected[3][2] = 0, expected[3][3] = +1;
    // Covers the whole table and not just the used corner, so a stray write outside it is caught.
    for (int i = 0; i < 52; ++i) {
        for (int j = 0; j < 52; ++j)
            EXPECT_EQ(records.P[i][j], expected[i][j]) << "P[" << i << "][" << j << "]";
    }
}

struct RelationCase {
    const char* text;
    Extended code;
};

class RelationTexts : public testing::TestWithParam<RelationCase> {};

// With n = 1 the relation is typed in grid column 2, and its code is found in P[0][2], which is
// column n+1 counted from 0.
TEST_P(RelationTexts, GiveTheirCode)
{
    CellTableControls controls;
    controls.NVars = 1;
    controls.NCons = 1;
    controls.setCell(NB, 2, 1, GetParam().text);
    SolveRecords records;
    ASSERT_TRUE(Read(controls, records));
    EXPECT_EQ(records.P[0][2], GetParam().code);
}

// A strict relation gets the same code as its non-strict form, so the record cannot tell "<" from
// "<=".
INSTANTIATE_TEST_SUITE_P(AllSix, RelationTexts,
                         testing::Values(RelationCase{"<", -1}, RelationCase{"<=", -1}, RelationCase{">", +1},
                                         RelationCase{">=", +1}, RelationCase{"=", 0}, RelationCase{"==", 0}));

TEST(ReadProblem, SenseFlagFollowsMaximumOnly)
{
    for (const bool maximum : {true, false}) {
        CellTableControls controls;
        controls.Maximum = maximum;
        SolveRecords records;
        ASSERT_TRUE(Read(controls, records));
        // The default sizes are n = 2 and m = 2, which puts the objective in row 2 and the sense
        // flag in column 3. The grids are empty, so the flag cannot depend on any typed
        // coefficient.
        EXPECT_EQ(records.P[2][3], maximum ? 1 : -1);
        EXPECT_EQ(records.P[2][2], 0) << "constant term";
    }
}

} // namespace
} // namespace pivora
