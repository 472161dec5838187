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
        bool whole;
        std::vector<std::tuple<int, int, const char*>> cells; // every data cell written afterwards
    } cases[] = {
        {"fits", {{"a", "b"}, {"c", "d"}}, true, {{2, 2, "a"}, {3, 2, "b"}, {2, 3, "c"}, {3, 3, "d"}}},
        {"toTheLastColumn", {{"a", "b", "c"}}, true, {{2, 2, "a"}, {3, 2, "b"}, {4, 2, "c"}}},
        {"oneColumnTooWide", {{"a", "b", "c", "d"}}, false, {{2, 2, "a"}, {3, 2, "b"}, {4, 2, "c"}}},
        {"oneRowTooLong", {{"a"}, {"b"}, {"c"}}, false, {{2, 2, "a"}, {2, 3, "b"}}},
        {"raggedRows", {{"a"}, {"b", "c", "d", "e"}}, false, {{2, 2, "a"}, {2, 3, "b"}, {3, 3, "c"}, {4, 3, "d"}}},
    };
    for (const auto& c : cases) {
        CellTable cells;
        EXPECT_EQ(PasteCellBlock(cells, c.block, 2, 2, 4, 3), c.whole) << c.name;
        CellTable expected;
        for (const auto& [col, row, text] : c.cells)
            expected.setCell(col, row, text);
        for (int row = 0; row < CellTable::Rows; ++row)
            for (int col = 0; col < CellTable::Columns; ++col)
                EXPECT_EQ(cells.cell(col, row), expected.cell(col, row)) << c.name << " at " << col << "," << row;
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
    EXPECT_TRUE(PasteCellBlock(copy, SplitCellBlock(text), 1, 1, 4, 2));
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 4; ++col)
            EXPECT_EQ(copy.cell(col, row), cells.cell(col, row)) << col << "," << row;
}

} // namespace
} // namespace pivora
