// Time of the search over the optimal face: the top facet of the cube for
// n = 4..10 (2^(n-1) vertices) and larger ones past the limits, and random degenerate 50 x 50 programs with
// tied optima, each to its end or its limits (1,000 vertices, 2 s). Thread
// CPU time and wall time per search; the 80-bit Solve that gives the start
// is not counted.
#include "solver/optimal_face/optimal_face.h"
#include "solver/solve.h"
#include "tests/solver/optimal_face/brute_force_face.h"
#include "tests/solver/optimal_face/face_programs.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <random>

using namespace pivora;
using namespace pivora::testing;

namespace {

double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

const char* EndName(FaceEnd end)
{
    switch (end) {
    case FaceEnd::Complete:
        return "complete";
    case FaceEnd::VertexLimit:
        return "vertex limit";
    case FaceEnd::TimeLimit:
        return "time limit";
    case FaceEnd::NoOptimum:
        return "no optimum";
    }
    return "";
}

struct Timed {
    OptimalFace face;
    double cpu;
    double wall;
    int NSol;
};

Timed Search(const LinearProgram& lp, FaceLimits limits = {})
{
    auto outcome = std::make_unique<Outcome>();
    auto trace = std::make_unique<Trace>();
    const TProblem P = lp.Matrix();
    Solve(Problem(P, lp.m(), lp.n()), *outcome, *trace);
    const RationalProblem d = RationalOf(lp);
    const double cpu = ThreadSeconds();
    const auto wall = std::chrono::steady_clock::now();
    Timed t{EnumerateOptimalFace(d, outcome->certificate.solutionBasis[0], limits), 0, 0, outcome->NSol};
    t.cpu = ThreadSeconds() - cpu;
    t.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    return t;
}

// 50 "<=" rows of small non-negative integers, a third of them through the
// origin and the rest with right-hand sides 1..3, so that many rows meet at
// each vertex; the objective a copy of one row (its facet ties), or of one
// row with some entries dropped, or 0 (every feasible point optimal).
enum class Objective { Row, RowWithDrops, Flat };

LinearProgram Degenerate(std::mt19937_64& rng, int size, Objective objective)
{
    auto uniform = [&](int lo, int hi) { return lo + int(rng() % std::uint64_t(hi - lo + 1)); };
    LinearProgram lp;
    for (int i = 0; i < size; ++i) {
        Constraint row{std::vector<Extended>(size, 0), Le, Extended(uniform(0, 2) == 0 ? 0 : uniform(1, 3))};
        for (int j = 0; j < size; ++j)
            row.a[j] = uniform(0, 9) < 2 ? uniform(1, 3) : 0;
        row.a[i] = std::max<Extended>(row.a[i], 1); // every column bounded
        lp.rows.push_back(row);
    }
    const Constraint& copied = lp.rows[uniform(0, size - 1)];
    for (int j = 0; j < size; ++j)
        lp.c.push_back(objective == Objective::Flat || (objective == Objective::RowWithDrops && uniform(0, 1) == 0)
                           ? 0
                           : copied.a[j]);
    return lp;
}

} // namespace

int main()
{
    std::printf("The cube's top facet, max x_n s.t. x_j <= 1:\n");
    for (int n = 4; n <= 10; ++n) {
        const Timed t = Search(CubeFacet(n));
        std::printf("  n = %2d: %4zu vertices (%s), %4ld bases, report NSol %d, %.4f s CPU, %.4f s wall\n", n,
                    t.face.vertices.size(), EndName(t.face.end), t.face.basesExamined, t.NSol, t.cpu, t.wall);
    }
    // Past the vertex limit: the facet of the 50-cube, and the facet of the
    // 25-cube with a row x_j + x_(j+1) <= 2 for each j, met at every vertex
    // where both are 1 (degenerate vertices by the thousand).
    LinearProgram degenerateCube = CubeFacet(25);
    for (int j = 0; j + 1 < 25; ++j) {
        Constraint row{std::vector<Extended>(25, 0), Le, 2};
        row.a[j] = row.a[j + 1] = 1;
        degenerateCube.rows.push_back(row);
    }
    const std::pair<LinearProgram, const char*> large[] = {{CubeFacet(20), "the 20-cube's facet"},
                                                           {CubeFacet(50), "the 50-cube's facet"},
                                                           {degenerateCube, "the 25-cube's facet with 24 rows more"}};
    for (const auto& [lp, name] : large) {
        const Timed t = Search(lp);
        std::printf("  %s: %zu vertices (%s), %ld bases, %.3f s CPU, %.3f s wall\n", name, t.face.vertices.size(),
                    EndName(t.face.end), t.face.basesExamined, t.cpu, t.wall);
    }
    // With the vertex limit out of reach the deadline stops the search.
    const Timed late = Search(CubeFacet(50), {1 << 30, std::chrono::milliseconds(2000)});
    std::printf("  the 50-cube's facet, no vertex limit: %zu vertices (%s), %ld bases, %.3f s CPU, %.3f s wall\n",
                late.face.vertices.size(), EndName(late.face.end), late.face.basesExamined, late.cpu, late.wall);
    std::mt19937_64 rng(50);
    const std::pair<Objective, const char*> objectives[] = {
        {Objective::Row, "a row"}, {Objective::RowWithDrops, "a row with entries dropped"}, {Objective::Flat, "0"}};
    for (const auto& [objective, name] : objectives) {
        std::printf("Random degenerate 50 x 50, objective %s:\n", name);
        std::vector<double> times;
        for (int k = 0; k < 20; ++k) {
            const Timed t = Search(Degenerate(rng, 50, objective));
            times.push_back(t.wall);
            std::printf("  %2d: NSol %2d, %4zu vertices, %3zu rays (%s), %6ld bases, %.3f s CPU, %.3f s wall\n", k + 1,
                        t.NSol, t.face.vertices.size(), t.face.rays.size(), EndName(t.face.end), t.face.basesExamined,
                        t.cpu, t.wall);
        }
        std::sort(times.begin(), times.end());
        std::printf("  wall: median %.3f s, longest %.3f s\n", times[times.size() / 2], times.back());
    }
}
