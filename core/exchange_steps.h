// The exchange steps of one run, shown as the exchange method writes them:
// the starting tableau and the tableau after each step, rows the basic
// variables, columns the non-basic variables and the constants, the
// objective row last. The tableaus are the run's own, bit for bit: the
// recorded steps are made again from the starting tableau by the solver's
// own set-up and exchange step, in the same order.
#pragma once

#include "core/edition_texts.h"
#include "core/solve_records.h"
#include "solver/problem.h"
#include "solver/replay.h"

#include <functional>
#include <string>
#include <vector>

namespace pivora {

// The names of the variables a label stands for: +j names variables[j-1],
// -i slacks[i-1], and 0 (an equality's slack) "0".
struct LabelNames {
    std::vector<std::string> variables;
    std::vector<std::string> slacks;

    std::string Of(int label) const;
};

// x1..xn and y1..ym, as the window's report names them.
LabelNames WindowNames(const EditionTexts& texts, int n, int m);

// The steps of a Solve command's run replayed (solver/replay.h).
void ReplaySteps(const Problem& P, const SolveRun& run, int steps,
                 const std::function<void(const Tableau& t, int stepsDone)>& visit);

// The steps the text shows: the rule's own, up to the first its cycling
// guard chose, and no more than it kept.
int ShownSteps(const Trace& trace);

// The phase's name in the texts of an edition.
std::string_view PhaseName(const EditionTexts& texts, RunPhase phase);

// One tableau as a table: the names of its columns (the non-basic
// variables, then "1" for the constants) and of its rows (the basic
// variables, then the objective), its entries as text, and the pivot of the
// next step where one follows.
struct TableauTable {
    std::vector<std::string> columnNames;
    std::vector<std::string> rowNames;
    std::vector<std::vector<std::string>> cells; // rows, the objective's last; columns, the constants' last
    int pivotRow = -1;
    int pivotColumn = -1;
};

struct StepsBlock {
    std::string heading;
    TableauTable table;
};

// The steps as a view sets them: the lines above the tableaus, each tableau
// under its heading, the lines below.
struct StepsSheet {
    std::vector<std::string> note;
    std::vector<StepsBlock> blocks;
    std::vector<std::string> closing;
};

// The text of entry (i, j) of one tableau.
using CellWriter = std::function<std::string(int i, int j)>;
// The writer for the tableau after `stepsDone` steps, called once for each
// tableau in order.
using TableauCells = std::function<CellWriter(const Tableau& t, int stepsDone)>;

// The entries as the run computed them, with `digits` significant digits.
TableauCells DecimalCells(int digits);

// A table of labelled rows and columns; its pivot is none.
TableauTable TableOf(const std::vector<int>& rowLabels, const std::vector<int>& columnLabels, const LabelNames& names,
                     int sigma, const CellWriter& cell);

// Tableaus with the next pivot marked, each step's heading, then what
// followed the steps shown and how the outcome was reached.
StepsSheet StepsSheetOf(const EditionTexts& texts, const Problem& P, const SolveRun& run, const LabelNames& names,
                        const TableauCells& cells);

// The sheet as plain text: each table aligned in a fixed-width font, the
// pivot in [ ].
std::vector<std::string> SheetLines(const StepsSheet& sheet);

// The whole text, in decimals.
std::vector<std::string> StepsLines(const EditionTexts& texts, const Problem& P, const SolveRun& run,
                                    const LabelNames& names, int digits);

} // namespace pivora
