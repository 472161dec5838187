// Blocks of cells through the clipboard, without a window: splitting pasted
// text, filling cells from a starting cell, and copying the shown cells.
#include "core/cell_block.h"

#include <gtest/gtest.h>

namespace pivora {
namespace {

TEST(CellBlock, OnlyTabsAndLineBreaksMakeABlock)
{
    EXPECT_FALSE(IsCellBlock("1.5"));
    EXPECT_FALSE(IsCellBlock(" <= "));
    EXPECT_FALSE(IsCellBlock(""));
    for (const char* text : {"1\t2", "1\n", "1\r\n2", "\r"})
        EXPECT_TRUE(IsCellBlock(text)) << text;
}

TEST(CellBlock, SplitsIntoRowsOfFields)
{
    const struct {
        const char* text;
        CellBlock block;
    } cases[] = {
        {"1\t2\t3\n4\t5\t6\n", {{"1", "2", "3"}, {"4", "5", "6"}}},
        {"1\t2\t3\r\n4\t5\t6", {{"1", "2", "3"}, {"4", "5", "6"}}}, // no final line break
        {"1\r2\r", {{"1"}, {"2"}}},
        {"7\n", {{"7"}}},
        {"\t<=\t\n", {{"", "<=", ""}}},     // empty fields stay fields
        {"1\n\n2\n", {{"1"}, {""}, {"2"}}}, // an empty line is an empty row
        {"1\n2\n\n", {{"1"}, {"2"}, {""}}}, // only the very last line break ends nothing
        {" 1 \t x ", {{" 1 ", " x "}}},     // blanks are kept
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitCellBlock(c.text), c.block) << c.text;
}

// A table 4 columns by 3 rows of data cells is shown; the block starts at (2, 2).
TEST(CellBlock, PastesWhatFallsInsideTheShownCells)
{
    const struct {
        const char* name;
        CellBlock block;
        int leftOut;
        std::vector<std::tuple<int, int, const char*>> cells; // every data cell written afterwards
    } cases[] = {
        {"fits", {{"a", "b"}, {"c", "d"}}, 0, {{2, 2, "a"}, {3, 2, "b"}, {2, 3, "c"}, {3, 3, "d"}}},
        {"toTheLastColumn", {{"a", "b", "c"}}, 0, {{2, 2, "a"}, {3, 2, "b"}, {4, 2, "c"}}},
        {"oneColumnTooWide", {{"a", "b", "c", "d"}}, 1, {{2, 2, "a"}, {3, 2, "b"}, {4, 2, "c"}}},
        {"oneRowTooLong", {{"a"}, {"b"}, {"c"}}, 1, {{2, 2, "a"}, {2, 3, "b"}}},
        {"raggedRows", {{"a"}, {"b", "c", "d", "e"}}, 1, {{2, 2, "a"}, {2, 3, "b"}, {3, 3, "c"}, {4, 3, "d"}}},
        {"tooWideAndTooLong",
         {{"a", "b", "c", "d"}, {"e"}, {"f", "g"}},
         3,
         {{2, 2, "a"}, {3, 2, "b"}, {4, 2, "c"}, {2, 3, "e"}}},
    };
    for (const auto& c : cases) {
        CellTable cells;
        EXPECT_EQ(PasteCellBlock(cells, c.block, 2, 2, 4, 3), c.leftOut) << c.name;
        CellTable expected;
        for (const auto& [col, row, text] : c.cells)
            expected.setCell(col, row, text);
        for (int row = 0; row < CellTable::Rows; ++row)
            for (int col = 0; col < CellTable::Columns; ++col)
                EXPECT_EQ(cells.cell(col, row), expected.cell(col, row)) << c.name << " at " << col << "," << row;
    }
}

// The block's end decides how many columns and rows must be shown to hold it.
TEST(CellBlock, EndsAtItsWidestRowAndLastRow)
{
    EXPECT_EQ(EndOfBlock({{"a"}, {"b", "c", "d"}, {}}, 2, 5).lastColumn, 4);
    EXPECT_EQ(EndOfBlock({{"a"}, {"b", "c", "d"}, {}}, 2, 5).lastRow, 7);
    EXPECT_EQ(FieldCount({{"a"}, {"b", "c", "d"}, {}}), 4);
}

// Commas become points only when every comma of the block is a decimal comma.
TEST(CellBlock, DecimalCommasBecomePointsWhenCommasHaveNoOtherUse)
{
    const struct {
        const char* name;
        CellBlock block;
        CellBlock read;
    } cases[] = {
        {"numbers",
         {{"1,5", "2", "<="}, {"-0,25", "1,5E3", " 7,0 "}},
         {{"1.5", "2", "<="}, {"-0.25", "1.5E3", " 7.0 "}}},
        {"twoCommasInAField", {{"1,5", "1,2,3"}}, {{"1,5", "1,2,3"}}},
        {"commaSeparatedRows", {{"1,2,<=,4"}, {"5,6,>=,8"}}, {{"1,2,<=,4"}, {"5,6,>=,8"}}},
        {"textWithAComma", {{"1,5"}, {"a,b"}}, {{"1,5"}, {"a,b"}}},
        {"relationWithAComma", {{"1,5", "<=,"}}, {{"1,5", "<=,"}}},
        {"thousandsPoint", {{"1.234,5"}, {"2,5"}}, {{"1.234,5"}, {"2,5"}}},
        {"noCommas", {{"1.5", "2"}}, {{"1.5", "2"}}},
    };
    for (const auto& c : cases) {
        CellBlock block = c.block;
        EXPECT_EQ(ReadDecimalCommas(block), c.read != c.block) << c.name;
        EXPECT_EQ(block, c.read) << c.name;
    }
}

TEST(CellBlock, CopiesTheShownDataCellsAndPastesThemBack)
{
    CellTable cells;
    cells.setCell(0, 0, "header");
    cells.setCell(1, 1, "3");
    cells.setCell(3, 1, "<=");
    cells.setCell(4, 1, "12");
    cells.setCell(2, 2, "-1.5");
    cells.setCell(5, 1, "hidden");
    const std::string text = CopyCellBlock(cells, 4, 2);
    EXPECT_EQ(text, "3\t\t<=\t12\n\t-1.5\t\t\n");

    CellTable copy;
    EXPECT_EQ(PasteCellBlock(copy, SplitCellBlock(text), 1, 1, 4, 2), 0);
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 4; ++col)
            EXPECT_EQ(copy.cell(col, row), cells.cell(col, row)) << col << "," << row;
}

} // namespace
} // namespace pivora
