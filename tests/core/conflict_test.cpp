// The smallest conflicting set: on textbook problems as found by hand, and
// on random infeasible problems proven irreducible by an independent exact
// solver, the set infeasible and each member's removal feasible.
#include "core/conflict_report.h"
#include "core/conflict_set.h"
#include "core/exact_problem.h"
#include "solver/rational/rational_simplex.h"
#include "tests/core/typed_problem.h"
#include "tests/solver/random_programs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace pivora {
namespace {

using testing::SolveProgram;
using testing::SolveTyped;
using testing::TypedRow;

struct Member {
    ConflictKind kind;
    int index;
    int multiplier;

    bool operator==(const Member&) const = default;
};

void PrintTo(const Member& m, std::ostream* os)
{
    *os << (m.kind == ConflictKind::Row ? "row " : "bound ") << m.index << " x " << m.multiplier;
}

std::vector<Member> MembersOf(const ConflictSet& set)
{
    std::vector<Member> members;
    for (const ConflictMember& m : set.members)
        members.push_back({m.kind, m.index, int(m.multiplier.get_num().get_si())});
    return members;
}

struct TextbookCase {
    const char* name;
    std::vector<TypedRow> rows;
    std::vector<std::string> c;
    std::vector<Member> members;
    int sum;
};

constexpr ConflictKind Row = ConflictKind::Row;
constexpr ConflictKind Bound = ConflictKind::Bound;

// By hand. Two rows: -(x1 - x2 >= 1) - (-x1 + x2 >= 1) gives 0 <= -2. Three
// members: x1 <= 2 - x2 <= 2 < 3 needs x2 >= 0 (x2 >= 1 would do as well,
// but one of them is enough). The cycling example of phase 1 has more than
// one such set; the search finds 4 (row 1) - 7 (row 2) + 2 (row 4), which
// gives 23 x1 + 9 x3 <= -50 and so needs x1, x3 >= 0. Without any one of
// the five the rest is met: without row 1 by x2 = -1, x4 = 5; without row 2
// by x2 = 3; without row 4 by x2 = 8; without x1 >= 0 by (-4, 3, 0, 5);
// without x3 >= 0 by (0, 3, -10, 5). (Rows 2 and 4 with x1, x2, x3 >= 0 are
// another: 4 x1 + 3 x2 + x3 <= -1.)
const TextbookCase TextbookCases[] = {
    {"two rows", {{{"1", "-1"}, ">=", "1"}, {{"-1", "1"}, ">=", "1"}}, {"1", "1"}, {{Row, 0, -1}, {Row, 1, -1}}, -2},
    {"a bound among them",
     {{{"1", "1"}, "<=", "2"}, {{"1", "-1"}, "<=", "5"}, {{"1", "0"}, ">=", "3"}, {{"0", "1"}, ">=", "1"}},
     {"1", "1"},
     {{Row, 0, 1}, {Row, 2, -1}, {Bound, 1, -1}},
     -1},
    {"cycling example",
     {{{"5", "1", "3", "5"}, "<=", "8"},
      {{"1", "2", "1", "4"}, ">=", "16"},
      {{"5", "4", "2", "4"}, ">=", "2"},
      {{"5", "5", "2", "4"}, "=", "15"}},
     {"1", "1", "-1", "0"},
     {{Row, 0, 4}, {Row, 1, -7}, {Row, 3, 2}, {Bound, 0, -23}, {Bound, 2, -9}},
     -50},
};

TEST(ConflictSet, TextbookProblemsGiveTheSetsFoundByHand)
{
    for (const TextbookCase& c : TextbookCases) {
        const auto records = SolveTyped(c.rows, c.c, true);
        ASSERT_EQ(records->NSol, 0) << c.name;
        const std::optional<ConflictSet> set = WindowConflict(*records);
        ASSERT_TRUE(set) << c.name;
        EXPECT_EQ(set->status, ConflictStatus::Irreducible) << c.name;
        EXPECT_EQ(MembersOf(*set), c.members) << c.name;
        EXPECT_EQ(set->sum, c.sum) << c.name;
        EXPECT_TRUE(ProvesConflict(ExactProblemOf(*records), *set)) << c.name;
        // From the set-up instead of the run's basis, the same set.
        EXPECT_EQ(MembersOf(SmallestConflict(ExactProblemOf(*records))), c.members) << c.name;
    }
}

// The members' system: their rows, and each variable whose bound is not
// among them split into two parts, so that it may take any sign.
RationalProblem SystemOfMembers(const RationalProblem& d, const std::vector<bool>& rows,
                                const std::vector<bool>& bounds)
{
    RationalProblem s;
    std::vector<std::pair<int, int>> columns;
    for (int j = 0; j < d.n; ++j) {
        columns.push_back({j, 1});
        if (!bounds[size_t(j)])
            columns.push_back({j, -1});
    }
    s.n = int(columns.size());
    for (int i = 0; i < d.m; ++i) {
        if (!rows[size_t(i)])
            continue;
        Vector row;
        for (const auto& [j, sign] : columns)
            row.push_back(sign * d.a[size_t(i)][size_t(j)]);
        s.a.push_back(row);
        s.b.push_back(d.b[size_t(i)]);
        s.relation.push_back(d.relation[size_t(i)]);
        ++s.m;
    }
    s.c.assign(size_t(s.n), 0);
    return s;
}

bool Feasible(const RationalProblem& s)
{
    return s.m == 0 || SolveRationally(SystemOf(s)).verdict != ExactStatus::Infeasible;
}

// Irreducible: the members cannot hold together, and without any one of
// them the rest can, by the exact simplex of the command line (Bland's
// rule, artificial columns), which shares nothing with the search.
::testing::AssertionResult IsIrreducible(const RationalProblem& d, const ConflictSet& set)
{
    std::vector<bool> rows(size_t(d.m), false);
    std::vector<bool> bounds(size_t(d.n), false);
    for (const ConflictMember& m : set.members)
        (m.kind == Row ? rows : bounds)[size_t(m.index)] = true;
    if (Feasible(SystemOfMembers(d, rows, bounds)))
        return ::testing::AssertionFailure() << "the members can hold together";
    for (const ConflictMember& m : set.members) {
        std::vector<bool>& of = m.kind == Row ? rows : bounds;
        of[size_t(m.index)] = false;
        if (!Feasible(SystemOfMembers(d, rows, bounds)))
            return ::testing::AssertionFailure() << (m.kind == Row ? "row " : "bound ") << m.index << " is not needed";
        of[size_t(m.index)] = true;
    }
    return ::testing::AssertionSuccess();
}

// 200 random infeasible problems of integers and of binary-scaled numbers,
// 1 to 12 rows and columns, every relation, from the run's final basis.
TEST(ConflictSet, RandomInfeasibleProblemsGiveIrreducibleSets)
{
    testing::IntegerPrograms integers(29);
    testing::SpreadPrograms spread(31);
    std::mt19937 random(37);
    int checked = 0;
    for (int trial = 0; checked < 200; ++trial) {
        ASSERT_LT(trial, 5000) << "too few infeasible problems drawn";
        const int m = 1 + int(random() % 12);
        const int n = 1 + int(random() % 12);
        const auto records = trial % 3 == 2 ? SolveProgram(spread.Next(m, n, testing::SpreadKinds[4]))
                                            : SolveProgram(integers.Next(m, n, testing::IntegerKinds[trial % 2]));
        if (records->NSol != 0)
            continue;
        const std::optional<ConflictSet> set = WindowConflict(*records);
        ASSERT_TRUE(set);
        const RationalProblem d = ExactProblemOf(*records);
        ASSERT_EQ(set->status, ConflictStatus::Irreducible) << "trial " << trial;
        EXPECT_TRUE(ProvesConflict(d, *set)) << "trial " << trial;
        EXPECT_TRUE(IsIrreducible(d, *set)) << "trial " << trial;
        ++checked;
    }
}

// A bound held is no member but may be used; a feasible problem has no
// conflict; a search with no time left proves nothing.
TEST(ConflictSet, HeldBoundsFeasibleProblemsAndTheDeadline)
{
    RationalProblem d;
    d.m = 1;
    d.n = 2;
    d.a = {{1, 1}};
    d.b = {-1};
    d.relation = {-1};
    d.c = {0, 0};
    const ConflictSet both = SmallestConflict(d);
    EXPECT_EQ(MembersOf(both), (std::vector<Member>{{Row, 0, 1}, {Bound, 0, -1}, {Bound, 1, -1}}));
    ConflictSearch held;
    held.heldBounds = {true, false};
    const ConflictSet one = SmallestConflict(d, held);
    EXPECT_EQ(MembersOf(one), (std::vector<Member>{{Row, 0, 1}, {Bound, 1, -1}}));
    EXPECT_TRUE(ProvesConflict(d, one, held.heldBounds));
    EXPECT_FALSE(ProvesConflict(d, one));

    d.b = {1};
    EXPECT_EQ(SmallestConflict(d).status, ConflictStatus::Feasible);
    d.b = {-1};
    ConflictSearch none;
    none.deadline = std::chrono::seconds(-1);
    EXPECT_EQ(SmallestConflict(d, none).status, ConflictStatus::NotFound);
}

} // namespace
} // namespace pivora
