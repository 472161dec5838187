// The exchange step on small tableaux, entry by entry.
#include <cmath>
#include <memory>
#include <random>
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

// The exchange step as its rules state it, one entry at a time in the order
// given: the reference that Pivot's faster loops must meet bit for bit.
void PivotEntryByEntry(Tableau& t, int r, int s)
{
    const Extended p = t.T[r][s];
    for (int j = 0; j <= t.n; ++j) {
        t.T[r][j] = (-t.T[r][j]) / p;
    }
    for (int i = 0; i <= t.m; ++i) {
        for (int j = 0; j <= t.n; ++j) {
            if (i != r && j != s) {
                const Extended old = t.T[i][j];
                const Extended product = t.T[i][s] * t.T[r][j];
                const Extended updated = old + product;
                t.T[i][j] = std::fabs(updated) < 1e-9L * std::fabs(old) ? 0 : updated;
            }
        }
    }
    for (int i = 0; i <= t.m; ++i) {
        t.T[i][s] = t.T[i][s] / p;
    }
    t.T[r][s] = 1 / p;
    std::swap(t.T[r][t.n + 1], t.T[t.m + 1][s]);
}

// Random entries of every kind the step meets: ordinary values, signed
// zeros (whole pivot-column entries among them, so that rows drop out of the
// grouping), entries that the step cancels to residue, and now and then a
// huge one.
std::unique_ptr<Tableau> RandomTableau(std::mt19937_64& rng, int m, int n, int r, int s)
{
    auto t = std::make_unique<Tableau>();
    t->m = m;
    t->n = n;
    auto draw = [&]() -> Extended {
        switch (rng() % 6) {
        case 0:
            return 0.0L;
        case 1:
            return -0.0L;
        default:
            return std::ldexp(static_cast<Extended>(rng() >> 11) - 0x1p52L, static_cast<int>(rng() % 40) - 72);
        }
    };
    for (int i = 0; i <= m; ++i) {
        for (int j = 0; j <= n; ++j) {
            t->T[i][j] = draw();
        }
        t->T[i][n + 1] = -(i + 1);
    }
    for (int j = 0; j <= n + 1; ++j) {
        t->T[m + 1][j] = j < n ? j + 1 : 0;
    }
    t->T[m][n + 1] = 0;
    if (t->T[r][s] == 0) {
        t->T[r][s] = 3;
    }
    // A pivot-row entry beyond double's range, one time in four: the step
    // then reads the pivot row in 80 bits, not as the sum of two doubles.
    if (rng() % 4 == 0) {
        const int j = static_cast<int>(rng() % (n + 1));
        t->T[r][j] = std::ldexp(t->T[r][j] == 0 ? 1 : t->T[r][j], 1100);
    }
    // Some entries that cancel against their product, to a few units of
    // rounding or to about 2^-29 or 2^-30 of themselves: the flush at 1e-9
    // keeps the first of those two and makes the others 0.
    const int cancelledTo[] = {62, 30, 29};
    for (int i = 0; i <= m; ++i) {
        const int j = static_cast<int>(rng() % (n + 1));
        if (i != r && j != s && rng() % 2 == 0) {
            const Extended product = t->T[i][s] * ((-t->T[r][j]) / t->T[r][s]);
            t->T[i][j] = -product * (1 + std::ldexp(1.0L, -cancelledTo[rng() % 3]));
        }
    }
    return t;
}

bool SameBits(const Tableau& a, const Tableau& b)
{
    for (int i = 0; i <= a.m + 1; ++i) {
        for (int j = 0; j <= a.n + 1; ++j) {
            if (!testing::SameBits(a.T[i][j], b.T[i][j])) {
                return false;
            }
        }
    }
    return true;
}

// Pivot takes the rows in groups: every size, every place of the pivot, and
// rows whose pivot-column entry is +0 or -0, give the rules' own bits.
TEST(Pivot, GivesTheBitsOfTheRulesEntryByEntry)
{
    std::mt19937_64 rng(33);
    const int sizes[][2] = {{1, 1}, {1, 50}, {2, 2}, {3, 4}, {4, 3}, {5, 5}, {7, 2}, {50, 1}, {50, 50}};
    for (const auto& [m, n] : sizes) {
        for (int trial = 0; trial < 20; ++trial) {
            const int r = static_cast<int>(rng() % m);
            const int s = trial < 2 ? trial * (n - 1) : static_cast<int>(rng() % n);
            const auto start = RandomTableau(rng, m, n, r, s);
            Tableau byPivot = *start;
            Pivot(byPivot, r, s);
            Tableau byRules = *start;
            PivotEntryByEntry(byRules, r, s);
            EXPECT_TRUE(SameBits(byPivot, byRules)) << m << " x " << n << ", trial " << trial;
        }
    }
}

} // namespace
} // namespace pivora::testing
