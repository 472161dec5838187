// The search over the optimal face: every optimal vertex once, its rays, and
// the limits; on small problems with known faces and on random ones against
// a brute force over all bases.
#include "solver/optimal_face/optimal_face.h"

#include "tests/solver/optimal_face/brute_force_face.h"
#include "tests/solver/optimal_face/face_programs.h"
#include "tests/solver/solver_fixtures.h"

#include <gtest/gtest.h>

#include <set>

namespace pivora::testing {
namespace {

std::unique_ptr<RunRecord> Solved(const LinearProgram& lp)
{
    return Record(lp, [](const Problem& P, Outcome& outcome, Trace& trace) { Solve(P, outcome, trace); });
}

// The face searched from the walk's solution 1.
OptimalFace FaceOf(const LinearProgram& lp, FaceLimits limits = {})
{
    const auto run = Solved(lp);
    EXPECT_GE(run->NSol, 1);
    return EnumerateOptimalFace(RationalOf(lp), run->certificate.solutionBasis[0], limits);
}

// x1..xn of each point, as fractions "p/q".
std::set<std::vector<std::string>> XOf(const std::vector<FacePoint>& points, int n)
{
    std::set<std::vector<std::string>> xs;
    for (const FacePoint& z : points) {
        std::vector<std::string> x;
        for (int j = 0; j < n; ++j)
            x.push_back(z[j].get_str());
        xs.insert(x);
    }
    return xs;
}

struct FaceCase {
    const char* name;
    LinearProgram lp;
    std::set<std::vector<std::string>> vertices; // x of each
    std::set<std::vector<std::string>> rays;     // x of each, coprime integers
};

const FaceCase FaceCases[] = {
    {"the cube's top facet: 8 vertices, the walk reports 4",
     CubeFacet(4),
     {{"0", "0", "0", "1"},
      {"1", "0", "0", "1"},
      {"0", "1", "0", "1"},
      {"0", "0", "1", "1"},
      {"1", "1", "0", "1"},
      {"1", "0", "1", "1"},
      {"0", "1", "1", "1"},
      {"1", "1", "1", "1"}},
     {}},
    {"a simplex: 4 vertices, the walk reports 3",
     {{{{1, 1, 1, 1}, Le, 1}}, {1, 1, 1, 1}},
     {{"1", "0", "0", "0"}, {"0", "1", "0", "0"}, {"0", "0", "1", "0"}, {"0", "0", "0", "1"}},
     {}},
    {"a degenerate vertex the walk records twice",
     {{{{1, 1, 1}, Le, 1}, {{0, 1, 2}, Le, 1}}, {1, 1, 1}},
     {{"1", "0", "0"}, {"0", "1", "0"}, {"1/2", "0", "1/2"}},
     {}},
    {"a unique optimum", {{{{1, 0}, Le, 4}, {{0, 2}, Le, 12}, {{3, 2}, Le, 18}}, {3, 5}}, {{"2", "6"}}, {}},
    {"an unbounded edge", {{{{1, -1}, Le, 1}}, {1, -1}}, {{"1", "0"}}, {{"1", "1"}}},
    {"an unbounded edge whose direction has fractions", {{{{2, -1}, Le, 2}}, {2, -1}}, {{"1", "0"}}, {{"1", "2"}}},
    {"a minimum along a segment", {{{{1, 1}, Ge, 2}}, {1, 1}, Min}, {{"2", "0"}, {"0", "2"}}, {}},
    {"an equality", {{{{1, 1}, Eq, 1}}, {1, 1}}, {{"1", "0"}, {"0", "1"}}, {}},
    {"an equality that repeats another", {{{{1, 1}, Eq, 1}, {{2, 2}, Eq, 2}}, {1, 1}}, {{"1", "0"}, {"0", "1"}}, {}},
    {"an equality that fixes a free column",
     {{{{1, 1, 0}, Le, 2}, {{0, 1, -1}, Eq, 0}}, {1, 1, 0}},
     {{"2", "0", "0"}, {"0", "2", "2"}},
     {}},
    // A square pyramid, every point optimal: its apex and its base's corners
    // each lie on more facets than the dimension, so have many bases.
    {"a pyramid whose five vertices are all degenerate",
     {{{{-2, 0, 1}, Le, 0}, {{0, -2, 1}, Le, 0}, {{2, 0, 1}, Le, 2}, {{0, 2, 1}, Le, 2}}, {0, 0, 0}},
     {{"0", "0", "0"}, {"1", "0", "0"}, {"0", "1", "0"}, {"1", "1", "0"}, {"1/2", "1/2", "1"}},
     {}},
    {"a flat objective on an unbounded quadrant", {{{{1, -1}, Le, 0}}, {0, 0}}, {{"0", "0"}}, {{"0", "1"}, {"1", "1"}}},
};

TEST(OptimalFace, ListsEveryVertexOnceAndEveryRay)
{
    for (const FaceCase& c : FaceCases) {
        SCOPED_TRACE(c.name);
        const auto run = Solved(c.lp);
        const RationalProblem d = RationalOf(c.lp);
        const OptimalFace face = EnumerateOptimalFace(d, run->certificate.solutionBasis[0]);
        EXPECT_TRUE(face.complete());
        EXPECT_EQ(face.vertices.size(), c.vertices.size());
        EXPECT_EQ(XOf(face.vertices, d.n), c.vertices);
        EXPECT_EQ(XOf(face.rays, d.n), c.rays);
        EXPECT_EQ(face.vertices.front(), PointOfBasis(d, run->certificate.solutionBasis[0]))
            << "the list begins at solution 1";
        for (const std::string& fault : FaceFaults(d, face))
            ADD_FAILURE() << fault;
    }
}

// x1 = x2 = x3 = x4 from 0 to 1, six rows through the origin: columns with
// a reduced cost of 0 that are 0 all over the face are held there, so the
// search stands on one basis at each end rather than on the origin's many.
TEST(OptimalFace, StandsOnOneBasisPerVertexWhereRowsMeetThatHoldNothing)
{
    const LinearProgram segment{{{{1, -1, 0, 0}, Le, 0},
                                 {{0, 1, -1, 0}, Le, 0},
                                 {{0, 0, 1, -1}, Le, 0},
                                 {{-1, 0, 0, 1}, Le, 0},
                                 {{1, 1, 1, 1}, Le, 4},
                                 {{1, -1, 1, -1}, Le, 0}},
                                {0, 0, 0, 0}};
    const OptimalFace face = FaceOf(segment);
    EXPECT_TRUE(face.complete());
    EXPECT_EQ(XOf(face.vertices, 4), (std::set<std::vector<std::string>>{{"0", "0", "0", "0"}, {"1", "1", "1", "1"}}));
    EXPECT_EQ(face.basesExamined, 2);
}

TEST(OptimalFace, CubeFacetsHaveTwoToTheNMinusOneVertices)
{
    for (int n = 4; n <= 8; ++n) {
        const OptimalFace face = FaceOf(CubeFacet(n));
        EXPECT_TRUE(face.complete()) << n;
        EXPECT_EQ(face.vertices.size(), size_t(1) << (n - 1)) << n;
        EXPECT_EQ(face.objective, 1);
    }
}

TEST(OptimalFace, StopsAtEitherLimitAndSaysSo)
{
    const OptimalFace capped = FaceOf(CubeFacet(6), {5, std::chrono::milliseconds(2000)});
    EXPECT_EQ(capped.end, FaceEnd::VertexLimit);
    EXPECT_EQ(capped.vertices.size(), 5u);

    const OptimalFace full = FaceOf(CubeFacet(6), {32, std::chrono::milliseconds(2000)});
    EXPECT_EQ(full.end, FaceEnd::Complete) << "as many vertices as the limit is no stop";
    EXPECT_EQ(full.vertices.size(), 32u);

    const OptimalFace late = FaceOf(CubeFacet(6), {1000, std::chrono::milliseconds(0)});
    EXPECT_EQ(late.end, FaceEnd::TimeLimit);
    EXPECT_FALSE(late.complete());
    EXPECT_LT(late.vertices.size(), 32u);
}

// A start that is not a feasible and optimal basis of the problem is
// replaced by one solved for exactly; an equality's slack in it, though 0,
// does not let the equality go. Without an optimum nothing is listed.
struct StartCase {
    const char* name;
    LinearProgram lp;
    std::vector<int> rowLabels;
    std::set<std::vector<std::string>> vertices; // x of each
};

const StartCase StartCases[] = {
    {"the slack basis, not optimal",
     CubeFacet(3),
     {-1, -2, -3},
     {{"0", "0", "1"}, {"1", "0", "1"}, {"0", "1", "1"}, {"1", "1", "1"}}},
    {"the slack basis, optimal but not feasible", {{{{1, 1}, Ge, 1}}, {1, 1}, Min}, {-1}, {{"1", "0"}, {"0", "1"}}},
    {"a basis with an equality's slack at 0",
     {{{{1, 1}, Le, 2}, {{1, -1}, Eq, 0}}, {0, 0}},
     {-1, 0},
     {{"0", "0"}, {"1", "1"}}},
    {"no feasible point", {{{{1}, Ge, 2}, {{1}, Le, 1}}, {1}}, {-1, -2}, {}},
    {"an unbounded objective", {{{{1, -1}, Le, 1}}, {1, 0}}, {-1}, {}},
};

TEST(OptimalFace, StartsFromAFeasibleOptimalBasisOrListsNothing)
{
    for (const StartCase& c : StartCases) {
        SCOPED_TRACE(c.name);
        BasisLabels start{};
        for (int i = 0; i < c.lp.m(); ++i)
            start.rowLabel[i] = c.rowLabels[i];
        const OptimalFace face = EnumerateOptimalFace(RationalOf(c.lp), start);
        EXPECT_EQ(face.end, c.vertices.empty() ? FaceEnd::NoOptimum : FaceEnd::Complete);
        EXPECT_EQ(XOf(face.vertices, c.lp.n()), c.vertices);
    }
}

// Random small programs with alternative optima against the brute force;
// each solution of the walk is one of the listed vertices.
TEST(OptimalFace, AgreesWithTheBruteForceOnRandomTiedPrograms)
{
    TiedPrograms programs(30);
    int checked = 0;
    while (checked < 120) {
        const LinearProgram lp = programs.Next();
        const auto run = Solved(lp);
        if (run->NSol < 1)
            continue;
        const RationalProblem d = RationalOf(lp);
        const OptimalFace face = EnumerateOptimalFace(d, run->certificate.solutionBasis[0]);
        if (face.vertices.size() < 2 && face.rays.empty())
            continue;
        ++checked;
        SCOPED_TRACE("program " + std::to_string(checked));
        for (const std::string& fault : FaceFaults(d, face))
            ADD_FAILURE() << fault;
        const std::set<FacePoint> listed(face.vertices.begin(), face.vertices.end());
        for (int k = 0; k < run->NSol; ++k)
            EXPECT_EQ(listed.count(*PointOfBasis(d, run->certificate.solutionBasis[k])), 1u) << "solution " << k + 1;
    }
}

} // namespace
} // namespace pivora::testing
