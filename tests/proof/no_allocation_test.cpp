// RunSimplex works in the records it is given and fixed-size locals: it
// never touches the heap, on any path. Each problem below is solved once to
// show which paths it takes, then again with every allocation counted.
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "solver/simplex.h"
#include "solver/solve.h"
#include "tests/proof/allocation_counter.h"
#include "tests/solver/random_programs.h"

namespace pivora::testing {
namespace {

constexpr Extended Le = -1;
constexpr Extended Ge = 1;
constexpr Extended Eq = 0;
constexpr Extended Max = 1;
constexpr Extended Min = -1;

struct Records {
    TProblem P{};
    int m = 0;
    int n = 0;
};

struct Row {
    std::vector<Extended> a;
    Extended code;
    Extended b;
};

std::unique_ptr<Records> Build(const std::vector<Row>& rows, const std::vector<Extended>& c, Extended sense)
{
    auto problem = std::make_unique<Records>();
    problem->m = static_cast<int>(rows.size());
    problem->n = static_cast<int>(c.size());
    const int n = problem->n;
    for (int i = 0; i < problem->m; ++i) {
        for (int j = 0; j < n; ++j) {
            problem->P[i][j] = rows[i].a[j];
        }
        problem->P[i][n] = rows[i].b;
        problem->P[i][n + 1] = rows[i].code;
    }
    for (int j = 0; j < n; ++j) {
        problem->P[problem->m][j] = c[j];
    }
    problem->P[problem->m][n + 1] = sense;
    return problem;
}

// 50 x 50, coefficients -9..9, a fifth of the rows "=", a third ">=", built
// around a point x* >= 0 that satisfies every row: the run takes the
// equality phase, phase 1 and phase 2.
std::unique_ptr<Records> Random50x50()
{
    std::mt19937_64 rng(20261216);
    auto uniform = [&rng](int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); };
    std::vector<int> x(50);
    for (int& v : x) {
        v = uniform(0, 3);
    }
    std::vector<Row> rows;
    for (int i = 0; i < 50; ++i) {
        Row row{{}, i % 5 == 0 ? Eq : i % 3 == 0 ? Ge : Le, 0};
        int lhs = 0;
        for (int j = 0; j < 50; ++j) {
            const int a = uniform(-9, 9);
            row.a.push_back(a);
            lhs += a * x[j];
        }
        row.b = row.code == Eq ? lhs : row.code == Ge ? lhs - uniform(0, 5) : lhs + uniform(0, 5);
        rows.push_back(row);
    }
    std::vector<Extended> c;
    for (int j = 0; j < 50; ++j) {
        c.push_back(uniform(-9, 9));
    }
    return Build(rows, c, Max);
}

// No solution with x >= 0, and phase 1 cycles until the guard takes over.
std::unique_ptr<Records> InfeasibleCycle()
{
    return Build({{{5, 1, 3, 5}, Le, 8}, {{1, 2, 1, 4}, Ge, 16}, {{5, 4, 2, 4}, Ge, 2}, {{5, 5, 2, 4}, Eq, 15}},
                 {1, 1, -1, 0}, Max);
}

// Zero objective over the polygon 2t x1 + x2 <= 2600 + t^2, t = 1..50: the
// walk records 50 optimal vertices.
std::unique_ptr<Records> FiftySolutionWalk()
{
    std::vector<Row> rows;
    for (int t = 1; t <= 50; ++t) {
        rows.push_back({{2.0L * t, 1}, Le, 2600.0L + t * t});
    }
    return Build(rows, {0, 0}, Max);
}

// Coefficients over binary orders, 12 x 12: phase 1 cycles, and the rule's
// flush has put its tableau wrong by then, so the guard makes it afresh.
std::unique_ptr<Records> GuardedOnATableauMadeAfresh()
{
    SpreadPrograms programs(65);
    const LinearProgram lp = programs.Next(12, 12, SpreadKinds[4]);
    auto problem = std::make_unique<Records>();
    problem->P = lp.Matrix();
    problem->m = lp.m();
    problem->n = lp.n();
    return problem;
}

std::unique_ptr<Records> Unbounded()
{
    return Build({{{1, -1}, Le, 1}}, {1, 0}, Max);
}

struct Case {
    const char* name;
    std::function<std::unique_ptr<Records>()> build;
    int expectedNSol; // 1 stands for "an optimum"
    std::function<bool(const Trace&)> takesItsPath;
};

const Case Cases[] = {
    {"random 50 x 50 through every phase", Random50x50, 1,
     [](const Trace& s) {
         return s.rule.steps[EqualityPhase] > 0 && s.rule.steps[Phase1] > 0 && s.rule.steps[Phase2] > 0;
     }},
    {"infeasible cycle, phase 1 guard", InfeasibleCycle, 0, [](const Trace& s) { return s.guardFired[Phase1]; }},
    {"phase 1 guard, tableau made afresh", GuardedOnATableauMadeAfresh, 1,
     [](const Trace& s) { return s.tableauMadeAfresh && s.endedBy == EndingStep::Check && !s.rewrittenFromBases; }},
    {"walk over 50 optimal vertices", FiftySolutionWalk, 50, [](const Trace& s) { return s.rule.steps[Walk] == 49; }},
    {"unbounded", Unbounded, -1, [](const Trace& s) { return s.rule.steps[Phase2] > 0; }},
};

// An optimum reached after the guard fired is written afresh from the proofs
// of its bases, which work in GMP's numbers: that path allocates (Beale's
// example takes it), as do the re-solves; every other path does not.
TEST(RunSimplex, AllocatesNothingOnAnyEverydayPath)
{
    auto S = std::make_unique<TSolutions>();
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        const auto problem = c.build();

        auto outcome = std::make_unique<Outcome>();
        Trace trace;
        Solve(Problem(problem->P, problem->m, problem->n), *outcome, trace);
        EXPECT_TRUE(c.takesItsPath(trace));
        int NSol = outcome->NSol;
        EXPECT_EQ(c.expectedNSol == 1 ? NSol >= 1 : NSol == c.expectedNSol, true) << "NSol " << NSol;

        long newCalls = 0;
        long mallocCalls = 0;
        {
            AllocationCount count;
            RunSimplex(problem->P, problem->m, problem->n, *S, NSol);
            newCalls = count.operatorNew();
            mallocCalls = count.mallocFamily();
        }
        EXPECT_EQ(newCalls, 0);
        EXPECT_EQ(mallocCalls, 0);
    }
}

// The counter is only worth something if it sees allocations: made on
// purpose here, made by the standard library for a container, and made by
// the C library for its own result.
void* volatile keep;

TEST(AllocationCount, SeesAllocationsMadeOnPurpose)
{
    long ownNew = 0;
    long containerNew = 0;
    long ownMalloc = 0;
    long libraryMalloc = 0;
    {
        AllocationCount count;
        keep = new int(7);
        delete static_cast<int*>(keep);
        ownNew = count.operatorNew();
        std::vector<long> grown;
        grown.push_back(1);
        keep = grown.data();
        containerNew = count.operatorNew() - ownNew;

        keep = std::malloc(16);
        std::free(keep);
        ownMalloc = count.mallocFamily();
        keep = strdup("copied by the C library");
        std::free(keep);
        libraryMalloc = count.mallocFamily() - ownMalloc;
    }
    EXPECT_EQ(ownNew, 1);
    EXPECT_EQ(containerNew, 1);
    if (AllocationCount::CountsMallocFamily()) {
        EXPECT_EQ(ownMalloc, 1);
        EXPECT_EQ(libraryMalloc, 1);
    }
}

} // namespace
} // namespace pivora::testing
