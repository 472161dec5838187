// MPS files, free (fields split by blanks) and fixed (fields in columns
// 2-3, 5-12, 15-22, 25-36, 40-47, 50-61, names may hold blanks).
#pragma once

#include "core/model/model_builder.h"

#include <string_view>

namespace pivora {

enum class MpsForm { Free, Fixed };

// Reads text into builder; throws ReadError on the first error.
void ReadMps(std::string_view text, MpsForm form, ModelBuilder& builder);

// The line of the first quadratic section (QUADOBJ, QMATRIX, QSECTION,
// QCMATRIX), wherever it stands, or 0.
int QuadraticSectionLine(std::string_view text);

} // namespace pivora
