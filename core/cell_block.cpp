/*
 * Turns clipboard text into rows of fields and back, and moves such blocks in and out of a
 * CellTable. For pasting, SplitCellBlock builds the block, ReadDecimalCommas may then rewrite its
 * numbers in place, and PasteCellBlock writes it into the table. EndOfBlock and FieldCount measure
 * a block without changing it. Rows may differ in length, and the functions here allow for that.
 * CopyCellBlock goes the other way, and its output can be read again by SplitCellBlock.
 */
#include "core/cell_block.h"

#include "core/number_text.h"

#include <algorithm>

namespace pivora {

bool IsCellBlock(std::string_view text)
{
    return text.find_first_of("\t\r\n") != std::string_view::npos;
}

CellBlock SplitCellBlock(std::string_view text)
{
    CellBlock block;
    std::vector<std::string> row;
    std::string field;
    // Closes the current field and then the row, so even a blank line gives a row with one empty
    // field. A moved-from string or vector has an unspecified content, which is why both are
    // cleared before they are used again.
    const auto endRow = [&] {
        row.push_back(std::move(field));
        block.push_back(std::move(row));
        field.clear();
        row.clear();
    };
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '\t') {
            row.push_back(std::move(field));
            field.clear();
        } else if (c == '\n' || c == '\r') {
            // "\r\n" counts as one break: "a\r\nb" gives two rows, where without the skip an empty
            // row would stand between them.
            if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n')
                ++k;
            endRow();
        } else {
            field += c;
        }
    }
    // Text after the last line break is a row of its own; nothing after it is none.
    if (!field.empty() || !row.empty() || block.empty())
        endRow();
    // The block has at least one row: an empty text gives one row with one empty field. "a\t"
    // gives the two fields "a" and "", and "a\n" a single row.
    return block;
}

namespace {

bool IsDecimalComma(const std::string& field)
{
    return std::count(field.begin(), field.end(), ',') == 1 && ParseNumber(field, ',') != InvalidNumber;
}

} // namespace

// The first pass only reads and the second only writes, so a field that fails the test leaves the
// whole block as it was. With "1,5" and "a,b" in one block, "1,5" keeps its comma.
bool ReadDecimalCommas(CellBlock& block)
{
    bool commas = false;
    for (const auto& row : block)
        for (const std::string& field : row) {
            if (field.find(',') == std::string::npos)
                continue;
            if (!IsDecimalComma(field))
                return false;
            commas = true;
        }
    // Any comma still found here has passed IsDecimalComma. In a block without commas this pass
    // changes nothing and the answer is false.
    for (auto& row : block)
        for (std::string& field : row)
            std::replace(field.begin(), field.end(), ',', '.');
    return commas;
}

// The widest row sets the column. Rows of 3 and 1 fields placed at (4, 2) end at column 4 + 3 - 1
// = 6 and row 2 + 2 - 1 = 3. An empty block ends one before its start in both directions.
BlockEnd EndOfBlock(const CellBlock& block, int col, int row)
{
    std::size_t widest = 0;
    for (const auto& fields : block)
        widest = std::max(widest, fields.size());
    return {col + int(widest) - 1, row + int(block.size()) - 1};
}

// Adds up the row lengths instead of multiplying width by height, so rows of 3 and 1 fields count
// 4 and not 6. PasteCellBlock counts its left-out fields on the same basis.
int FieldCount(const CellBlock& block)
{
    int count = 0;
    for (const auto& fields : block)
        count += int(fields.size());
    return count;
}

int PasteCellBlock(CellTable& cells, const CellBlock& block, int col, int row, int lastColumn, int lastRow)
{
    int leftOut = 0;
    for (std::size_t i = 0; i < block.size(); ++i) {
        const int r = row + int(i);
        for (std::size_t j = 0; j < block[i].size(); ++j) {
            const int c = col + int(j);
            // Only the upper limits are tested, and setCell indexes its arrays unchecked. The
            // caller must pass a start that is not negative and limits inside the table, at most
            // column 52 and row 50. An empty field still overwrites its cell, while cells to the
            // right of a short row keep their text.
            if (r > lastRow || c > lastColumn)
                ++leftOut;
            else
                cells.setCell(c, r, block[i][j]);
        }
    }
    return leftOut;
}

std::string CopyCellBlock(const CellTable& cells, int lastColumn, int lastRow)
{
    std::string text;
    // Starts at 1 because row 0 and column 0 hold the grid's headers. If lastRow is 0 the text is
    // empty.
    for (int row = 1; row <= lastRow; ++row) {
        for (int col = 1; col <= lastColumn; ++col) {
            if (col > 1)
                text += '\t';
            text += cells.cell(col, row);
        }
        text += '\n';
    }
    return text;
}

} // namespace pivora
