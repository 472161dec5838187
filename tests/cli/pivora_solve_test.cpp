// pivora-solve as a user runs it: published problems and their optima, a
// model with every bound kind against answers computed by hand, the JSON
// shape, exact fractions, standard input, every refusal with its exit
// status and an arithmetic fault. Then the exact arithmetic's conversions on
// their own.
#include "cli/exact_solution.h"
#include "tests/cli/run_pivora_solve.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace pivora {
namespace {

namespace fs = std::filesystem;

const std::string Data = PIVORA_TEST_DATA;

fs::path WriteFile(const std::string& name, const std::string& text)
{
    const fs::path path = Scratch() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string DataFile(const std::string& name)
{
    return Data + "/" + name;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The number after "key": in a JSON text.
long double JsonValue(const std::string& json, const std::string& key)
{
    const size_t at = json.find("\"" + key + "\": ");
    EXPECT_NE(at, std::string::npos) << key;
    return std::strtold(json.c_str() + at + key.size() + 4, nullptr);
}

struct PublishedCase {
    const char* file;
    std::string options;
    const char* optimumLine; // the report's, 10 digits
    long double published;
    long double tolerance; // relative, as far as the published figure goes
};

void PrintTo(const PublishedCase& c, std::ostream* os)
{
    *os << c.file;
}

class PublishedOptima : public testing::TestWithParam<PublishedCase> {};

TEST_P(PublishedOptima, AreReachedAndProven)
{
    const PublishedCase& c = GetParam();
    const std::string options = c.options;
    const Result report = Solve(options + " " + DataFile(c.file));
    ASSERT_EQ(report.exit, 0) << report.err;
    EXPECT_EQ(Lines(report.out).at(2), c.optimumLine);

    const Result json = Solve(options + " --json " + DataFile(c.file));
    ASSERT_EQ(json.exit, 0) << json.err;
    EXPECT_NEAR(JsonValue(json.out, "objective"), c.published, c.tolerance * std::fabs(c.published));

    const Result exact = Solve(options + " --exact " + DataFile(c.file));
    ASSERT_EQ(exact.exit, 0) << exact.err;
    EXPECT_EQ(Lines(exact.out).back(), "Proven optimal in rational arithmetic.");
}

INSTANTIATE_TEST_SUITE_P(
    PublicFiles, PublishedOptima,
    testing::Values(PublishedCase{"afiro.mps", "", "Optimum: Zmin = -464.7531429", -464.7531428571L, 1e-12L},
                    PublishedCase{"sc50b.mps", "", "Optimum: Zmin = -70", -70.0L, 1e-15L},
                    PublishedCase{"p0033.mps", "--relax", "Optimum: Zmin = 2520.571739", 2520.57L, 5e-6L}));

TEST(PivoraSolve, AfiroExactOptimumIsTheFraction)
{
    // -464.753142857142... = -406659/875, the published -4.6475314286E+02.
    const Result exact = Solve("--exact " + DataFile("afiro.mps"));
    EXPECT_EQ(Lines(exact.out).at(2), "Optimum: Zmin = -406659/875");
}

// An infeasible model's report ends with why: galenet's supplies S1 and S2
// (20 and 20) cannot meet the demands D6, D7 and D8 (10, 20 and 10) through
// the nodes NODE4 and NODE5 once the arc T35 carries at most 10.
TEST(PivoraSolve, VerdictsAreResults)
{
    const Result infeasible = Solve(DataFile("galenet.mps"));
    EXPECT_EQ(infeasible.exit, 0);
    const std::vector<std::string> lines = Lines(infeasible.out);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "NO SOLUTION!");
    EXPECT_EQ(lines[2], "Why no solution:");
    EXPECT_EQ(Lines(Solve("--lang de " + DataFile("galenet.mps")).out).at(0), "KEINE LÖSUNG!");
    const auto json = nlohmann::json::parse(Solve("--json " + DataFile("galenet.mps")).out);
    EXPECT_EQ(json["status"], "infeasible");
    EXPECT_TRUE(json["solutions"].empty());
    EXPECT_EQ(json["conflict"],
              nlohmann::json::parse(R"(["S1", "S2", "NODE4", "NODE5", "D6", "D7", "D8", "T35 <= 10."])"));

    const Result unbounded = Solve(DataFile("unbounded.lp"));
    EXPECT_EQ(unbounded.exit, 0);
    EXPECT_EQ(unbounded.out, "SOLUTION INFINITE!\n");
    EXPECT_EQ(Solve("--json " + DataFile("unbounded.lp")).out, "{\"status\": \"unbounded\", \"solutions\": []}\n");
}

// Minimum 12 at a = 1 (its lower bound; one unit up costs 3), b = 4, c = -3,
// d = 2 (fixed), e = 0 (one unit up costs 2), f = 4; r1 rests on its upper
// bound 5 and r4 on 4, each unit of either gaining 1; r3's price is 2.
TEST(PivoraSolve, EveryBoundKindReadsBackInTheModelsTerms)
{
    const Result report = Solve(DataFile("every_bound.mps"));
    ASSERT_EQ(report.exit, 0) << report.err;
    EXPECT_EQ(report.out,
              "SOLUTION:\n"
              "\n"
              "Optimum: Zmin = 12\n"
              "\n"
              "Object.:  a = 1 [±3]   b = 4   c = -3   d = 2   e = 0 [±2]   f = 4\n"
              "Constr.:  r1 = 0 [±1]   r2 = 2   r3 = 0   r4 = 0 [±1]\n");

    EXPECT_EQ(Solve("--brief --lang de " + DataFile("every_bound.mps")).out,
              "LÖSUNG:\n"
              "\n"
              "Optimum: Zmin = 12\n"
              "\n"
              "ZF:   a = 1   b = 4   c = -3   d = 2   e = 0   f = 4\n");

    EXPECT_EQ(Solve("--json " + DataFile("every_bound.mps")).out,
              "{\"status\": \"optimal\", \"objective\": 12, \"solutions\": [{"
              "\"x\": {\"a\": 1, \"b\": 4, \"c\": -3, \"d\": 2, \"e\": 0, \"f\": 4}, "
              "\"slack\": {\"r1\": 0, \"r2\": 2, \"r3\": 0, \"r4\": 0}, "
              "\"reduced_cost\": {\"a\": 3, \"b\": 0, \"c\": 0, \"d\": 1, \"e\": 2, \"f\": 0}, "
              "\"shadow_price\": {\"r1\": -1, \"r2\": 0, \"r3\": 2, \"r4\": -1}}]}\n");
}

TEST(PivoraSolve, ExactGivesTheFractionsOfTheDecimalModel)
{
    const Result exact = Solve("--exact " + DataFile("fraction.lp"));
    ASSERT_EQ(exact.exit, 0) << exact.err;
    EXPECT_EQ(exact.out,
              "SOLUTION:\n"
              "\n"
              "Optimum: Zmax = 19/7\n"
              "\n"
              "Object.:  x = 11/7   y = 8/7\n"
              "Constr.:  c1 = 0 [±20/7]   c2 = 0 [±1/7]\n"
              "\n"
              "Proven optimal in rational arithmetic.\n");
    // The same optimum in Extended, as far as the digits go.
    EXPECT_EQ(Lines(Solve("--digits 3 " + DataFile("fraction.lp")).out).at(2), "Optimum: Zmax = 2.71");
    EXPECT_EQ(Lines(Solve("--digits 15 " + DataFile("fraction.lp")).out).at(2), "Optimum: Zmax = 2.71428571428571");
}

TEST(PivoraSolve, StandardInputReadsAsTheFile)
{
    const Result file = Solve(DataFile("every_bound.mps"));
    const Result piped = Solve("--format freemps -", DataFile("every_bound.mps"));
    EXPECT_EQ(piped.exit, 0) << piped.err;
    EXPECT_EQ(piped.out, file.out);

    const Result bad = Solve("--format lp -", WriteFile("bad_input.lp", "Maximize\n obj: x +\nEnd\n").string());
    EXPECT_EQ(bad.exit, 2);
    EXPECT_EQ(bad.err.rfind("pivora-solve: -:", 0), 0u) << bad.err;
}

// Fixed MPS allows blanks inside names; free MPS does not, so a .mps file
// like this one reads only on the second try. The names keep their blanks.
TEST(PivoraSolve, FixedMpsIsTheFallback)
{
    const fs::path file = WriteFile("fixed.mps",
                                    "NAME          FIXED\n"
                                    "ROWS\n"
                                    " N  COST\n"
                                    " L  LIM 1\n"
                                    "COLUMNS\n"
                                    "    MY X      COST      -1.0           LIM 1     1.0\n"
                                    "RHS\n"
                                    "    RHS       LIM 1     3.5\n"
                                    "ENDATA\n");
    const Result result = Solve(file.string());
    ASSERT_EQ(result.exit, 0) << result.err;
    EXPECT_EQ(Lines(result.out).at(4), "Object.:  MY X = 3.5");
    EXPECT_EQ(Lines(result.out).at(5), "Constr.:  LIM 1 = 0 [±1]");
}

// A model with rows rows "c_i: x_i <= 1" over as many variables, each column
// free when asked (so split in two).
std::string SquareModel(int rows, bool freeColumns)
{
    std::string text = "Maximize\n obj: x1\nSubject To\n";
    for (int i = 1; i <= rows; ++i)
        text += " c" + std::to_string(i) + ": x" + std::to_string(i) + " <= 1\n";
    if (freeColumns) {
        text += "Bounds\n";
        for (int i = 1; i <= rows; ++i)
            text += " x" + std::to_string(i) + " free\n";
    }
    return text + "End\n";
}

struct RefusalCase {
    const char* name;
    std::string options;
    std::string file;    // a data file, or one the test writes
    std::string content; // empty: use the data file as it is
    const char* error;   // a part of the message on standard error
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, ExitTwoWithTheirReason)
{
    const RefusalCase& c = GetParam();
    const std::string file = c.content.empty() ? c.file : WriteFile(c.file, c.content).string();
    const Result result = Solve(std::string(c.options) + " " + file);
    EXPECT_EQ(result.exit, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, Refusals,
    testing::Values(
        RefusalCase{"IntegerMarkers", "", DataFile("p0033.mps"), "",
                    "p0033.mps:35: integer variables ('MARKER' 'INTORG'): only the continuous linear program is "
                    "solved; --relax"},
        RefusalCase{"GeneralSection", "", "general.lp",
                    "Maximize\n obj: x\nSubject To\n c: x <= 4\nGenerals\n x\nEnd\n",
                    "general.lp:6: integer variables (the Generals section): only the continuous"},
        RefusalCase{"QuadraticSectionAfterEndata", "", "qp.mps",
                    "NAME QP\nROWS\n N obj\n L c1\nCOLUMNS\n x obj 1 c1 1\nRHS\n rhs c1 4\nENDATA\n"
                    "QUADOBJ\n x x 2\nENDATA\n",
                    "qp.mps:10: quadratic terms"},
        RefusalCase{"QuadraticTerm", "", "qp.lp", "Minimize\n obj: x + [ x ^ 2 ] / 2\nSubject To\n c: x >= 1\nEnd\n",
                    "qp.lp:2: quadratic terms"},
        RefusalCase{"SyntaxErrorWithItsLine", "", "syntax.mps", "NAME S\nROWS\n N obj\n Q c1\nENDATA\n",
                    "syntax.mps:4:"},
        RefusalCase{"TooManyConstraints", "", "rows.lp", SquareModel(51, false),
                    "51 constraints after conversion, 1 over the limit"},
        RefusalCase{"TooManyVariables", "", "free.lp", SquareModel(26, true),
                    "52 variables after conversion, 2 over the limit (26 columns of the model, 26 free columns"},
        RefusalCase{"MissingFile", "", DataFile("no_such_file.mps"), "", "cannot open the file"},
        RefusalCase{"UnknownEnding", "", DataFile("README.md"), "", "give --format"},
        RefusalCase{"DigitsOutOfRange", "--digits 16", DataFile("afiro.mps"), "",
                    "pivora-solve: --digits 16: a whole number from 3 to 15 expected\n"},
        RefusalCase{"DigitsNotANumber", "--digits many", DataFile("afiro.mps"), "",
                    "pivora-solve: --digits many: a whole number from 3 to 15 expected\n"},
        RefusalCase{"DigitsWithoutValue", DataFile("afiro.mps"), "--digits", "",
                    "pivora-solve: --digits needs a value: P\n"},
        RefusalCase{"DigitsTakingTheNextOption", "--digits --json", DataFile("afiro.mps"), "",
                    "pivora-solve: --digits needs a value: P\n"},
        RefusalCase{"LanguageTwice", "--lang de --lang en", DataFile("afiro.mps"), "",
                    "pivora-solve: --lang is given twice: once is enough\n"},
        RefusalCase{"UnknownLanguage", "--lang fr", DataFile("afiro.mps"), "",
                    "pivora-solve: --lang fr: de or en expected\n"},
        RefusalCase{"LanguageByItsNumber", "--lang 0", DataFile("afiro.mps"), "",
                    "pivora-solve: --lang 0: de or en expected\n"},
        RefusalCase{"UnknownFormat", "--format xml", DataFile("afiro.mps"), "",
                    "pivora-solve: --format xml: mps, freemps or lp expected\n"},
        RefusalCase{"FormatByItsNumber", "--format 1", DataFile("afiro.mps"), "",
                    "pivora-solve: --format 1: mps, freemps or lp expected\n"},
        RefusalCase{"UnknownOption", "--fast", DataFile("afiro.mps"), "", "pivora-solve: no such option: --fast\n"},
        RefusalCase{"NoFile", "--brief", "", "",
                    "pivora-solve: no FILE given: the model file, or - for standard input\n"},
        RefusalCase{"TwoFiles", DataFile("afiro.mps"), DataFile("sc50b.mps"), "", "sc50b.mps: one model at a time\n"},
        RefusalCase{"MaxAndMin", "--max --min", DataFile("afiro.mps"), "",
                    "pivora-solve: --max and --min cannot be given together: the objective has one sense\n"},
        RefusalCase{"JsonAndBrief", "--json --brief", DataFile("afiro.mps"), "",
                    "pivora-solve: --json and --brief cannot be given together: JSON always carries every figure\n"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// Right-hand sides and coefficients are taken as written, however large or
// small: the optimum of "min -x" shows it, in Extended and exactly.
TEST(PivoraSolve, NumbersAreTakenAsWritten)
{
    struct Case {
        std::string constraints;
        std::string optimum;
        std::string exactOptimum;
    } cases[] = {
        {" c1: x <= 1e30\n", "-1E30", "-1" + std::string(30, '0')},
        {" c1: x + y <= 1.1e32\n c2: x - y <= 0\n", "-5.5E31", "-55" + std::string(30, '0')},
        {" c1: 1e-14 x <= 1\n", "-1E14", "-1" + std::string(14, '0')},
        {" c1: x <= 1e-320\n", "-1E-320", "-1/1" + std::string(320, '0')},
    };
    for (const Case& c : cases) {
        const fs::path file = WriteFile("written.lp", "Minimize\n obj: -x\nSubject To\n" + c.constraints + "End\n");
        const Result result = Solve(file.string());
        EXPECT_EQ(result.exit, 0) << result.err;
        EXPECT_EQ(Lines(result.out).at(2), "Optimum: Zmin = " + c.optimum) << c.constraints;
        const Result exact = Solve("--exact " + file.string());
        EXPECT_EQ(Lines(exact.out).at(2), "Optimum: Zmin = " + c.exactOptimum) << c.constraints;
    }
}

// Warnings go to standard error; the report is the same with --quiet, which
// silences them.
TEST(PivoraSolve, WarningsGoToStandardErrorAndQuietSilencesThem)
{
    const fs::path file = WriteFile("crossed.mps",
                                    "NAME C\nROWS\n N obj\n L c1\nCOLUMNS\n x obj 1 c1 1\nRHS\n"
                                    " rhs c1 10\nBOUNDS\n UP bnd x -5\nENDATA\n");
    for (const char* options : {"", "--exact ", "--json "}) {
        const Result loud = Solve(options + file.string());
        EXPECT_EQ(loud.exit, 0);
        EXPECT_EQ(loud.err,
                  "pivora-solve: " + file.string() +
                      ":10: warning: column x has crossed bounds, lower 0 above upper -5: no feasible solution\n");
        const Result quiet = Solve(std::string("--quiet ") + options + file.string());
        EXPECT_EQ(quiet.exit, 0);
        EXPECT_EQ(quiet.err, "");
        EXPECT_EQ(quiet.out, loud.out);
    }
    EXPECT_EQ(Lines(Solve(file.string()).out).at(0), "NO SOLUTION!");
}

// /dev/zero and a pipe that never ends are refused once 64 MiB have come,
// without reading on.
TEST(PivoraSolve, EndlessInputIsRefused)
{
    const Result zero = Solve("--format mps /dev/zero");
    EXPECT_EQ(zero.exit, 2);
    EXPECT_EQ(zero.err,
              "pivora-solve: /dev/zero: larger than 64 MiB, more than a model of 50 x 50 can take; not read on\n");
    const std::string command = "yes | " + std::string(PIVORA_SOLVE) + " --format lp - >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

// The file's sense, and --max or --min over it.
TEST(PivoraSolve, MaxAndMinOverrideTheFilesSense)
{
    const fs::path file = WriteFile("sense.mps",
                                    "NAME S\nOBJSENSE\n    MAX\nROWS\n N obj\n L c1\nCOLUMNS\n"
                                    " x obj 1 c1 1\nRHS\n rhs c1 4\nENDATA\n");
    EXPECT_EQ(Lines(Solve(file.string()).out).at(2), "Optimum: Zmax = 4");
    EXPECT_EQ(Lines(Solve("--min " + file.string()).out).at(2), "Optimum: Zmin = 0");
    EXPECT_EQ(Lines(Solve("--min " + DataFile("unbounded.lp")).out).at(2), "Optimum: Zmin = 0");
    EXPECT_EQ(Lines(Solve("--max " + DataFile("unbounded.lp")).out).at(0), "SOLUTION INFINITE!");
}

// Every pair of options works together, each showing its effect, or is
// refused with the reason; none is silently ignored. --relax and --format
// take part in every run (the model has an integer column and no ending).
TEST(PivoraSolve, EveryPairOfOptionsWorksOrIsRefusedWithAReason)
{
    const fs::path file = WriteFile("model",
                                    "Minimize\n obj: - x - y + 0.123456\nSubject To\n"
                                    " c1: 0.3 x + 0.2 y <= 0.7\n c2: x + 3 y <= 5\nGeneral\n x\nEnd\nmore\n");
    auto has = [](const std::string& text, std::initializer_list<const char*> parts) {
        for (const char* part : parts) {
            if (text.find(part) != std::string::npos)
                return true;
        }
        return false;
    };
    struct Option {
        const char* args;
        std::function<bool(const Result&)> shows;
    };
    const std::vector<Option> options = {
        {"--digits 3",
         [&](const Result& r) {
             return has(r.out, {"= -2.59\n", "= 0.123\n"});
         }},
        {"--brief", [&](const Result& r) { return !has(r.out, {"c1 ="}); }},
        {"--lang de", [&](const Result& r) { return has(r.out, {"LÖSUNG"}); }},
        {"--json", [&](const Result& r) { return r.out.rfind("{", 0) == 0; }},
        {"--exact",
         [&](const Result& r) {
             return has(r.out, {"Proven optimal", "als optimal bewiesen", "\"exact\""});
         }},
        {"--quiet", [&](const Result& r) { return r.err.empty(); }},
        {"--max",
         [&](const Result& r) {
             return has(r.out, {"Zmax", "\"objective\": 0.12345", "1929/15625"});
         }},
        {"--min",
         [&](const Result& r) {
             return has(r.out, {"Zmin", "\"objective\": -2.59"});
         }},
        {"--steps",
         [&](const Result& r) {
             return has(r.out, {"Starting tableau:", "Ausgangstableau:", "\"steps\""});
         }},
        {"--ranges",
         [&](const Result& r) {
             return has(r.out, {"Ranges of solution 1", "Bereiche der Basis", "\"ranges\""});
         }},
        // With --exact the report is the proven one, in fractions anyway.
        {"--fractions",
         [&](const Result& r) {
             return has(
                 r.out,
                 {"In fractions of the numbers", "In Brüchen der Zahlen", "Proven optimal", "als optimal bewiesen"});
         }},
        {"--dual",
         [&](const Result& r) {
             return has(r.out, {"The dual problem", "Das duale Problem", "\"dual\""});
         }},
        {"--all-optima",
         [&](const Result& r) {
             return has(r.out, {"optimal corner", "optimale Ecke", "\"all_optima\""});
         }},
    };
    const std::set<std::pair<std::string, std::string>> refused = {{"--brief", "--json"},     {"--digits 3", "--json"},
                                                                   {"--lang de", "--json"},   {"--json", "--fractions"},
                                                                   {"--digits 3", "--exact"}, {"--max", "--min"}};
    // The digits of fractions show only where a fraction is too long for them.
    const std::set<std::pair<std::string, std::string>> hidden = {{"--digits 3", "--fractions"}};
    const std::string base = "--format lp --relax ";

    const Result plain = Solve(base + file.string());
    ASSERT_EQ(plain.exit, 0) << plain.err;
    for (const Option& o : options) {
        if (std::string(o.args) != "--min") {
            EXPECT_FALSE(o.shows(plain)) << o.args << " shows without being given";
        }
    }
    for (size_t a = 0; a < options.size(); ++a) {
        for (size_t b = a + 1; b < options.size(); ++b) {
            const std::string pair = std::string(options[a].args) + " " + options[b].args;
            const Result r = Solve(base + pair + " " + file.string());
            if (refused.count({options[a].args, options[b].args})) {
                EXPECT_EQ(r.exit, 2) << pair;
                EXPECT_NE(r.err.find(" cannot be given together: "), std::string::npos) << pair << ": " << r.err;
                continue;
            }
            EXPECT_EQ(r.exit, 0) << pair << ": " << r.err;
            if (!hidden.count({options[a].args, options[b].args}))
                EXPECT_TRUE(options[a].shows(r)) << pair << " loses " << options[a].args << ":\n" << r.out << r.err;
            EXPECT_TRUE(options[b].shows(r)) << pair << " loses " << options[b].args << ":\n" << r.out << r.err;
        }
    }
}

// Maximise 3x + 2y subject to x + y <= 4, x + 3y <= 7, x <= 3 as a bound.
// By hand: x = 3 at its bound, y = 1, c2's slack 1. With y = b1 - 3 and c2's
// slack 13 - 3 b1, b1 may move in [3, 13/3]; c2's side may fall to 6. The
// objective 11 - s - 2 s1 (s the distance of x from its bound, s1 c1's
// slack) keeps this basis while x's cost is 2 or more and y's in [0, 3].
TEST(PivoraSolve, StepsAndRangesInTheModelsTerms)
{
    const fs::path file = WriteFile("bounded.lp",
                                    "Maximize\n obj: 3 x + 2 y\nSubject To\n c1: x + y <= 4\n"
                                    " c2: x + 3 y <= 7\nBounds\n x <= 3\nEnd\n");
    const Result json = Solve("--json --steps --ranges " + file.string());
    ASSERT_EQ(json.exit, 0) << json.err;
    EXPECT_NE(json.out.find("\"steps\": [{\"phase\": \"phase 2\", \"row\": 2, \"column\": 0, \"entering\": \"x\", "
                            "\"leaving\": \"x<=\"}, {\"phase\": \"phase 2\", \"row\": 0, \"column\": 1, \"entering\": "
                            "\"y\", \"leaving\": \"c1\"}], \"steps_not_shown\": 0"),
              std::string::npos)
        << json.out;
    auto member = [&](const std::string& name) { return json.out.substr(json.out.find("\"" + name + "\": {\"")); };
    EXPECT_EQ(JsonValue(member("x"), "cost_lower"), 2);
    EXPECT_NE(member("x").find("\"cost_upper\": null"), std::string::npos);
    EXPECT_EQ(JsonValue(member("y"), "cost_lower"), 0);
    EXPECT_EQ(JsonValue(member("y"), "cost_upper"), 3);
    EXPECT_EQ(JsonValue(member("c1"), "rhs_lower"), 3);
    EXPECT_NEAR(double(JsonValue(member("c1"), "rhs_upper")), 13.0 / 3, 1e-15);
    EXPECT_EQ(JsonValue(member("c2"), "rhs_lower"), 6);
    EXPECT_NE(member("c2").find("\"rhs_upper\": null"), std::string::npos);

    // The text: x's reduced cost is what its bound is worth, 1.
    const std::vector<std::string> lines = Lines(Solve("--ranges " + file.string()).out);
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) {
                               return l.starts_with("x ") && l.find(" 3  ") != std::string::npos &&
                                   l.find("  1  ") != std::string::npos && l.ends_with("  -");
                           }),
              lines.end());

    // No optimum, no ranges; the steps still show.
    const fs::path unbounded = WriteFile("unbounded.lp", "Maximize\n obj: x\nSubject To\n c1: - x + y <= 1\nEnd\n");
    const Result none = Solve("--json --steps --ranges " + unbounded.string());
    EXPECT_NE(none.out.find("\"steps\": [], \"steps_not_shown\": 0"), std::string::npos) << none.out;
    EXPECT_NE(none.out.find("\"ranges\": null"), std::string::npos) << none.out;
    EXPECT_NE(
        Solve("--ranges --lang de " + unbounded.string()).out.find("Keine Bereiche: das Problem hat kein Optimum."),
        std::string::npos);
}

// Maximise 3 x1 + 5 x2 subject to c1: x1 <= 4, c2: 2 x2 <= 12, c3: 3 x1 +
// 2 x2 <= 18. By hand: x2 enters for c2 (pivot -2), x1 for c3 (pivot -3);
// the last tableau has -1/3 and 1/3 in x1's row and -3/2 for c2 in the
// objective row. The dual, min 4 u1 + 12 u2 + 18 u3 with u1 + 3 u3 >= 3 and
// 2 u2 + 2 u3 >= 5, has its optimum 36 at u = (0, 3/2, 1).
const char* const WorkedExample = "Maximize\n z: 3 x1 + 5 x2\nSubject To\n c1: x1 <= 4\n c2: 2 x2 <= 12\n"
                                  " c3: 3 x1 + 2 x2 <= 18\nEnd\n";

bool Contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(PivoraSolve, FractionsAndTheDualOfTheWorkedExample)
{
    const fs::path file = WriteFile("worked.lp", WorkedExample);
    const std::vector<std::string> fractions = Lines(Solve("--fractions --steps --ranges " + file.string()).out);
    EXPECT_TRUE(Contains(fractions, "Constr.:  c1 = 2   c2 = 0 [±3/2]   c3 = 0 [±1]"));
    EXPECT_TRUE(Contains(fractions, "x1  -1/3    1/3    2"));
    EXPECT_TRUE(Contains(fractions, "Z     -1   -3/2   36"));
    EXPECT_TRUE(
        Contains(fractions, "x1                  3       0     15/2                   30                    45"));

    const std::vector<std::string> dual = Lines(Solve("--dual " + file.string()).out);
    EXPECT_TRUE(Contains(dual, "x1          1       0       3   >=   3"));
    EXPECT_TRUE(Contains(dual, "Min W       4      12      18"));
    EXPECT_TRUE(Contains(dual, "u[c1] = 0   u[c2] = 1.5   u[c3] = 1"));
    EXPECT_TRUE(Contains(dual, "W = 36, equal to the primal's optimum Zmax = 36."));
    EXPECT_TRUE(
        Contains(Lines(Solve("--dual --fractions " + file.string()).out), "u[c1] = 0   u[c2] = 3/2   u[c3] = 1"));

    const auto json = nlohmann::json::parse(Solve("--json --dual --exact " + file.string()).out)["dual"];
    EXPECT_EQ(json["status"], "optimal");
    EXPECT_EQ(json["objective"], 36);
    EXPECT_EQ(json["variables"]["c2"], 1.5);
    EXPECT_EQ(json["exact"]["variables"]["c2"], "3/2");
    EXPECT_EQ(json["exact"]["objective"], "36");

    const fs::path unbounded = WriteFile("unbounded.lp", "Maximize\n obj: x\nSubject To\n c1: - x + y <= 1\nEnd\n");
    EXPECT_EQ(nlohmann::json::parse(Solve("--json --dual " + unbounded.string()).out)["dual"]["status"], "infeasible");
    EXPECT_TRUE(Contains(Lines(Solve("--dual " + unbounded.string()).out),
                         "The primal's optimum is unbounded: the dual has no feasible solution."));
}

struct ConflictCase {
    const char* name;
    const char* model;
    const char* conflict; // JSON
};

// The conflicting set names rows as the file does, a range's side and a
// bound as written; a free column's parts are no bounds of the model.
TEST(PivoraSolve, ConflictNamesRowsAndBoundsAsWritten)
{
    const ConflictCase cases[] = {
        {"bounds",
         "Minimize\n obj: x + y\nSubject To\n c1: x + y >= 10\n c2: x - y <= 50\nBounds\n x <= 3\n"
         " y <= 4\nEnd\n",
         R"(["c1", "x <= 3", "y <= 4"])"},
        {"crossed sides", "Minimize\n obj: x\nSubject To\n c1: x + y >= 1\n c2: -5 <= x - y <= -8\nEnd\n", R"(["c2"])"},
        {"free column",
         "Minimize\n obj: x\nSubject To\n c1: x - y >= 2\n c2: x - y <= 1\nBounds\n x free\n"
         "End\n",
         R"(["c1", "c2"])"},
        {"lower bound", "Minimize\n obj: x\nSubject To\n c1: x + y <= 3\nBounds\n x >= 2\n y >= 2\nEnd\n",
         R"(["c1", "x >= 2", "y >= 2"])"},
    };
    for (const ConflictCase& c : cases) {
        const fs::path file = WriteFile("conflict.lp", c.model);
        const Result r = Solve("--json --quiet " + file.string());
        ASSERT_EQ(r.exit, 0) << c.name << ": " << r.err;
        const auto json = nlohmann::json::parse(r.out);
        EXPECT_EQ(json["status"], "infeasible") << c.name;
        EXPECT_EQ(json["conflict"], nlohmann::json::parse(c.conflict)) << c.name;
        EXPECT_FALSE(json.contains("conflict_irreducible")) << c.name;
    }
}

// A JSON limit: a number, a fraction "p/q" or "p", or null (none).
std::optional<long double> Limit(const nlohmann::json& v)
{
    if (v.is_null())
        return std::nullopt;
    if (v.is_number())
        return v.get<long double>();
    const std::string text = v.get<std::string>();
    const size_t slash = text.find('/');
    const long double p = std::strtold(text.substr(0, slash).c_str(), nullptr);
    return slash == std::string::npos ? p : p / std::strtold(text.c_str() + slash + 1, nullptr);
}

// The ranges proven from the decimals are the 80-bit ones, within what
// 80-bit arithmetic loses, on models with every bound kind, ranged rows and
// both senses; with the fractions of the hand-computed model above.
TEST(PivoraSolve, ExactRangesAreTheFractionsOfTheRanges)
{
    const fs::path bounded = WriteFile("bounded.lp",
                                       "Maximize\n obj: 3 x + 2 y\nSubject To\n c1: x + y <= 4\n"
                                       " c2: x + 3 y <= 7\nBounds\n x <= 3\nEnd\n");
    const std::string exact = Solve("--json --exact --ranges " + bounded.string()).out;
    EXPECT_NE(exact.find("\"c1\": {\"rhs_lower\": \"3\", \"rhs_upper\": \"13/3\"}"), std::string::npos) << exact;
    EXPECT_NE(Solve("--exact --ranges " + bounded.string()).out.find("13/3"), std::string::npos);

    for (const char* file : {"every_bound.mps", "afiro.mps", "fraction.lp", "range_pair_a.mps"}) {
        const auto floating = nlohmann::json::parse(Solve("--json --ranges " + DataFile(file)).out)["ranges"];
        const auto proven = nlohmann::json::parse(Solve("--json --exact --ranges " + DataFile(file)).out)["ranges"];
        ASSERT_FALSE(floating.is_null()) << file;
        ASSERT_FALSE(proven.is_null()) << file;
        int limits = 0;
        for (const char* kind : {"columns", "rows"}) {
            for (const auto& [name, ends] : floating[kind].items()) {
                for (const auto& [end, value] : ends.items()) {
                    const std::optional<long double> a = Limit(value);
                    const std::optional<long double> b = Limit(proven[kind][name][end]);
                    ASSERT_EQ(a.has_value(), b.has_value()) << file << " " << name << " " << end;
                    if (a) {
                        ++limits;
                        EXPECT_NEAR(double(*a), double(*b), 1e-9 * (1 + std::fabs(double(*b))))
                            << file << " " << name << " " << end;
                    }
                }
            }
        }
        EXPECT_GT(limits, 0) << file;
    }
}

// x1 <= 1e300 x2 <= .. <= 1e300^17 x18 and x18 <= 1: the maximum of x1,
// 1e5100, is beyond Extended.
TEST(PivoraSolve, ArithmeticFaultExitsThreeWithTheWindowsText)
{
    std::string text = "Maximize\n obj: x1\nSubject To\n";
    for (int i = 1; i <= 17; ++i) {
        text += " c" + std::to_string(i) + ": x" + std::to_string(i) + " - 1e300 x" + std::to_string(i + 1) + " <= 0\n";
    }
    text += " c18: x18 <= 1\nEnd\n";
    const Result result = Solve(WriteFile("chain.lp", text).string());
    EXPECT_EQ(result.exit, 3);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "Floating point overflow.\n");
}

// Every optimal corner in the model's terms: the cube's top facet, exact
// fractions, free columns (whose split leaves points that are no corners of
// the model's, and whole lines), and no optimum.
TEST(PivoraSolve, AllOptimaListsEveryCornerInTheModelsTerms)
{
    const fs::path cube = WriteFile("cube.lp",
                                    "Maximize\n obj: x4\nSubject To\n c1: x1 <= 1\n c2: x2 <= 1\n c3: x3 <= 1\n"
                                    " c4: x4 <= 1\nEnd\n");
    const Result text = Solve("--all-optima " + cube.string());
    ASSERT_EQ(text.exit, 0) << text.err;
    EXPECT_NE(text.out.find("\n\n8 optimal corners; the report lists 4\nComplete, proven"), std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("\n1. Corner (solution 1 of the report):\nObject.:  x4 = 1   x1 = 0   x2 = 0   x3 = 0\n"
                            "Constr.:  c1 = 1   c2 = 1   c3 = 1   c4 = 0\n"),
              std::string::npos)
        << text.out;

    const nlohmann::json all = nlohmann::json::parse(Solve("--json --all-optima " + cube.string()).out)["all_optima"];
    EXPECT_EQ(all["complete"], true);
    EXPECT_TRUE(all["rays"].empty());
    std::set<std::vector<double>> corners;
    for (const auto& v : all["vertices"]) {
        EXPECT_EQ(v["x"]["x4"], 1);
        for (const char* j : {"1", "2", "3"})
            EXPECT_EQ(v["slack"][std::string("c") + j], 1 - v["x"][std::string("x") + j].get<double>());
        corners.insert({v["x"]["x1"].get<double>(), v["x"]["x2"].get<double>(), v["x"]["x3"].get<double>()});
    }
    EXPECT_EQ(corners.size(), 8u);

    const fs::path third = WriteFile("third.lp", "Maximize\n obj: x + y\nSubject To\n c1: 0.3 x + 0.3 y <= 0.1\nEnd\n");
    const Result exact = Solve("--all-optima --exact " + third.string());
    EXPECT_NE(exact.out.find("x = 1/3   y = 0\n"), std::string::npos) << exact.out;
    EXPECT_NE(exact.out.find("x = 0   y = 1/3\n"), std::string::npos) << exact.out;
    const nlohmann::json fractions =
        nlohmann::json::parse(Solve("--json --exact --all-optima " + third.string()).out)["all_optima"];
    EXPECT_EQ(fractions["vertices"].size(), 2u);
    EXPECT_EQ(fractions["vertices"][0]["x"]["x"].get<std::string>() +
                  fractions["vertices"][0]["x"]["y"].get<std::string>(),
              "1/30");

    // x free between -2 and 2 by rows: the split's point x = 0 is no corner.
    const fs::path free = WriteFile("free.lp",
                                    "Maximize\n obj: y\nSubject To\n c1: y <= 1\n c2: x >= -2\n"
                                    " c3: x <= 2\nBounds\n x free\nEnd\n");
    const nlohmann::json segment =
        nlohmann::json::parse(Solve("--json --all-optima " + free.string()).out)["all_optima"];
    std::set<double> xs;
    for (const auto& v : segment["vertices"])
        xs.insert(v["x"]["x"].get<double>());
    EXPECT_EQ(xs, (std::set<double>{-2, 2}));
    EXPECT_TRUE(segment["rays"].empty());

    // x free and in no row: the face is a line, with no corners.
    const fs::path line =
        WriteFile("line.lp", "Maximize\n obj: y + 0 x\nSubject To\n c1: y <= 1\nBounds\n x free\nEnd\n");
    const nlohmann::json both = nlohmann::json::parse(Solve("--json --all-optima " + line.string()).out)["all_optima"];
    EXPECT_TRUE(both["vertices"].empty());
    EXPECT_EQ(both["point"]["x"]["y"], 1);
    std::set<double> directions;
    for (const auto& d : both["rays"])
        directions.insert(d["x"]["x"].get<double>());
    EXPECT_EQ(directions, (std::set<double>{-1, 1}));

    const fs::path none = WriteFile("none.lp", "Maximize\n obj: x\nSubject To\n c1: x >= 2\n c2: x <= 1\nEnd\n");
    EXPECT_TRUE(nlohmann::json::parse(Solve("--json --all-optima " + none.string()).out)["all_optima"].is_null());
    EXPECT_NE(Solve("--all-optima --lang de " + none.string())
                  .out.find("\n\nKeine optimalen Ecken: das Problem hat "
                            "kein Optimum.\n"),
              std::string::npos);
}

// The options' lines come from their definitions, the explanations after them.
TEST(PivoraSolve, HelpListsEveryOptionThenTheExplanations)
{
    for (const char* asked : {"--help", "-h", "--json --help"}) {
        const Result help = Solve(asked);
        EXPECT_EQ(help.exit, 0) << asked;
        size_t at = 0;
        for (const char* part :
             {"Usage: pivora-solve", "--format mps|freemps|lp", "--digits P", "--brief", "--lang de|en", "--json",
              "--exact", "--relax", "Reading the report:", "reduced_cost is", "Proofs (--exact):", "\"left_out\"",
              "Steps (--steps):", "Ranges (--ranges):", "Exit status:", "Examples:"}) {
            at = help.out.find(part, at);
            EXPECT_NE(at, std::string::npos) << asked << ": " << part;
        }
    }
}

TEST(ExactArithmetic, FileNumbersAreTheirDecimals)
{
    struct Case {
        const char* text;
        mpq_class exact;
    } cases[] = {
        {"0.1", mpq_class(1, 10)},
        {"-2.5e-7", mpq_class(-1, 4000000)},
        {"1e30", mpq_class(mpz_class("1000000000000000000000000000000"))},
        {"007.50", mpq_class(15, 2)}, // leading zeros are not octal
        {".", mpq_class(0)},
        {"-.e7", mpq_class(0)},
        {"0.333333333333333333333333",
         mpq_class(mpz_class("333333333333333333333333"), mpz_class("1" + std::string(24, '0')))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExactOf({0, c.text}), c.exact) << c.text;
    // A number the file does not write is its own value.
    EXPECT_EQ(ExactOf({0.5L, ""}), mpq_class(1, 2));
}

} // namespace
} // namespace pivora
