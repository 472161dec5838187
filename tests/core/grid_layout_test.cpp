// The grid layout over plain cell tables: the column rotation for one
// variable fewer or more, the emptying of input cells and the header texts.
#include "core/grid_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pivora {
namespace {

using Row = std::vector<std::string>; // columns 1, 2, ... of one row

void WriteRow(CellTable& table, int row, const Row& texts)
{
    for (std::size_t k = 0; k < texts.size(); ++k)
        table.setCell(int(k) + 1, row, texts[k]);
}

Row ReadRow(const CellTable& table, int row, int columns)
{
    Row texts;
    for (int col = 1; col <= columns; ++col)
        texts.push_back(table.cell(col, row));
    return texts;
}

// A text that names its cell, so that any misplaced text shows where it came from.
std::string Tag(int col, int row)
{
    return std::to_string(col) + "/" + std::to_string(row);
}

// The worked example: one row, n = 3, then one variable fewer and back.
TEST(GridLayout, OneVariableFewerAndBackRestoresTheRow)
{
    CellTable nb;
    for (int row : {1, 50}) {
        WriteRow(nb, row, {"2", "5", "7", "<=", "10", ""});
    }
    nb.setCell(3, 0, "header");

    RotateLastColumnsLeft(nb, 6); // n = 3 shows columns 0..5
    for (int row : {1, 50})
        EXPECT_EQ(ReadRow(nb, row, 6), (Row{"2", "5", "<=", "10", "7", ""})) << "row " << row;
    EXPECT_EQ(nb.cell(3, 0), "header"); // row 0 never moves

    RotateLastColumnsRight(nb, 6); // n = 3 shows columns 0..5 again
    for (int row : {1, 50})
        EXPECT_EQ(ReadRow(nb, row, 6), (Row{"2", "5", "7", "<=", "10", ""})) << "row " << row;
}

TEST(GridLayout, OneVariableMoreWithNothingKeptBringsAnEmptyColumn)
{
    CellTable nb;
    WriteRow(nb, 2, {"1", "2", ">=", "4"});
    RotateLastColumnsRight(nb, 6); // n from 2 to 3
    EXPECT_EQ(ReadRow(nb, 2, 6), (Row{"1", "2", "", ">=", "4", ""}));
}

// n from 5 down to 1 and back up, one step at a time: every text of every
// row, shown or hidden, returns to its cell.
TEST(GridLayout, StepsDownAndUpReturnEveryCell)
{
    CellTable nb;
    for (int row = 1; row <= LastInputRow; ++row)
        for (int col = 1; col <= 7; ++col)
            nb.setCell(col, row, Tag(col, row));
    const CellTable before = nb;

    for (int n = 5; n > 1; --n)
        RotateLastColumnsLeft(nb, n + 3);
    EXPECT_EQ(ReadRow(nb, 9, 7), (Row{"1/9", "6/9", "7/9", "2/9", "3/9", "4/9", "5/9"}));
    for (int n = 2; n <= 5; ++n)
        RotateLastColumnsRight(nb, n + 3);

    for (int row = 0; row <= LastInputRow; ++row)
        for (int col = 0; col <= LastInputColumn; ++col)
            ASSERT_EQ(nb.cell(col, row), before.cell(col, row)) << "cell " << Tag(col, row);
}

// At n = 50 the last shown column is 52, the last column of the table.
TEST(GridLayout, RotationReachesTheLastColumn)
{
    CellTable nb;
    WriteRow(nb, 7, Row(52, "a"));
    nb.setCell(50, 7, "x50");
    nb.setCell(51, 7, "=");
    nb.setCell(52, 7, "9");
    RotateLastColumnsLeft(nb, 53);
    EXPECT_EQ(nb.cell(50, 7), "=");
    EXPECT_EQ(nb.cell(51, 7), "9");
    EXPECT_EQ(nb.cell(52, 7), "x50");
}

// The column a text moves to, as the undo follows it, is where the rotation
// puts it: for every shown count and every column, in row 1.
TEST(GridLayout, ColumnAfterATurnIsWhereTheTextWent)
{
    for (int shown = 4; shown <= 53; ++shown) {
        CellTable left;
        CellTable right;
        for (int col = 1; col <= LastInputColumn; ++col) {
            left.setCell(col, 1, Tag(col, 1));
            right.setCell(col, 1, Tag(col, 1));
        }
        RotateLastColumnsLeft(left, shown);
        RotateLastColumnsRight(right, shown);
        for (int col = 1; col <= LastInputColumn; ++col) {
            EXPECT_EQ(left.cell(ColumnAfterTurnLeft(col, shown), 1), Tag(col, 1)) << "left " << shown << " " << col;
            EXPECT_EQ(right.cell(ColumnAfterTurnRight(col, shown), 1), Tag(col, 1)) << "right " << shown << " " << col;
        }
    }
}

TEST(GridLayout, ClearingEmptiesEveryInputCellAndKeepsTheHeaders)
{
    CellTable nb;
    CellTable zf;
    for (int row = 0; row <= LastInputRow; ++row)
        for (int col = 0; col <= LastInputColumn; ++col) {
            nb.setCell(col, row, Tag(col, row));
            zf.setCell(col, row, Tag(col, row));
        }

    ClearConstraintInputs(nb);
    ClearObjectiveInputs(zf);

    for (int row = 0; row <= LastInputRow; ++row)
        for (int col = 0; col <= LastInputColumn; ++col) {
            const bool header = row == 0 || col == 0;
            EXPECT_EQ(nb.cell(col, row), header ? Tag(col, row) : "") << "NB " << Tag(col, row);
            EXPECT_EQ(zf.cell(col, row), row == 1 && col > 0 ? "" : Tag(col, row)) << "ZF " << Tag(col, row);
        }
}

struct HeaderCase {
    Edition edition;
    int n;
    int m;
    int col;
    int row;
    std::string constraintText; // NB
};

class ConstraintHeaders : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ConstraintHeaders, AreWrittenWithTheirIndex)
{
    const HeaderCase& c = GetParam();
    CellTable nb;
    WriteConstraintHeaders(nb, c.n, c.m, TextsOf(c.edition));
    EXPECT_EQ(nb.cell(c.col, c.row), c.constraintText);
}

INSTANTIATE_TEST_SUITE_P(GridLayout, ConstraintHeaders,
                         ::testing::Values(HeaderCase{Edition::German, 2, 2, 0, 0, "        A"},
                                           HeaderCase{Edition::English, 2, 2, 1, 0, "       x1"},
                                           HeaderCase{Edition::German, 2, 2, 3, 0, " <=   >=    ="},
                                           HeaderCase{Edition::German, 2, 2, 4, 0, "        b"},
                                           HeaderCase{Edition::German, 2, 2, 0, 2, "     NB 2"},
                                           HeaderCase{Edition::English, 2, 3, 0, 3, "  Constr. 3"},
                                           HeaderCase{Edition::German, 12, 12, 10, 0, "       x10"},
                                           HeaderCase{Edition::German, 12, 12, 0, 12, "     NB 12"},
                                           HeaderCase{Edition::English, 12, 2, 13, 0, " <=   >=    ="},
                                           HeaderCase{Edition::English, 12, 2, 14, 0, "        b"},
                                           HeaderCase{Edition::English, 50, 50, 52, 0, "        b"},
                                           HeaderCase{Edition::English, 50, 50, 0, 50, "  Constr. 50"}));

TEST(GridLayout, ObjectiveHeadersInBothEditions)
{
    for (Edition edition : {Edition::German, Edition::English}) {
        CellTable zf;
        WriteObjectiveHeaders(zf, 12, TextsOf(edition));
        EXPECT_EQ(zf.cell(0, 0), "        c");
        EXPECT_EQ(zf.cell(0, 1), edition == Edition::German ? "       ZF" : "  Objective");
        EXPECT_EQ(zf.cell(12, 0), "       x12");
        EXPECT_EQ(zf.cell(13, 0), "");
    }
}

// The headers touch no input cell, and header cells beyond the shown ones
// keep what they held.
TEST(GridLayout, HeadersTouchNothingElse)
{
    CellTable nb;
    CellTable zf;
    for (int row = 0; row <= LastInputRow; ++row)
        for (int col = 0; col <= LastInputColumn; ++col) {
            nb.setCell(col, row, Tag(col, row));
            zf.setCell(col, row, Tag(col, row));
        }
    WriteConstraintHeaders(nb, 2, 2, TextsOf(Edition::English));
    WriteObjectiveHeaders(zf, 2, TextsOf(Edition::English));

    for (int row = 0; row <= LastInputRow; ++row)
        for (int col = 0; col <= LastInputColumn; ++col) {
            const bool nbHeader = (row == 0 && col <= 4) || (col == 0 && row <= 2);
            const bool zfHeader = (row == 0 && col <= 2) || (col == 0 && row == 1);
            if (!nbHeader) {
                EXPECT_EQ(nb.cell(col, row), Tag(col, row)) << "NB " << Tag(col, row);
            }
            if (!zfHeader) {
                EXPECT_EQ(zf.cell(col, row), Tag(col, row)) << "ZF " << Tag(col, row);
            }
        }
}

} // namespace
} // namespace pivora
