// The tableau of a basis made afresh from the problem, and the test of
// whether a tableau's values still meet the problem.
#include <cmath>
#include <limits>
#include <memory>

#include "solver/exchange/pivot.h"
#include "solver/save_solution.h"
#include "solver/set_up.h"
#include "solver/tableau_of_basis.h"
#include "tests/solver/solver_fixtures.h"

namespace pivora::testing {
namespace {

// A problem's matrix and the tableau of a basis made for it.
struct Made {
    TProblem P;
    int m;
    int n;
    Tableau t;
    int equalityOfColumn[MaxVariables];
    bool reached;

    Problem problem() const { return {P, m, n}; }
};

std::unique_ptr<Made> MakeAt(const LinearProgram& lp, const BasisLabels& basis)
{
    auto made = std::make_unique<Made>();
    made->P = lp.Matrix();
    made->m = lp.m();
    made->n = lp.n();
    made->reached = MoveToBasis(made->problem(), basis, Pivot, made->t, made->equalityOfColumn);
    return made;
}

// The labels of rows 0..m-1 and columns 0..n-1.
BasisLabels Basis(std::vector<int> rows, std::vector<int> columns)
{
    BasisLabels basis{};
    std::copy(rows.begin(), rows.end(), basis.rowLabel);
    std::copy(columns.begin(), columns.end(), basis.columnLabel);
    return basis;
}

std::vector<Extended> Solution(const Made& made)
{
    auto S = std::make_unique<TSolutions>();
    SaveSolution(made.t, made.problem().Sigma(), *S, 1);
    std::vector<Extended> values;
    for (int q = 0; q <= made.n + made.m; ++q) {
        values.push_back((*S)[q][0]);
    }
    return values;
}

TEST(MoveToBasis, ReachesTheOptimumOfTheProductionProblem)
{
    // Maximise 3x1 + 5x2 subject to x1 <= 4, 2x2 <= 12, 3x1 + 2x2 <= 18: the
    // optimum has y1, x2 and x1 basic, y2 and y3 not.
    const LinearProgram lp{{{{1, 0}, Le, 4}, {{0, 2}, Le, 12}, {{3, 2}, Le, 18}}, {3, 5}, Max};
    const auto made = MakeAt(lp, Basis({-1, 2, 1}, {-3, -2}));
    ASSERT_TRUE(made->reached);
    EXPECT_TRUE(SameValues(Solution(*made), {36, 2, 6, 2, -1.5L, -1}));
}

TEST(MoveToBasis, KeepsARedundantEqualityAsAnOrdinaryRow)
{
    // x1 + x2 = 2 and 2x1 + 2x2 = 4: the run takes x1 in for the first
    // equality's slack, finds the second redundant, and keeps its slack y2
    // basic at 0; its first equality's slack sits in a column labelled 0.
    const LinearProgram lp{{{{1, 1}, Eq, 2}, {{2, 2}, Eq, 4}}, {1, 2}, Max};
    const auto made = MakeAt(lp, Basis({1, -2}, {0, 2}));
    ASSERT_TRUE(made->reached);
    EXPECT_EQ(made->t.RowLabel(1), -2);
    EXPECT_EQ(made->t.T[1][2], 0);
    const int column = NonBasicColumn(made->t, made->equalityOfColumn, -1);
    ASSERT_GE(column, 0);
    EXPECT_EQ(made->t.ColumnLabel(column), 0);
}

TEST(MoveToBasis, CannotReachASingularBasis)
{
    // The columns of x1 and x2 are parallel: no basis holds both.
    const LinearProgram lp{{{{1, 1}, Le, 1}, {{2, 2}, Le, 2}}, {1, 1}, Max};
    EXPECT_FALSE(MakeAt(lp, Basis({1, 2}, {-1, -2}))->reached);
}

TEST(BasicValuesMeetProblem, TellsARoundedTableauFromOneThatWentWrong)
{
    const LinearProgram lp{{{{1, 0}, Le, 4}, {{0, 2}, Le, 12}, {{3, 2}, Le, 18}}, {3, 5}, Max};
    const auto made = MakeAt(lp, Basis({-1, 2, 1}, {-3, -2}));
    const Problem P = made->problem();
    EXPECT_TRUE(BasicValuesMeetProblem(P, made->t, 1e-12L));
    // x2 = 6 off by 1e-10 of itself.
    Tableau off = made->t;
    off.T[BasicRow(off, 2)][off.n] *= 1 + 1e-10L;
    EXPECT_FALSE(BasicValuesMeetProblem(P, off, 1e-12L));
    EXPECT_TRUE(BasicValuesMeetProblem(P, off, 1e-9L));
    off.T[BasicRow(off, 2)][off.n] = std::numeric_limits<Extended>::quiet_NaN();
    EXPECT_FALSE(BasicValuesMeetProblem(P, off, 1e-9L));
}

} // namespace
} // namespace pivora::testing
