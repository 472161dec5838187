// The command line of pivora-solve.
#pragma once

#include "core/edition.h"
#include "core/model/read_model.h"

#include <optional>
#include <string>
#include <vector>

namespace pivora {

struct Options {
    std::string file;                 // "-" for standard input
    std::optional<FileFormat> format; // from --format; otherwise from the file's ending
    int digits = 10;
    bool brief = false;
    Edition edition = Edition::English;
    bool json = false;
    bool exact = false;
    bool relax = false;
    bool quiet = false;
    bool steps = false;           // the exchange steps after the report
    bool ranges = false;          // the sensitivity ranges of solution 1's basis after the report
    bool fractions = false;       // the report, steps and ranges in exact fractions of the file's decimals
    bool dual = false;            // the dual problem and its solution after the report
    bool allOptima = false;       // every optimal corner after the report
    std::optional<bool> maximize; // --max or --min: the objective's sense, whatever the file says
    std::string plot;             // --plot: the picture's file, none when empty
};

struct ParsedOptions {
    enum class Action { Solve, ShowHelp, Refuse };
    Action action = Action::Refuse;
    Options options;
    std::string text; // ShowHelp: the help; Refuse: why
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

// The format a file is read in: --format, else .mps or .lp; empty when
// neither tells.
std::optional<FileFormat> FormatOf(const Options& options);

} // namespace pivora
