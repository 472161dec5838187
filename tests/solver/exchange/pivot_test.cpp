// The exchange step on small tableaux, entry by entry.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "solver/exchange/pivot.h"
#include "tests/solver/solver_fixtures.h"

namespace pivora::testing {
namespace {

// Fills rows 0..m+1 and columns 0..n+1 from `rows` (labels included).
Tableau MakeTableau(int m, int n, const std::vector<std::vector<Extended>>& rows)
{
    Tableau t;
    t.m = m;
    t.n = n;
    for (int i = 0; i <= m + 1; ++i) {
        for (int j = 0; j <= n + 1; ++j) {
            t.T[i][j] = rows[i][j];
        }
    }
    return t;
}

std::vector<Extended> Row(const Tableau& t, int i)
{
    return {t.T[i], t.T[i] + t.n + 2};
}

// Maximise 3x1 + 5x2 subject to x1 <= 4, 2x2 <= 12, 3x1 + 2x2 <= 18.
Tableau ProductionTableau()
{
    return MakeTableau(3, 2,
                       {{-1, 0, 4, -1},   // y1
                        {0, -2, 12, -2},  // y2
                        {-3, -2, 18, -3}, // y3
                        {3, 5, 0, 0},     // objective
                        {1, 2, 0, 0}});   // labels x1, x2
}

TEST(Pivot, RewritesTheProductionTableauStepByStep)
{
    Tableau t = ProductionTableau();

    Pivot(t, 1, 1);
    const std::vector<std::vector<Extended>> first = {
        {-1, 0, 4, -1}, {0, -0.5L, 6, 2}, {-3, 1, 6, -3}, {3, -2.5L, 30, 0}, {1, -2, 0, 0}};
    for (int i = 0; i <= 4; ++i) {
        EXPECT_TRUE(SameValues(Row(t, i), first[i])) << "row " << i;
    }

    Pivot(t, 2, 0);
    const Extended third = 1 / -3.0L; // the pivot -3 makes thirds, each rounded once
    const std::vector<std::vector<Extended>> second = {
        {-third, third, 2, -1}, {0, -0.5L, 6, 2}, {third, 1 / 3.0L, 2, 1}, {-1, -1.5L, 36, 0}, {-3, -2, 0, 0}};
    for (int i = 0; i <= 4; ++i) {
        EXPECT_TRUE(SameValues(Row(t, i), second[i])) << "row " << i;
    }
}

// Row 1 holds an old entry, the pivot column entry and, after the pivot row
// is divided, a new pivot-row entry of -3.
TEST(Pivot, FlushesCancellationResidueButKeepsValuesBuiltFromZero)
{
    struct Case {
        const char* name;
        Extended old;
        Extended columnEntry;
        Extended expected;
    };
    // 0.9 + 0.3 * -3 is about -5.4e-20 in Extended arithmetic, below 1e-9 of
    // 0.9: residue. From an old 0 any result stands, however small.
    ASSERT_NE(0.9L + 0.3L * -3, 0);
    const Case cases[] = {
        {"residue", 0.9L, 0.3L, 0},
        {"old zero", 0, 1e-30L, 1e-30L * -3},
        {"just above the threshold", 0.9L + 0.9L * 2e-9L, 0.3L, 0.9L + 0.9L * 2e-9L + 0.3L * -3},
    };
    for (const Case& c : cases) {
        Tableau t = MakeTableau(2, 1,
                                {{1, 3, -1}, // pivot row: (-3)/1 = -3
                                 {c.columnEntry, c.old, -2},
                                 {0, 0, 0},
                                 {1, 0, 0}});
        Pivot(t, 0, 0);
        EXPECT_EQ(t.T[1][1], c.expected) << c.name << ": " << Text(t.T[1][1]);
        EXPECT_EQ(std::signbit(t.T[1][1]), std::signbit(c.expected)) << c.name;
    }
}

// Row 1: old entry 1 and pivot-column entry c, against a new pivot-row entry
// of -4. The stable exchange step flushes only what is within 1e-15 of the
// terms: a genuine 2^-40 survives it, while Pivot's 1e-9 of the old entry
// wipes it out.
TEST(StablePivot, FlushesOnlyResidueOfTheTermsItCameFrom)
{
    struct Case {
        const char* name;
        Extended columnEntry;
        Extended byPivot;
        Extended byStablePivot;
    };
    const Extended genuine = 0x1p-40L;
    // An entry of 1/4 that carries a rounding error of 2^-64: the 0 it should
    // give comes out as -2^-62.
    const Extended roundedQuarter = 0.25L + 0x1p-64L;
    ASSERT_EQ(1 + roundedQuarter * -4, -0x1p-62L);
    const Case cases[] = {
        {"cancellation residue", roundedQuarter, 0, 0},
        {"genuine small value", (1 - genuine) / 4, 0, genuine},
        {"ordinary value", 0.125L, 0.5L, 0.5L},
    };
    for (const Case& c : cases) {
        const Tableau start = MakeTableau(2, 1,
                                          {{1, 4, -1}, // pivot row: (-4)/1 = -4
                                           {c.columnEntry, 1, -2},
                                           {0, 0, 0},
                                           {1, 0, 0}});
        Tableau byPivot = start;
        Pivot(byPivot, 0, 0);
        Tableau byStablePivot = start;
        StablePivot(byStablePivot, 0, 0);
        EXPECT_EQ(byPivot.T[1][1], c.byPivot) << c.name << ": " << Text(byPivot.T[1][1]);
        EXPECT_EQ(byStablePivot.T[1][1], c.byStablePivot) << c.name << ": " << Text(byStablePivot.T[1][1]);
    }
}

TEST(Pivot, DividingZeroByANegativePivotLeavesNegativeZero)
{
    Tableau t = ProductionTableau();
    Pivot(t, 1, 1);
    // Row 0 had 0 in the pivot column: 0 / -2.
    EXPECT_TRUE(std::signbit(t.T[0][1]));
}

TEST(Pivot, TwiceAtTheSamePlaceRestoresLabelsAndNumbers)
{
    const Tableau original = ProductionTableau();
    Tableau t = original;
    Pivot(t, 2, 0);
    Pivot(t, 2, 0);
    for (int i = 0; i <= 4; ++i) {
        EXPECT_TRUE(SameValues(Row(t, i), Row(original, i))) << "row " << i;
    }
}

} // namespace
} // namespace pivora::testing
