// The grids' problem through a CPLEX LP file and back, without a window:
// every cell as the Solve command reads it, refused where a cell does not
// read; a model file as the grids show it, with notes on what they cannot;
// and the reason a cell does not read, in both editions.
#include "core/cell_fault.h"
#include "core/examples.h"
#include "core/lp_file.h"
#include "core/model/convert_model.h"
#include "core/model/read_model.h"
#include "core/model_cells.h"
#include "core/number_text.h"
#include "core/read_problem.h"

#include "cell_table_controls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>

#include <unistd.h>

namespace pivora {
namespace {

// An 80-bit value fills 10 bytes of its object; the rest is padding with no defined content, so
// the comparison stops at byte 10. It is stricter than ==: 0 and -0 differ, since only their sign
// bit does.
bool SameBits(Extended a, Extended b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

// The problem record the Solve command reads from the cells; false on an
// input error.
bool ReadCells(const ProblemCells& cells, SolveRecords& records)
{
    // The cells are read through a local set of controls, the same type the Solve command's own
    // tests use. The sizes go into both the controls and the records before ReadProblem runs.
    // Callers look at the records only after asserting that this returned true.
    CellTableControls controls;
    controls.NVars = cells.n;
    controls.NCons = cells.m;
    controls.Maximum = cells.maximize;
    controls.NB = cells.constraints;
    controls.ZF = cells.objective;
    records.n = cells.n;
    records.m = cells.m;
    return ReadProblem(controls, TextsOf(Edition::English), '.', records);
}

// Reads an LP text and turns it into cells. The checks are EXPECT because an ASSERT cannot be used
// in a function that returns a value, so work goes on after a failed read. Whether the conversion
// succeeded is left to the caller, as one test wants it refused. A text that makes the reader warn
// fails here.
ModelCells Opened(const std::string& lpText, Edition edition = Edition::English)
{
    const ReadOutcome read = ReadModelText(lpText, FileFormat::CplexLp, "saved.lp");
    EXPECT_TRUE(read.ok) << read.error << "\n" << lpText;
    EXPECT_TRUE(read.warnings.empty()) << lpText;
    return CellsOfModel(read.model, edition);
}

TEST(LpNumberText, KeepsTheTextWhereAnLpReaderTakesItAndTheDecimalElsewhere)
{
    // The sign moves into its own field, so digits never starts with one. An exponent without
    // digits is dropped ("1E+" becomes "1"), and a text with no mantissa digit becomes "0", even
    // when an exponent follows, as in "+.e7".
    const struct {
        const char* typed;
        bool negative;
        const char* written;
    } cases[] = {
        {"5", false, "5"},       {"  +5  ", false, "5"},
        {"-.5", true, ".5"},     {"5.", false, "5."},
        {"005", false, "005"},   {"1E+05", false, "1E+05"},
        {"1e", false, "1"},      {"1E+", false, "1"},
        {"2.5e-", false, "2.5"}, {".", false, "0"},
        {"-.", true, "0"},       {"+.e7", false, "0"},
        {"1e-4999", false, "0"}, {"-1.7E308", true, "1.7E308"},
    };
    for (const auto& c : cases) {
        const LpNumber number = LpNumberText(c.typed);
        EXPECT_EQ(number.negative, c.negative) << c.typed;
        EXPECT_EQ(number.digits, c.written) << c.typed;
        // Sign and digits are joined again and must parse to the same bits as the typed text: "-."
        // gives "-0", so the sign of a zero counts too. 1e-4999 is below the smallest 80-bit
        // magnitude and is written as 0, and is left out of this comparison.
        if (std::string(c.typed) != "1e-4999") {
            EXPECT_TRUE(SameBits(ParseNumber((c.negative ? "-" : "") + number.digits, '.'), ParseNumber(c.typed, '.')))
                << c.typed;
        }
    }
}

// Number texts in the forms people type, and some the reading merely allows.
std::string RandomNumberText(std::mt19937& random)
{
    // Each form must be one a cell accepts, because the tests assert that the whole grid reads.
    // That is why -1.7E308 is here but 1.7E308, which a cell refuses, is not. 1e4000 and 1e-4900
    // fit 80 bits but not a double, so a detour through double anywhere on the way would show up.
    static const char* const forms[] = {"",     "0",     "-0",   "1e",       ".",      "5.",      " 7 ", "+3",
                                        "-.25", "1E+05", "2e-3", "-1.7E308", "1e4000", "1e-4900", "0.1"};
    const int kind = std::uniform_int_distribution<int>(0, 3)(random);
    if (kind == 0)
        return forms[std::uniform_int_distribution<size_t>(0, std::size(forms) - 1)(random)];
    const int whole = std::uniform_int_distribution<int>(-20, 20)(random);
    if (kind == 1)
        return std::to_string(whole);
    // The fraction is not padded: 5 gives ".5", not ".005". A whole part of 0 carries no sign, so
    // negative values between -1 and 0 come only from the fixed forms or from a negative exponent.
    // With whole -7, fraction 40 and exponent -3 the text is "-7.40e-3".
    const int fraction = std::uniform_int_distribution<int>(0, 999)(random);
    std::string text = std::to_string(whole) + "." + std::to_string(fraction);
    if (kind == 3)
        text += "e" + std::to_string(std::uniform_int_distribution<int>(-30, 30)(random));
    return text;
}

// A row has n + 2 cells: the n coefficients, then the relation, then the right-hand side. The
// order of the random draws is part of the test data, so adding or moving a draw changes every
// grid that follows from the same seed.
ProblemCells RandomGrid(std::mt19937& random)
{
    static const char* const relations[] = {"", "<", "<=", ">", ">=", "=", "=="};
    ProblemCells cells;
    // About one grid in ten may reach 50 x 50, the solver's limit; the others stay within 6 x 6,
    // which keeps 200 rounds quick and still touches the large sizes.
    const bool large = std::uniform_int_distribution<int>(0, 9)(random) == 0;
    cells.n = std::uniform_int_distribution<int>(1, large ? 50 : 6)(random);
    cells.m = std::uniform_int_distribution<int>(1, large ? 50 : 6)(random);
    cells.maximize = std::uniform_int_distribution<int>(0, 1)(random) == 1;
    for (int i = 1; i <= cells.m; ++i) {
        for (int j = 1; j <= cells.n; ++j)
            cells.constraints.setCell(j, i, RandomNumberText(random));
        // An empty relation is a valid choice and reads as <=. The strict and doubled spellings
        // are here because the file has to bring back their meaning, not their text.
        cells.constraints.setCell(
            cells.n + 1, i, relations[std::uniform_int_distribution<size_t>(0, std::size(relations) - 1)(random)]);
        cells.constraints.setCell(cells.n + 2, i, RandomNumberText(random));
    }
    for (int j = 1; j <= cells.n; ++j)
        cells.objective.setCell(j, 1, RandomNumberText(random));
    return cells;
}

// Save, then open what was saved: the same counts, sense and cells' values;
// and the command line's conversion of the file is the window's problem to
// the last bit, so pivora-solve solves what the window solves.
TEST(LpFile, TwoHundredRandomGridsComeBackFromTheirFile)
{
    // The fixed seed makes a failing k repeatable with the same standard library; the
    // distributions may draw differently in another one.
    std::mt19937 random(31);
    for (int k = 0; k < 200; ++k) {
        const ProblemCells grid = RandomGrid(random);
        const LpFile file = WriteLpFile(grid);
        ASSERT_EQ(file.fault, SaveFault::None) << k;
        const ModelCells opened = Opened(file.text);
        ASSERT_TRUE(opened.ok) << opened.error;
        // The streamed message is evaluated only when the expectation fails, that is, when there
        // is a first note to show. No note may appear, not even the one about lost names, so the
        // names in the written file must be those the grids use.
        EXPECT_TRUE(opened.notes.empty()) << k << ": " << opened.notes.front();
        ASSERT_EQ(opened.cells.n, grid.n);
        ASSERT_EQ(opened.cells.m, grid.m);
        EXPECT_EQ(opened.cells.maximize, grid.maximize);

        SolveRecords typed, reopened;
        ASSERT_TRUE(ReadCells(grid, typed));
        ASSERT_TRUE(ReadCells(opened.cells, reopened)) << file.text;
        // The second way back from the file: straight from the model to the solver's form, without
        // passing through cells.
        const Conversion conversion = ConvertModel(ReadModelText(file.text, FileFormat::CplexLp, "f").model);
        ASSERT_TRUE(conversion.ok);
        const SolveRecords& solver = conversion.form.records;
        ASSERT_EQ(solver.n, grid.n);
        ASSERT_EQ(solver.m, grid.m);
        // Row m of P is the objective, so the loop runs over m + 1 rows.
        for (int i = 0; i <= grid.m; ++i)
            for (int j = 0; j < grid.n + 2; ++j) {
                if (i == grid.m && j == grid.n)
                    continue; // the objective's constant: never typed
                EXPECT_TRUE(SameBits(reopened.P[i][j], typed.P[i][j])) << k << " P[" << i << "][" << j << "]";
                // This compares with ==, so 0 and -0 pass as equal here, while the reopened cells
                // above must keep even the sign of a zero.
                EXPECT_EQ(solver.P[i][j], typed.P[i][j]) << k << " P[" << i << "][" << j << "]";
            }
    }
}

// What pivora-solve --json prints for a file.
std::string SolveFileAsJson(const std::string& lpText)
{
    // The process id keeps test processes running side by side from sharing a file. Within one
    // process each call reuses the name, so calls must not overlap.
    const std::string path = "/tmp/problem_files_test_" + std::to_string(::getpid()) + ".lp";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // program is started on the file. A named stream would still hold the text in its buffer.
    std::ofstream(path) << lpText;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(
        popen((std::string(PIVORA_SOLVE) + " --json " + path).c_str(), "r"), pclose);
    std::string json;
    char chunk[4096];
    while (const size_t count = fread(chunk, 1, sizeof chunk, pipe.get()))
        json.append(chunk, count);
    // The read loop ends when the program's output does, so the file has been used by now. The
    // pipe itself is closed on return, and the exit status is not looked at.
    std::remove(path.c_str());
    return json;
}

// The JSON member "objective" as text: 21 significant digits, one 80-bit value.
std::string ObjectiveText(const std::string& json)
{
    const size_t start = json.find("\"objective\": ");
    if (start == std::string::npos)
        return "";
    // 13 is the length of the searched text, its quotes, colon and space included. From
    // {"objective": 6.8, ...} the result is "6.8"; without the member it is empty.
    const size_t from = start + 13;
    return json.substr(from, json.find_first_of(",}", from) - from);
}

// pivora-solve on the saved file reports the window's outcome: the same
// verdict and the optimum to the last bit (21 digits read back, within the
// one unit in the last place a 21-digit mantissa may be read away).
TEST(LpFile, PivoraSolveOnTheSavedFileReportsTheWindowsOptimum)
{
    std::mt19937 random(3131);
    int optima = 0;
    for (int k = 0; k < 200; ++k) {
        const ProblemCells grid = RandomGrid(random);
        SolveRecords records;
        ASSERT_TRUE(ReadCells(grid, records));
        SolveEnd end = SolveEnd::Stopped;
        try {
            // The flag is never set, so the solver cannot end as Stopped, and the assertion below
            // may demand Solved.
            end = SolveUnlessStopped(records, std::atomic<bool>(false));
        } catch (const std::exception&) {
            continue; // an arithmetic fault, reported by both
        }
        ASSERT_EQ(end, SolveEnd::Solved);
        const std::string json = SolveFileAsJson(WriteLpFile(grid).text);
        // NSol carries the verdict: zero for infeasible, negative for unbounded, otherwise the
        // number of solutions found.
        if (records.NSol == 0) {
            EXPECT_NE(json.find("\"infeasible\""), std::string::npos) << k << json;
        } else if (records.NSol < 0) {
            EXPECT_NE(json.find("\"unbounded\""), std::string::npos) << k << json;
        } else {
            ++optima;
            const Extended window = records.S[0][0]; // solution 1
            const Extended file = ParseNumber(ObjectiveText(json), '.');
            // With a 64-bit mantissa, one unit in the last place of w is at most |w| x 2^-63, so
            // this bound allows one unit and stays below two. For 12 the unit is 2^-60 and the
            // bound 1.5 x 2^-60. An optimum of 0 must match exactly.
            EXPECT_LE(std::fabs(file - window), std::fabs(window) * 0x1p-63L) << k << ": " << json;
        }
    }
    EXPECT_GT(optima, 20); // the comparison of optima has been made often enough to mean something
}

TEST(LpFile, WritesNamedRowsAndEveryVariableInTheObjective)
{
    // The sizes are not set: the expected text relies on a new ProblemCells being 2 x 2. Cells
    // left empty are written as 0, such as "0 x2". Without such terms, a variable with only zero
    // coefficients would be missing from the file and the count would not come back.
    ProblemCells cells;
    cells.maximize = false;
    cells.constraints.setCell(1, 1, "3");
    cells.constraints.setCell(2, 1, "-2.5");
    cells.constraints.setCell(3, 1, ">");
    cells.constraints.setCell(4, 1, "-1e");
    cells.constraints.setCell(1, 2, "1");
    cells.constraints.setCell(3, 2, "==");
    cells.objective.setCell(1, 1, "+4");
    EXPECT_EQ(WriteLpFile(cells).text,
              "\\ 2 variables, 2 constraints\n"
              "Minimize\n"
              " obj: 4 x1 + 0 x2\n"
              "Subject To\n"
              " c1: 3 x1 - 2.5 x2 >= -1\n"
              " c2: 1 x1 + 0 x2 = 0\n"
              "End\n");
}

TEST(LpFile, RefusesTheFirstCellTheSolveCommandWouldMark)
{
    // The grid is 2 x 2, so in the constraints columns 1 and 2 are coefficients, 3 the relation
    // and 4 the right-hand side. The two TooSmall texts lie below the smallest normal 80-bit
    // number, about 3.4E-4932.
    const struct {
        Grid grid;
        int col, row;
        const char* text;
        SaveFault fault;
    } cases[] = {
        {Grid::Constraints, 2, 1, "1,5", SaveFault::Unreadable},
        {Grid::Constraints, 3, 2, " <=", SaveFault::Unreadable},
        {Grid::Constraints, 4, 2, "1.7E308", SaveFault::Unreadable},
        {Grid::Objective, 1, 1, "abc", SaveFault::Unreadable},
        {Grid::Constraints, 4, 1, "1e-4940", SaveFault::TooSmall},
        {Grid::Objective, 2, 1, "-3e-4935", SaveFault::TooSmall},
    };
    for (const auto& c : cases) {
        ProblemCells cells;
        // A cell that does not read after it in the Solve command's order is
        // never reached; a too small one waits until every cell has read.
        if (c.fault == SaveFault::Unreadable)
            cells.objective.setCell(2, 1, "x");
        (c.grid == Grid::Constraints ? cells.constraints : cells.objective).setCell(c.col, c.row, c.text);
        const LpFile file = WriteLpFile(cells);
        EXPECT_EQ(file.fault, c.fault) << c.text;
        EXPECT_EQ(file.grid, c.grid) << c.text;
        EXPECT_EQ(file.col, c.col) << c.text;
        EXPECT_EQ(file.row, c.row) << c.text;
        EXPECT_TRUE(file.text.empty());
    }
}

TEST(ModelCells, AGridModelKeepsTheFilesTextsAndSaysNamesAreLost)
{
    const ModelCells opened = Opened("Maximize\n profit: 0.10 a + 2e1 b\nSubject To\n wood: a + 3 b <= 4.50\n"
                                     " time: - b >= -7\n both: a + b = 3\nEnd\n");
    ASSERT_TRUE(opened.ok);
    const ProblemCells& cells = opened.cells;
    EXPECT_EQ(cells.n, 2);
    EXPECT_EQ(cells.m, 3);
    EXPECT_TRUE(cells.maximize);
    // A variable missing from a row becomes "0", one without a figure "1" or "-1". Figures that
    // are in the file keep their spelling: "4.50" is not shortened.
    const char* const expected[3][4] = {{"1", "3", "<=", "4.50"}, {"0", "-1", ">=", "-7"}, {"1", "1", "=", "3"}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(cells.constraints.cell(j + 1, i + 1), expected[i][j]) << i << " " << j;
    EXPECT_EQ(cells.objective.cell(1, 1), "0.10");
    EXPECT_EQ(cells.objective.cell(2, 1), "2e1");
    ASSERT_EQ(opened.notes.size(), 1u);
    EXPECT_EQ(opened.notes[0],
              "The file's names are not kept: the grids call the variables x1 to x2 and number the "
              "constraints 1 to 3.");
}

// Bounds, a range, a free and a fixed variable and a constant take the
// solver's form, each figure the exact decimal of the file's decimals.
TEST(ModelCells, WhatTheGridsCannotShowIsConvertedExactlyAndSaid)
{
    // One variable for each kind of bound: x has both, y none, z only an upper one, and w is
    // fixed. Row r has two sides and becomes two constraints.
    const ModelCells opened =
        Opened("Minimize\n obj: 0.1 x + y - z + 2 w + 1.5\nSubject To\n"
               " r: -3 <= x + y + w <= 5\nBounds\n 0.2 <= x <= 0.7\n y free\n -inf <= z <= 4\n w = 0.3\nEnd\n");
    ASSERT_TRUE(opened.ok) << opened.error;
    const ProblemCells& cells = opened.cells;
    // x = 0.2 + x1, y = x2 - x3, z = 4 - x4; w = 0.3 substituted.
    ASSERT_EQ(cells.n, 4);
    ASSERT_EQ(cells.m, 3);
    EXPECT_EQ(cells.objective.cell(1, 1), "0.1");
    EXPECT_EQ(cells.objective.cell(4, 1), "1");
    // Putting 0.2 + x1 for x and 0.3 for w moves 0.5 to the right: -3 becomes -3.5 and 5 becomes
    // 4.5. The last row is x's upper bound, 0.7 - 0.2 = 0.5. Neither 0.7 nor 0.2 is exact in
    // binary, so such figures need exact arithmetic.
    const char* const expected[3][6] = {
        {"1", "1", "-1", "0", ">=", "-3.5"}, {"1", "1", "-1", "0", "<=", "4.5"}, {"1", "0", "0", "0", "<=", "0.5"}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 6; ++j)
            EXPECT_EQ(cells.constraints.cell(j + 1, i + 1), expected[i][j]) << i << " " << j;
    // The whole list is compared, so order and count matter. The constant is 0.1 x 0.2 - 4 + 2 x
    // 0.3 + 1.5 = -1.88. The substitutions use the typographic minus sign, the numbers a plain
    // hyphen.
    const std::vector<std::string> notes{
        "The file's names are not kept: the grids call the variables x1 to x4 and number the constraints 1 to 3.",
        "x >= 0.2: in the grids x1 = x − 0.2.",
        "x <= 0.7 becomes constraint 3.",
        "y is free: in the grids y = x2 − x3.",
        "z <= 4 with no lower bound: in the grids x4 = 4 − z.",
        "w = 0.3 is fixed and substituted.",
        "Row r lies between -3 and 5: constraints 1 and 2.",
        "The objective's constant -1.88 (with the bounds shifted into it) is left out: the optimum shown is without "
        "it.",
    };
    EXPECT_EQ(opened.notes, notes);
}

// A negative lower bound moves the variable up: x1 = v + 2, not v − -2.
TEST(ModelCells, ANegativeLowerBoundIsSaidAsTheShiftItIs)
{
    const ModelCells opened = Opened("Maximize\n obj: v\nSubject To\n c: v <= 3\nBounds\n -2 <= v\nEnd\n");
    ASSERT_TRUE(opened.ok) << opened.error;
    // Searches for the one note, because the list also holds others, such as the one on the
    // renamed variable.
    EXPECT_NE(std::find(opened.notes.begin(), opened.notes.end(), "v >= -2: in the grids x1 = v + 2."),
              opened.notes.end())
        << opened.notes.size();
}

TEST(ModelCells, AModelTooLargeForTheGridsIsRefusedWithTheConversionsReason)
{
    std::string text = "Maximize\n obj: x1\nSubject To\n";
    // One row more than the 50 the solver takes. The text itself is valid LP, so the refusal has
    // to come from the conversion and not from the reader.
    for (int i = 1; i <= 51; ++i)
        text += " c" + std::to_string(i) + ": x1 <= " + std::to_string(i) + "\n";
    const ModelCells opened = Opened(text + "End\n");
    EXPECT_FALSE(opened.ok);
    EXPECT_EQ(opened.error,
              "the problem is too large for the solver's 50 x 50: 51 constraints after conversion, 1 "
              "over the limit (51 rows of the model, 0 ranged rows counted twice, 0 upper bounds as rows)");
}

TEST(ModelCells, DecimalTextIsExact)
{
    // GMP does not reduce a fraction built from two numbers, so each pair is given in lowest
    // terms. The cases fix plain digits for 1200 and an exponent for 1e30, but not where between
    // them the form changes.
    const struct {
        mpq_class value;
        const char* text;
    } cases[] = {
        {mpq_class(0), "0"},
        {mpq_class(3, 2), "1.5"},
        {mpq_class(-1, 4), "-0.25"},
        {mpq_class(1200), "1200"},
        {mpq_class(1, 1000), "0.001"},
        {mpq_class(mpz_class("1" + std::string(30, '0'))), "1e30"},
        {mpq_class(3, mpz_class("1" + std::string(30, '0'))), "3e-30"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalText(c.value), c.text) << c.text;
}

TEST(Examples, EveryExampleOpensInBothEditionsAsTheGridsShowIt)
{
    for (const Edition edition : {Edition::German, Edition::English}) {
        ASSERT_EQ(ExamplesOf(edition).size(), 6u);
        for (const Example& example : ExamplesOf(edition)) {
            // Opened also fails on a reader's warning, so an example must be free of both warnings
            // and notes: its names and its form have to be what the grids show.
            const ModelCells opened = Opened(std::string(example.lpText), edition);
            EXPECT_TRUE(opened.ok) << example.title;
            EXPECT_TRUE(opened.notes.empty()) << example.title;
        }
    }
}

TEST(CellFault, SaysWhyACellDoesNotRead)
{
    // These are the texts in a 2 x 2 problem, so column 3 is the relation and column 4 the
    // right-hand side. Blanks around a number are accepted, as " 7 " in the random grids shows,
    // but around a relation they are an error.
    const struct {
        Grid grid;
        int col;
        const char* text;
        const char* german;
        const char* english;
    } cases[] = {
        {Grid::Constraints, 1, "1,5", "„1,5“ hat ein Dezimalkomma: bitte einen Punkt verwenden: 1.5",
         "\"1,5\" has a decimal comma: use a point: 1.5"},
        {Grid::Constraints, 4, "1e5000",
         "„1e5000“: der Exponent liegt außerhalb des 80-Bit-Bereichs (Beträge bis etwa 1.18E4932)",
         "\"1e5000\": the exponent is beyond the 80-bit range (magnitudes up to about 1.18E4932)"},
        {Grid::Objective, 2, "1e4933",
         "„1e4933“ liegt außerhalb des 80-Bit-Bereichs (der Betrag ist größer als etwa 1.18E4932)",
         "\"1e4933\" is beyond the 80-bit range (its magnitude is above about 1.18E4932)"},
        {Grid::Constraints, 2, "12a",
         "„12a“ enthält einen Buchstaben (a): eine Zahl besteht aus Ziffern, einem Punkt und einem Exponenten, etwa "
         "1.5 oder 2E-3",
         "\"12a\" holds a letter (a): a number is digits with a point and an exponent, such as 1.5 or 2E-3"},
        {Grid::Constraints, 1, "  ", "die Zelle enthält nur Leerzeichen: bitte löschen (eine leere Zelle gilt als 0)",
         "the cell holds only blanks: delete them (an empty cell reads as 0)"},
        {Grid::Constraints, 1, "1 000", "„1 000“ hat ein Leerzeichen innerhalb der Zahl",
         "\"1 000\" has a blank inside the number"},
        {Grid::Constraints, 1, "--5", "„--5“: höchstens ein Vorzeichen, direkt vor den Ziffern",
         "\"--5\": at most one sign, right before the digits"},
        {Grid::Constraints, 1, "1.5.3", "„1.5.3“ hat mehr als einen Punkt", "\"1.5.3\" has more than one point"},
        {Grid::Constraints, 1, "1.7E308",
         "„1.7E308“ ist genau der Wert (etwa 1.7E308), der Text ohne Zahl kennzeichnet: bitte eine etwas andere Zahl "
         "schreiben",
         "\"1.7E308\" is the very value (about 1.7E308) that marks text which is no number: write a slightly "
         "different number"},
        {Grid::Constraints, 3, " <=", "„ <=“: keine Leerzeichen um die Relation: <= schreiben",
         "\" <=\": no blanks around the relation: write <="},
        {Grid::Constraints, 3, "=<", "„=<“: <= schreiben", "\"=<\": write <="},
        {Grid::Constraints, 3, " ",
         "die Relation besteht nur aus Leerzeichen: <=, >= oder = schreiben (eine leere Zelle gilt als <=)",
         "the relation holds only blanks: write <=, >= or = (an empty cell reads as <=)"},
        {Grid::Constraints, 3, "≤", "„≤“ ist keine Relation: <, <=, >, >=, = oder == schreiben",
         "\"≤\" is no relation: write <, <=, >, >=, = or =="},
    };
    for (const auto& c : cases) {
        // The arguments after the grid are column, row and n; n is what tells a coefficient's
        // column from the relation and the right-hand side.
        EXPECT_EQ(ExplainUnreadableCell(c.grid, c.col, 2, 2, c.text, Edition::German).reason, c.german) << c.text;
        EXPECT_EQ(ExplainUnreadableCell(c.grid, c.col, 2, 2, c.text, Edition::English).reason, c.english) << c.text;
    }
    // The line names the place first and then gives the reason. With n = 2, column 4 is n + 2, the
    // right-hand side. A lone sign fits none of the special reasons and gets the general one.
    EXPECT_EQ(ExplainUnreadableCell(Grid::Constraints, 4, 2, 2, "+", Edition::English).line,
              "Input error in constraint 2, right-hand side b: \"+\" is not a number");
    EXPECT_EQ(ExplainUnreadableCell(Grid::Objective, 2, 1, 2, "1,5", Edition::German).line,
              "Eingabefehler in Zielfunktion, Koeffizient c2: „1,5“ hat ein Dezimalkomma: bitte einen Punkt "
              "verwenden: 1.5");
}

} // namespace
} // namespace pivora
