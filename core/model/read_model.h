// Reading a model from an MPS or CPLEX LP file by our own readers: every
// number keeps its text and is read as the window reads typed text. GLPK's
// readers take numbers through a double (and drop small coefficients), so
// they cannot give the file's decimals as written.
#pragma once

#include "core/model/lp_model.h"

#include <string>
#include <string_view>
#include <vector>

namespace pivora {

enum class FileFormat {
    Mps, // free MPS, falling back to fixed MPS
    FreeMps,
    FixedMps,
    CplexLp,
};

struct ReadOutcome {
    bool ok = false;
    LpModel model;
    std::string error;                 // when not ok: what is wrong, with the file's line
    std::vector<std::string> warnings; // what was read otherwise than written, or left out
};

// Reads the file at path ("-" for standard input), at most 64 MiB of it.
// shownName stands for the path in messages.
ReadOutcome ReadModel(const std::string& path, FileFormat format, const std::string& shownName);

// Reads a model from the file's text.
ReadOutcome ReadModelText(std::string_view text, FileFormat format, const std::string& shownName);

} // namespace pivora
