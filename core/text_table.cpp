/*
 * Lays out and fills plain text. AlignedLines goes over the rows twice, first measuring the
 * columns through ColumnWidths, then padding each cell to its column's width; SplitLines and
 * Filled stand on their own.
 */
#include "core/text_table.h"

#include <algorithm>

namespace pivora {
namespace {

// UTF-8: every byte but a continuation byte starts a character.
int Width(std::string_view text)
{
    // The bytes of "ö" are C3 and B6; B6 masked with C0 gives 80, so only C3 counts.
    return int(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::vector<int> ColumnWidths(const std::vector<TextRow>& rows)
{
    std::vector<int> widths;
    for (const TextRow& row : rows) {
        // Rows may differ in length: the widths grow to the longest row and never shrink.
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], Width(row[c]));
    }
    return widths;
}

} // namespace

std::vector<std::string> AlignedLines(const std::vector<TextRow>& rows, int gap)
{
    const std::vector<int> widths = ColumnWidths(rows);
    std::vector<std::string> lines;
    for (const TextRow& row : rows) {
        std::string line;
        for (size_t c = 0; c < row.size(); ++c) {
            const std::string padding(size_t(widths[c] - Width(row[c])), ' ');
            if (c == 0) {
                line += row[c] + padding;
            } else {
                line += std::string(size_t(gap), ' ') + padding + row[c];
            }
        }
        // Padding after a lone first cell, or empty last cells, would otherwise leave trailing
        // blanks.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A final line break yields an empty last line, and an empty text yields one empty line.
std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        lines.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

std::string Filled(std::string_view text, const std::vector<std::string>& values)
{
    std::string filled;
    for (size_t k = 0; k < text.size(); ++k) {
        // "%2" gives index 1. A character below '1' wraps to a huge index and a '%' at the end
        // gets values.size(); both fail the test below, so the '%' stays in the text.
        const size_t index = k + 1 < text.size() ? size_t(text[k + 1] - '1') : values.size();
        if (text[k] == '%' && index < values.size() && index < 9) {
            filled += values[index];
            ++k;
        } else {
            filled += text[k];
        }
    }
    return filled;
}

} // namespace pivora
