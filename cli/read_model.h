// Reading a model from an MPS or CPLEX LP file through GLPK's readers. GLPK's
// messages never reach the terminal: they become the error text.
#pragma once

#include "cli/lp_model.h"

#include <string>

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
    std::string error; // when not ok: what is wrong, with the file's line where GLPK names one
};

// Reads the file at path. shownName stands for the path in messages (the
// user's name for a file, "-" for standard input copied to a temporary file).
ReadOutcome ReadModel(const std::string& path, FileFormat format, const std::string& shownName);

} // namespace pivora
