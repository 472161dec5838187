// Plain-text tables for a fixed-width font: cells right-aligned in columns
// as wide as their widest cell, the first column left-aligned; and texts
// whose %1, %2, ... are filled in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pivora {

using TextRow = std::vector<std::string>;

// The rows as lines, columns apart by `gap` blanks. Widths count characters,
// not bytes, so that "ö" takes one place.
std::vector<std::string> AlignedLines(const std::vector<TextRow>& rows, int gap);

// A text of several lines, split at its line breaks.
std::vector<std::string> SplitLines(std::string_view text);

// text with %1 .. %9 replaced by values[0] .. values[8].
std::string Filled(std::string_view text, const std::vector<std::string>& values);

} // namespace pivora
