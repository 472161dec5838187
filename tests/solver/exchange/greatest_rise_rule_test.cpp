// The greatest-rise rule on small tableaux, in Extended and in 128 bits
// alike: the column that lifts the row furthest, where the lowest-label rule
// would take the lowest label; never a column whose step lifts nothing.
#include <vector>

#include <gtest/gtest.h>

#include "solver/exchange/greatest_rise_rule.h"
#include "solver/exchange/wide_tableau.h"
#include "tests/solver/exchange/three_by_two.h"

namespace pivora {
namespace {

using testing::ThreeByTwo;

// Column 0 holds x1, column 1 holds x2, so the lowest-label rule enters
// column 0 wherever it may.
const std::vector<Extended> Labels = {1, 2, 0, 0};

// The column the rule chooses on the tableau's Extended numbers, which must
// be the one it chooses on the same numbers in 128 bits.
int GreatestRise(Tableau t, int row)
{
    const WideTableau wide(t, 128);
    const int column = GreatestRiseColumn(ExtendedStableTableau(t), row);
    EXPECT_EQ(GreatestRiseColumn(wide, row), column) << "in 128 bits";
    return column;
}

// Raising row 0 (constant -2^100). Through column 0 the feasible row 1 stops
// the step at 1, a rise of 1; through column 1 nothing stops it before row
// 0 reaches 0, a rise of 2^100.
TEST(GreatestRiseRule, Phase1EntersTheColumnThatLiftsTheRowFurthest)
{
    const Extended far = 0x1p100L;
    Tableau t = ThreeByTwo({{1, 1, -far, -1}, {-1, 0, 1, -2}, {0, 0, 5, -3}, {0, 0, 0, 0}, Labels});
    EXPECT_EQ(GreatestRise(t, 0), 1);
    // Row 2 stops column 1 sooner than row 1 stops column 0: a rise of 2^-90.
    t.T[2][1] = -0x1p100L;
    t.T[2][2] = 0x1p10L;
    EXPECT_EQ(GreatestRise(t, 0), 0);
    // An infeasible row does not stop a step: row 2 below 0 stops nothing.
    t.T[2][2] = -0x1p10L;
    EXPECT_EQ(GreatestRise(t, 0), 1);
}

// A step stopped at once by a feasible row whose constant is 0 lifts
// nothing and is never chosen; where every column's step is stopped so,
// the rule has no choice.
TEST(GreatestRiseRule, NeverEntersAColumnThatLiftsNothing)
{
    Tableau t = ThreeByTwo({{1, 1, -4, -1}, {0, -1, 0, -2}, {0, 0, 5, -3}, {0, 0, 0, 0}, Labels});
    EXPECT_EQ(GreatestRise(t, 0), 0);
    t.T[2][0] = -1;
    t.T[2][2] = 0;
    EXPECT_EQ(GreatestRise(t, 0), -1);
}

// Phase 2 raises the objective row: a column that no row stops comes first,
// however small its entry; among equal rises the lowest label wins, and a
// column labelled 0 never enters.
TEST(GreatestRiseRule, Phase2PrefersAnUnlimitedColumnThenTheLowestLabel)
{
    Tableau t = ThreeByTwo({{-1, 1, 4, -1}, {0, 0, 1, -2}, {0, 0, 5, -3}, {1, 0x1p-60L, 0, 0}, Labels});
    EXPECT_EQ(GreatestRise(t, 3), 1);
    t.T[0][1] = -1;
    EXPECT_EQ(GreatestRise(t, 3), 0);
    t.T[3][1] = 1;
    t.ColumnLabel(0) = 3;
    EXPECT_EQ(GreatestRise(t, 3), 1);
    t.ColumnLabel(1) = 0;
    EXPECT_EQ(GreatestRise(t, 3), 0);
}

} // namespace
} // namespace pivora
