// The list of every optimal corner as the window's view shows it: the
// count against the report's, the proof or the limit, each corner with the
// report's solutions marked, the unbounded directions, in both editions;
// the numbers taken as typed.
#include "core/all_optima.h"

#include "core/read_problem.h"
#include "solver/solve.h"
#include "tests/core/cell_table_controls.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace pivora {
namespace {

// A problem typed into the grids (each row its coefficients, relation and
// right-hand side), read and solved as the Solve command does.
std::unique_ptr<SolveRecords> Solved(const std::vector<std::vector<std::string>>& rows,
                                     const std::vector<std::string>& objective, bool maximum = true)
{
    CellTableControls controls;
    controls.Maximum = maximum;
    auto records = std::make_unique<SolveRecords>();
    records->m = int(rows.size());
    records->n = int(objective.size());
    for (int i = 0; i < records->m; ++i) {
        for (size_t j = 0; j < rows[i].size(); ++j)
            controls.NB.setCell(int(j) + 1, i + 1, rows[i][j]);
    }
    for (int j = 0; j < records->n; ++j)
        controls.ZF.setCell(j + 1, 1, objective[j]);
    EXPECT_TRUE(ReadProblem(controls, TextsOf(Edition::English), '.', *records));
    auto run = std::make_shared<SolveRun>();
    SolveIntoRecords(Problem(records->P, records->m, records->n), records->S, records->NSol, run->outcome, run->trace);
    records->run = run;
    return records;
}

std::vector<std::string> Lines(const SolveRecords& records, Edition edition, FaceLimits limits = {})
{
    const std::optional<FaceListing> listing = WindowFaceListing(TextsOf(edition), records, 10, limits);
    EXPECT_TRUE(listing.has_value());
    return listing ? AllOptimaLines(TextsOf(edition), AllOptimaTextsOf(edition), *listing) : std::vector<std::string>{};
}

// max x1 + x2 + x3 + x4 subject to their sum <= 1: the walk reports three
// of the four corners.
TEST(AllOptima, ListsEveryCornerWithTheReportsSolutionsMarked)
{
    const auto records = Solved({{"1", "1", "1", "1", "<=", "1"}}, {"1", "1", "1", "1"});
    ASSERT_EQ(records->NSol, 3);
    const std::vector<std::string> english = {
        "4 optimal corners; the report lists 3",
        "Complete, proven in exact fractions of the numbers as written:",
        "the search examined every optimal basis next to those of the corners listed.",
        "",
        "1. Corner (solution 1 of the report):",
        "Object.:  x1 = 1   x2 = 0   x3 = 0   x4 = 0",
        "Constr.:  y1 = 0",
        "",
        "2. Corner (solution 2 of the report):",
        "Object.:  x1 = 0   x2 = 1   x3 = 0   x4 = 0",
        "Constr.:  y1 = 0",
        "",
        "3. Corner (solution 3 of the report):",
        "Object.:  x1 = 0   x2 = 0   x3 = 1   x4 = 0",
        "Constr.:  y1 = 0",
        "",
        "4. Corner:",
        "Object.:  x1 = 0   x2 = 0   x3 = 0   x4 = 1",
        "Constr.:  y1 = 0",
    };
    EXPECT_EQ(Lines(*records, Edition::English), english);
    const std::vector<std::string> german = Lines(*records, Edition::German);
    ASSERT_EQ(german.size(), english.size());
    EXPECT_EQ(german[0], "4 optimale Ecken; der Bericht nennt 3");
    EXPECT_EQ(german[1], "Vollständig, bewiesen in exakten Brüchen der Zahlen, wie sie geschrieben sind:");
    EXPECT_EQ(german[4], "1. Ecke (Lösung 1 des Berichts):");
    EXPECT_EQ(german[5], "ZF:   x1 = 1   x2 = 0   x3 = 0   x4 = 0");
    EXPECT_EQ(german[16], "4. Ecke:");
}

// max x1 + x2 + x3 subject to x1 + x2 + x3 <= 1 and x2 + 2 x3 <= 1: the
// walk's degenerate step records one corner twice.
TEST(AllOptima, MarksACornerTheReportListsTwice)
{
    const auto records = Solved({{"1", "1", "1", "<=", "1"}, {"0", "1", "2", "<=", "1"}}, {"1", "1", "1"});
    ASSERT_EQ(records->NSol, 4);
    const std::vector<std::string> lines = Lines(*records, Edition::English);
    EXPECT_EQ(lines[0], "3 optimal corners; the report lists 4");
    EXPECT_EQ(lines[8], "2. Corner (solutions 2, 3 of the report):");
    EXPECT_EQ(lines[12], "3. Corner (solution 4 of the report):");
    EXPECT_EQ(lines[13], "Object.:  x1 = 0.5   x2 = 0   x3 = 0.5");
    EXPECT_EQ(lines.size(), 15u);
    EXPECT_EQ(Lines(*records, Edition::German)[8], "2. Ecke (Lösungen 2, 3 des Berichts):");
}

TEST(AllOptima, SaysWhereTheSearchStopped)
{
    // max x4 subject to x1..x4 <= 1: 8 corners, the report lists 4.
    const auto cube = Solved({{"1", "0", "0", "0", "<=", "1"},
                              {"0", "1", "0", "0", "<=", "1"},
                              {"0", "0", "1", "0", "<=", "1"},
                              {"0", "0", "0", "1", "<=", "1"}},
                             {"0", "0", "0", "1"});
    EXPECT_EQ(Lines(*cube, Edition::English)[0], "8 optimal corners; the report lists 4");
    const std::vector<std::string> capped = Lines(*cube, Edition::English, {5, std::chrono::seconds(2)});
    EXPECT_EQ(capped[0], "At least 5 optimal corners; the report lists 4");
    EXPECT_EQ(capped[1], "The search stopped at its limit of 5 corners: there are more.");
    EXPECT_EQ(Lines(*cube, Edition::German, {5, std::chrono::seconds(2)})[1],
              "Die Suche hielt an ihrer Grenze von 5 Ecken an: es gibt weitere.");
    const std::vector<std::string> late = Lines(*cube, Edition::English, {1000, std::chrono::seconds(0)});
    EXPECT_EQ(late[1], "The search stopped at its limit of 0 seconds: there may be more.");
}

// max x1 - 2 x2 subject to x1 - 2 x2 <= 2: the optimal face is the ray from
// (2, 0) along (2, 1).
TEST(AllOptima, ListsTheUnboundedDirections)
{
    const auto records = Solved({{"1", "-2", "<=", "2"}}, {"1", "-2"});
    const std::vector<std::string> lines = Lines(*records, Edition::English);
    const std::vector<std::string> tail(lines.end() - 6, lines.end());
    EXPECT_EQ(lines[0], "1 optimal corner; the report lists 1");
    EXPECT_EQ(tail,
              (std::vector<std::string>{
                  "Unbounded: the optimal face goes on without end from each of its points",
                  "in 1 direction:",
                  "",
                  "1. Direction:",
                  "Object.:  x1 = 2   x2 = 1",
                  "Constr.:  y1 = 0",
              }));
}

// 0.1 x1 + 0.3 x2 <= 1 with the objective x1 + 3 x2: in 80 bits 0.3 is not
// three times 0.1, as typed the objective lies along the row.
TEST(AllOptima, TakesTheNumbersAsTyped)
{
    const auto tied = Solved({{"0.1", "0.3", "<=", "1"}}, {"1", "3"});
    const std::vector<std::string> lines = Lines(*tied, Edition::English);
    EXPECT_EQ(lines[0], "2 optimal corners; the report lists " + std::to_string(tied->NSol));
    const std::set<std::string> corners = {lines[5], lines[9]};
    EXPECT_EQ(corners, (std::set<std::string>{"Object.:  x1 = 10   x2 = 0", "Object.:  x1 = 0   x2 = 3.333333333"}));
    auto rounded = std::make_unique<SolveRecords>(*tied);
    rounded->typed.clear(); // the 80-bit values
    EXPECT_EQ(Lines(*rounded, Edition::English)[0], "1 optimal corner; the report lists " + std::to_string(tied->NSol));

    // 0.1 <= x1 <= 0.0999..9: one point in 80 bits, none as typed.
    const auto apart = Solved({{"1", ">=", "0.1"}, {"1", "<=", "0.0999999999999999999999999"}}, {"1"});
    ASSERT_EQ(apart->NSol, 1);
    EXPECT_EQ(Lines(*apart, Edition::English),
              (std::vector<std::string>{"No optimal corners: taken exactly, with the decimals as written,",
                                        "the problem has no optimum."}));
}

TEST(AllOptima, OnlyAfterAnOptimum)
{
    const auto infeasible = Solved({{"1", ">=", "2"}, {"1", "<=", "1"}}, {"1"});
    EXPECT_FALSE(WindowFaceListing(TextsOf(Edition::English), *infeasible, 10).has_value());
}

} // namespace
} // namespace pivora
