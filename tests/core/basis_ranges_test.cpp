// Sensitivity ranges of solution 1's basis: hand-computed examples, and on
// random programs the limits themselves, each tried by solving again just
// inside and just outside it.
#include "core/basis_ranges.h"

#include "solver/solve.h"
#include "tests/core/solved_records.h"
#include "tests/solver/linear_program.h"
#include "tests/solver/random_programs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>

namespace pivora {
namespace {

using testing::Ge;
using testing::Le;
using testing::LinearProgram;
using testing::Max;
using testing::Min;

// One range as the report states it: the limits (nullopt: none) and the
// objective at each.
struct Expected {
    std::optional<Extended> lower;
    std::optional<Extended> upper;
    std::optional<Extended> objectiveAtLower;
    std::optional<Extended> objectiveAtUpper;
    Extended figure; // reduced cost or shadow price
};

void ExpectEnds(const RangeEnd& lower, const RangeEnd& upper, const Expected& e, const std::string& what)
{
    auto near = [](const std::optional<Extended>& a, const std::optional<Extended>& b) {
        return a.has_value() == b.has_value() && (!a || std::fabs(*a - *b) <= 1e-15L * (1 + std::fabs(*b)));
    };
    EXPECT_TRUE(near(lower.limit, e.lower)) << what << " lower";
    EXPECT_TRUE(near(upper.limit, e.upper)) << what << " upper";
    EXPECT_TRUE(near(lower.objective, e.objectiveAtLower)) << what << " objective at lower";
    EXPECT_TRUE(near(upper.objective, e.objectiveAtUpper)) << what << " objective at upper";
}

struct HandCase {
    const char* name;
    LinearProgram lp;
    std::vector<Expected> columns;
    std::vector<Expected> rows;
};

const HandCase HandCases[] = {
    // Optimum 36 at x = (2, 6); y1 = 2 basic. c1 moves the optimal vertex
    // when -c1/c2 reaches the slopes of rows 3 and 2: c1 in [0, 7.5]; c2 at
    // least 2. Shadow prices 1.5 and 1; x stays >= 0 and y1 >= 0 for b2 in
    // [6, 18] and b3 in [12, 24]; b1 may fall to x1 = 2.
    {"Max, all <=",
     {{{{1, 0}, Le, 4}, {{0, 2}, Le, 12}, {{3, 2}, Le, 18}}, {3, 5}, Max},
     {{0, 7.5L, 30, 45, 0}, {2, std::nullopt, 18, std::nullopt, 0}},
     {{2, std::nullopt, 36, std::nullopt, 0}, {6, 18, 27, 45, 1.5L}, {12, 24, 30, 42, 1}}},
    // Optimum 6.8 at x = (1.6, 1.2), the vertex of both rows: c1/c2 between
    // the rows' slopes 1/2 and 3; x1 = (2 b2 - b1)/5 and x2 = (3 b1 - b2)/5
    // stay >= 0 for b1 in [2, 12] and b2 in [2, 12]; raising a side raises
    // the cost by its price 1.4 or 0.2.
    {"Min, all >=",
     {{{{1, 2}, Ge, 4}, {{3, 1}, Ge, 6}}, {2, 3}, Min},
     {{1.5L, 9, 6.8L - 0.5L * 1.6L, 6.8L + 7 * 1.6L, 0}, {2.0L / 3, 4, 6.8L - (3 - 2.0L / 3) * 1.2L, 6.8L + 1.2L, 0}},
     {{2, 12, 6.8L - 2 * 1.4L, 6.8L + 8 * 1.4L, 1.4L}, {2, 12, 6.8L - 4 * 0.2L, 6.8L + 6 * 0.2L, 0.2L}}},
    // x2 is not basic (reduced cost -1): its coefficient may fall without
    // limit and rise to 2; x1 = 4 with y1 basic at 2.
    {"Max, a column at 0",
     {{{{1, 1}, Le, 4}, {{1, 0}, Le, 6}}, {2, 1}, Max},
     {{1, std::nullopt, 4, std::nullopt, 0}, {std::nullopt, 2, std::nullopt, 8, -1}},
     {{0, 6, 0, 12, 2}, {4, std::nullopt, 8, std::nullopt, 0}}},
};

TEST(BasisRanges, HandComputedExamples)
{
    const EditionTexts& texts = TextsOf(Edition::English);
    for (const HandCase& c : HandCases) {
        const auto records = Solved(c.lp);
        const std::optional<RangesReport> report = WindowRanges(texts, *records);
        ASSERT_TRUE(report) << c.name;
        for (size_t j = 0; j < c.columns.size(); ++j) {
            const ColumnRanges& column = report->columns[j];
            ExpectEnds(column.lower, column.upper, c.columns[j], std::string(c.name) + ", " + column.name);
            EXPECT_NEAR(double(column.reducedCost), double(c.columns[j].figure), 1e-15) << c.name << column.name;
        }
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const RowRanges& row = report->rows[i];
            ExpectEnds(row.lower, row.upper, c.rows[i], std::string(c.name) + ", " + row.name);
            EXPECT_NEAR(double(row.shadowPrice), double(c.rows[i].figure), 1e-15) << c.name << row.name;
        }
    }
}

TEST(BasisRanges, NoneWithoutAnOptimum)
{
    const EditionTexts& texts = TextsOf(Edition::English);
    const LinearProgram unbounded{{{{-1, 1}, Le, 1}}, {1, 0}, Max};
    EXPECT_FALSE(WindowRanges(texts, *Solved(unbounded)));
    EXPECT_EQ(RangesLines(texts, std::nullopt, 10), std::vector<std::string>{"No ranges: the problem has no optimum."});
}

// The basic variables of solution 1, or none without an optimum.
std::set<int> BasisOf(const LinearProgram& lp)
{
    const auto records = Solved(lp);
    if (records->NSol < 1)
        return {};
    const BasisLabels& basis = records->run->outcome.certificate.solutionBasis[0];
    return std::set<int>(basis.rowLabel, basis.rowLabel + lp.m());
}

// A unique optimum on a basis that is not degenerate: every basic value and
// every non-basic objective entry clear of 0.
bool ClearOptimum(const SolveRecords& records)
{
    if (records.NSol != 1)
        return false;
    for (int q = 1; q <= records.n + records.m; ++q) {
        if (std::fabs(records.S[q][0]) < 1e-6L)
            return false;
    }
    return true;
}

// Moves one figure of lp (a cost, or a right-hand side) to `to`.
using Figure = Extended& (*)(LinearProgram&, int);
Extended& Cost(LinearProgram& lp, int k)
{
    return lp.c[size_t(k)];
}
Extended& Rhs(LinearProgram& lp, int k)
{
    return lp.rows[size_t(k)].b;
}

// Halfway to a limit the basis is still solution 1's; just past it, it is not.
void ExpectLimitHolds(const LinearProgram& lp, Figure figure, int k, Extended at, Extended limit,
                      const std::string& what)
{
    const std::set<int> basis = BasisOf(lp);
    LinearProgram moved = lp;
    figure(moved, k) = at + (limit - at) / 2;
    EXPECT_EQ(BasisOf(moved), basis) << what << " halfway to " << double(limit);
    figure(moved, k) = limit + (limit - at) * 1e-3L + (limit > at ? 1e-6L : -1e-6L);
    EXPECT_NE(BasisOf(moved), basis) << what << " past " << double(limit);
}

TEST(BasisRanges, LimitsAreWhereSolutionOnesBasisChanges)
{
    const EditionTexts& texts = TextsOf(Edition::English);
    testing::IntegerPrograms programs(4409);
    int tried = 0;
    for (int k = 0; k < 3000 && tried < 60; ++k) {
        const LinearProgram lp =
            programs.Next(programs.Uniform(2, 6), programs.Uniform(2, 6), testing::IntegerKinds[0]);
        const auto records = Solved(lp);
        if (!ClearOptimum(*records))
            continue;
        ++tried;
        const std::optional<RangesReport> report = WindowRanges(texts, *records);
        ASSERT_TRUE(report);
        for (int j = 0; j < lp.n(); ++j) {
            const ColumnRanges& column = report->columns[size_t(j)];
            for (const RangeEnd& end : {column.lower, column.upper}) {
                if (end.limit)
                    ExpectLimitHolds(lp, Cost, j, column.cost, *end.limit,
                                     "program " + std::to_string(k) + " " + column.name);
            }
        }
        for (int i = 0; i < lp.m(); ++i) {
            const RowRanges& row = report->rows[size_t(i)];
            for (const RangeEnd& end : {row.lower, row.upper}) {
                if (end.limit)
                    ExpectLimitHolds(lp, Rhs, i, row.rhs, *end.limit, "program " + std::to_string(k) + " " + row.name);
            }
        }
    }
    EXPECT_EQ(tried, 60);
}

} // namespace
} // namespace pivora
