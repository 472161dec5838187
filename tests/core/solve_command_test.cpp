// The whole Solve command over cell tables, through the real number text and
// solver: the worked reports, input errors, the longest walk, and an
// arithmetic fault.
#include "core/solve_command.h"

#include "solver/arithmetic_fault.h"
#include "tests/core/cell_table_controls.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace pivora {
namespace {

using Lines = std::vector<std::string>;
using Row = std::vector<std::string>;

// Types a problem into the grids: each constraint row is its n coefficients,
// its relation and its right-hand side; NVars and NCons follow the sizes.
CellTableControls Typed(const std::vector<Row>& constraints, const Row& objective)
{
    CellTableControls controls;
    controls.NCons = int(constraints.size());
    controls.NVars = int(objective.size());
    for (int i = 1; i <= controls.NCons; ++i) {
        const Row& row = constraints[i - 1];
        for (int col = 1; col <= int(row.size()); ++col)
            controls.NB.setCell(col, i, row[col - 1]);
    }
    for (int j = 1; j <= controls.NVars; ++j)
        controls.ZF.setCell(j, 1, objective[j - 1]);
    return controls;
}

// Maximise 3x1 + 2x2 + x3 subject to 3x1 + 2x2 + 2x3 <= 12, x1 <= 3, x2 <= 4.5:
// two optimal solutions.
CellTableControls TwoOptima()
{
    return Typed({{"3", "2", "2", "<=", "12"}, {"1", "0", "0", "<=", "3"}, {"0", "1", "0", "<=", "4.5"}},
                 {"3", "2", "1"});
}

// Minimise 2x1 + 3x2 subject to x1 + 2x2 >= 4, 3x1 + x2 >= 6: one solution.
CellTableControls OneMinimum()
{
    CellTableControls controls = Typed({{"1", "2", ">=", "4"}, {"3", "1", ">=", "6"}}, {"2", "3"});
    controls.Maximum = false;
    return controls;
}

struct WorkedCase {
    const char* name;
    CellTableControls (*problem)();
    Edition edition;
    bool details;
    Lines report;
};

void PrintTo(const WorkedCase& c, std::ostream* os)
{
    *os << c.name;
}

class WorkedReports : public testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedReports, MatchLineForLine)
{
    const WorkedCase& c = GetParam();
    CellTableControls controls = c.problem();
    controls.Details = c.details;
    controls.Sol = {"an earlier report"};
    RunSolveCommand(controls, c.edition);
    EXPECT_EQ(controls.Sol, c.report);
    EXPECT_TRUE(controls.solFocused);
}

INSTANTIATE_TEST_SUITE_P(
    BothEditions, WorkedReports,
    testing::Values(
        WorkedCase{"TwoOptimaGermanDetailed",
                   TwoOptima,
                   Edition::German,
                   true,
                   {"2  LÖSUNGEN:", "", "Optimum: Zmax = 12", "", "1. Lösung:", "ZF:   x1 = 3   x2 = 1.5   x3 = 0 [±1]",
                    "NB:  y1 = 0 [±1]   y2 = 0   y3 = 3", "", "2. Lösung:", "ZF:   x1 = 1   x2 = 4.5   x3 = 0 [±1]",
                    "NB:  y1 = 0 [±1]   y2 = 2   y3 = 0"}},
        WorkedCase{
            "TwoOptimaEnglishDetailed",
            TwoOptima,
            Edition::English,
            true,
            {"2  SOLUTIONS:", "", "Optimum: Zmax = 12", "", "1. Solution:", "Object.:  x1 = 3   x2 = 1.5   x3 = 0 [±1]",
             "Constr.:  y1 = 0 [±1]   y2 = 0   y3 = 3", "", "2. Solution:", "Object.:  x1 = 1   x2 = 4.5   x3 = 0 [±1]",
             "Constr.:  y1 = 0 [±1]   y2 = 2   y3 = 0"}},
        WorkedCase{"TwoOptimaGermanShort",
                   TwoOptima,
                   Edition::German,
                   false,
                   {"2  LÖSUNGEN:", "", "Optimum: Zmax = 12", "", "1. Lösung:", "ZF:   x1 = 3   x2 = 1.5   x3 = 0", "",
                    "2. Lösung:", "ZF:   x1 = 1   x2 = 4.5   x3 = 0"}},
        WorkedCase{"TwoOptimaEnglishShort",
                   TwoOptima,
                   Edition::English,
                   false,
                   {"2  SOLUTIONS:", "", "Optimum: Zmax = 12", "",
                    "1. Solution:", "Object.:  x1 = 3   x2 = 1.5   x3 = 0", "",
                    "2. Solution:", "Object.:  x1 = 1   x2 = 4.5   x3 = 0"}},
        WorkedCase{"OneMinimumGermanDetailed",
                   OneMinimum,
                   Edition::German,
                   true,
                   {"LÖSUNG:", "", "Optimum: Zmin = 6.8", "", "ZF:   x1 = 1.6   x2 = 1.2",
                    "NB:  y1 = 0 [±1.4]   y2 = 0 [±0.2]"}},
        WorkedCase{"OneMinimumEnglishDetailed",
                   OneMinimum,
                   Edition::English,
                   true,
                   {"SOLUTION:", "", "Optimum: Zmin = 6.8", "", "Object.:  x1 = 1.6   x2 = 1.2",
                    "Constr.:  y1 = 0 [±1.4]   y2 = 0 [±0.2]"}},
        WorkedCase{"OneMinimumGermanShort",
                   OneMinimum,
                   Edition::German,
                   false,
                   {"LÖSUNG:", "", "Optimum: Zmin = 6.8", "", "ZF:   x1 = 1.6   x2 = 1.2"}},
        WorkedCase{"OneMinimumEnglishShort",
                   OneMinimum,
                   Edition::English,
                   false,
                   {"SOLUTION:", "", "Optimum: Zmin = 6.8", "", "Object.:  x1 = 1.6   x2 = 1.2"}}),
    [](const testing::TestParamInfo<WorkedCase>& info) { return std::string(info.param.name); });

// The bad cell is marked again on the second press, the report holds the one
// error line each time and keeps no focus; once corrected, the problem solves.
TEST(SolveCommand, InputErrorEndsTheCommandEveryTime)
{
    CellTableControls controls = OneMinimum();
    controls.NB.setCell(2, 2, "l");
    controls.ZF.setCell(2, 1, "");
    controls.Sol = {"an earlier report"};

    for (int press = 1; press <= 2; ++press) {
        RunSolveCommand(controls, Edition::German);
        EXPECT_EQ(controls.NB.cell(2, 2), "  FEHLER!") << "press " << press;
        EXPECT_EQ(controls.Sol, Lines{"EINGABEFEHLER!"}) << "press " << press;
        EXPECT_EQ(controls.ZF.cell(2, 1), "") << "read after the bad cell, press " << press;
        EXPECT_FALSE(controls.solFocused);
    }

    controls.NB.setCell(2, 2, "1");
    controls.ZF.setCell(2, 1, "3");
    RunSolveCommand(controls, Edition::German);
    EXPECT_EQ(controls.Sol.front(), "LÖSUNG:");
    EXPECT_TRUE(controls.solFocused);
}

// The first exchange step updates the objective by 1E4900 x 1E100, which
// overflows. (A ratio of 1.7E308 or more would not count, so the right-hand
// side stays small enough for x1 to enter.)
TEST(SolveCommand, ArithmeticFaultLeavesTheReportEmptyAndTheDefaultsWritten)
{
    CellTableControls controls = Typed({{"1", "", "", "1E100"}, {"", "1", "<", "1"}}, {"1E4900", ""});
    controls.Sol = {"an earlier report"};

    try {
        RunSolveCommand(controls, Edition::English);
        FAIL() << "no arithmetic fault";
    } catch (const ArithmeticFault& fault) {
        EXPECT_STREQ(fault.what(), "Floating point overflow");
    }
    EXPECT_EQ(controls.Sol, Lines{});
    EXPECT_FALSE(controls.solFocused);
    EXPECT_EQ(controls.NB.cell(2, 1), "0");
    EXPECT_EQ(controls.NB.cell(3, 1), "<=");
    EXPECT_EQ(controls.NB.cell(1, 2), "0");
    EXPECT_EQ(controls.ZF.cell(2, 1), "0");
}

// A window runs the solver elsewhere and learns of a fault from the stage's
// end, as a value with the fault's text, not as an error.
TEST(SolveCommand, AFaultEndsTheStageAsAValueWithItsText)
{
    CellTableControls controls = Typed({{"1", "", "", "1E100"}, {"", "1", "<", "1"}}, {"1E4900", ""});
    auto records = std::make_unique<SolveRecords>();
    ASSERT_TRUE(BeginSolveCommand(controls, Edition::English, *records));
    const std::atomic<bool> stop{false};
    EXPECT_EQ(SolveOrFault(*records, stop, SolveUnlessStopped), SolveEnd::Faulted);
    EXPECT_EQ(records->fault, "Floating point overflow");
    EXPECT_EQ(records->run, nullptr);
}

// The stages a window runs apart: reading, solving unless stopped, the
// report. A stop the solver sees leaves the records unsolved.
TEST(SolveCommand, StagesSolveUnlessStopped)
{
    for (const bool stop : {false, true}) {
        CellTableControls controls = OneMinimum();
        auto records = std::make_unique<SolveRecords>();
        ASSERT_TRUE(BeginSolveCommand(controls, Edition::English, *records));
        const std::atomic<bool> stopFlag{stop};
        EXPECT_EQ(SolveUnlessStopped(*records, stopFlag), stop ? SolveEnd::Stopped : SolveEnd::Solved);
        EXPECT_EQ(records->NSol, stop ? 0 : 1);
        if (!stop) {
            EndSolveCommand(controls, Edition::English, *records);
            EXPECT_EQ(controls.Sol.front(), "SOLUTION:");
        }
    }
}

// With a zero objective every vertex of the polygon is optimal and the walk
// goes round it. The tangents 2a·x1 + x2 <= 2500 + a² (a = 0..49) to the
// parabola x2 = 2500 - x1² bound a polygon of 52 vertices: the origin, the
// corner on the x1 axis, the corners (a + 0.5, 2500 - a(a + 1)) from a = 48
// down, ... The walk stops at 50 solutions before it comes back round.
TEST(SolveCommand, WalkRoundALargePolygonStopsAtFiftySolutions)
{
    std::vector<Row> tangents;
    for (int a = 0; a <= 49; ++a) {
        tangents.push_back({std::to_string(2 * a), "1", "<=", std::to_string(2500 + a * a)});
    }
    CellTableControls controls = Typed(tangents, {"0", "0"});
    controls.Details = false;
    RunSolveCommand(controls, Edition::English);

    Lines expected{"50  SOLUTIONS:",
                   "",
                   "Optimum: Zmax = 0",
                   "",
                   "1. Solution:",
                   "Object.:  x1 = 0   x2 = 0",
                   "",
                   "2. Solution:",
                   "Object.:  x1 = 50.01020408   x2 = 0"}; // 4901 / 98
    for (int s = 3; s <= 50; ++s) {
        const int a = 51 - s;
        expected.push_back("");
        expected.push_back(std::to_string(s) + ". Solution:");
        expected.push_back("Object.:  x1 = " + std::to_string(a) + ".5   x2 = " + std::to_string(2500 - a * (a + 1)));
    }
    EXPECT_EQ(controls.Sol, expected);
}

} // namespace
} // namespace pivora
