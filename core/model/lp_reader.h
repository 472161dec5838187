// CPLEX LP files: Minimize or Maximize with the objective (a constant term
// allowed), Subject To with its constraints ("expr <= 5", "-3 <= expr <= 5"),
// Bounds, General, Integer, Binary and End. Keywords count at the start of a
// line only; "\" begins a comment.
#pragma once

#include "core/model/model_builder.h"

#include <string_view>

namespace pivora {

// Reads text into builder; throws ReadError on the first error.
void ReadCplexLp(std::string_view text, ModelBuilder& builder);

} // namespace pivora
