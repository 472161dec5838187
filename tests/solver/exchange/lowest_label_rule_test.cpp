// The lowest-label rule on small Extended tableaux: candidates ordered by
// label, not by position, and a phase-1 ratio test that never lets a feasible
// row turn infeasible.
#include <vector>

#include <gtest/gtest.h>

#include "solver/exchange/lowest_label_rule.h"
#include "tests/solver/exchange/three_by_two.h"

namespace pivora {
namespace {

using testing::ThreeByTwo;

TEST(LowestLabelRule, EnterTheEligibleColumnOfLowestLabel)
{
    // Column 1 holds y2 (label -2), column 0 holds x1: y2 comes first.
    Tableau t = ThreeByTwo({{-1, -1, 1, 2}, {-1, -1, 1, -1}, {-1, -1, 1, -3}, {1, 2, 0, 0}, {1, -2, 0, 0}});
    EXPECT_EQ(LowestLabelPositiveColumn(ExtendedSigns(t), 3), 1);
    // A positive entry is required, and a column labelled 0 never enters.
    Tableau u = t;
    u.T[3][1] = 0;
    EXPECT_EQ(LowestLabelPositiveColumn(ExtendedSigns(u), 3), 0);
    u.ColumnLabel(0) = 0;
    EXPECT_EQ(LowestLabelPositiveColumn(ExtendedSigns(u), 3), -1);
}

TEST(LowestLabelRule, LeaveByTheSmallestRatioThenTheLowestLabel)
{
    // Rows 0 and 2 tie at ratio 1; row 2 holds y3, row 0 holds x2.
    Tableau t = ThreeByTwo({{-1, 0, 1, 2}, {-1, 0, 5, -1}, {-2, 0, 2, -3}, {1, 0, 0, 0}, {1, -2, 0, 0}});
    EXPECT_EQ(LowestLabelRatioRow(ExtendedSigns(t), 0), 2);
    // No negative entry: no limiting row.
    EXPECT_EQ(LowestLabelRatioRow(ExtendedSigns(t), 1), -1);
}

// Raising row 0 (constant -4) through column 0. Row 1 is infeasible as
// well, with the smallest ratio of all, yet must not limit the step; row 2
// is feasible and limits it at ratio 3, before row 0 reaches 0 at ratio 4.
TEST(LowestLabelRule, Phase1RatioTestKeepsFeasibleRowsFeasible)
{
    Tableau t = ThreeByTwo({{1, 0, -4, -1}, {-1, 0, -1, -2}, {-1, 0, 3, -3}, {0, 0, 0, 0}, {1, 2, 0, 0}});
    EXPECT_EQ(FeasibilityKeepingRow(ExtendedSigns(t), 0, 0), 2);
    // Without row 2 the raised row itself leaves, at 0.
    t.T[2][0] = 1;
    EXPECT_EQ(FeasibilityKeepingRow(ExtendedSigns(t), 0, 0), 0);
    // A tie between the raised row and a feasible row goes to the lower
    // label: y3 (-3) before y1 (-1).
    t.T[2][0] = -0.75L;
    EXPECT_EQ(FeasibilityKeepingRow(ExtendedSigns(t), 0, 0), 2);
}

} // namespace
} // namespace pivora
