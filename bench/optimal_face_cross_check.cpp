// Not a benchmark and not run by `make bench`: the search over the optimal
// face checked against a brute force over all bases on random small programs
// with alternative optima, as many as asked.
//   optimal_face_cross_check [programs] [seed]
#include "solver/optimal_face/optimal_face.h"
#include "solver/solve.h"
#include "tests/solver/optimal_face/brute_force_face.h"
#include "tests/solver/optimal_face/face_programs.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>

using namespace pivora;
using namespace pivora::testing;

int main(int argc, char** argv)
{
    const int wanted = argc > 1 ? std::atoi(argv[1]) : 300;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    TiedPrograms programs(seed);
    auto outcome = std::make_unique<Outcome>();
    auto trace = std::make_unique<Trace>();
    int checked = 0;
    int faulty = 0;
    long vertices = 0;
    long rays = 0;
    long degenerate = 0; // programs whose face has a vertex of several bases
    long walkShort = 0;  // programs where the walk reports fewer corners than there are
    while (checked < wanted) {
        const LinearProgram lp = programs.Next();
        const TProblem P = lp.Matrix();
        Solve(Problem(P, lp.m(), lp.n()), *outcome, *trace);
        if (outcome->NSol < 1)
            continue;
        const RationalProblem d = RationalOf(lp);
        const OptimalFace face = EnumerateOptimalFace(d, outcome->certificate.solutionBasis[0]);
        if (face.vertices.size() < 2 && face.rays.empty())
            continue;
        ++checked;
        vertices += long(face.vertices.size());
        rays += long(face.rays.size());
        degenerate += face.basesExamined > long(face.vertices.size());
        std::set<FacePoint> walked;
        bool offFace = false;
        const std::set<FacePoint> listed(face.vertices.begin(), face.vertices.end());
        for (int k = 0; k < outcome->NSol; ++k) {
            const FacePoint z = *PointOfBasis(d, outcome->certificate.solutionBasis[k]);
            walked.insert(z);
            offFace = offFace || listed.count(z) == 0;
        }
        walkShort += walked.size() < face.vertices.size();
        std::vector<std::string> faults = FaceFaults(d, face);
        if (offFace)
            faults.push_back("a solution of the walk is not among the listed vertices");
        if (!faults.empty()) {
            ++faulty;
            std::printf("program %d (%d x %d):", checked, lp.m(), lp.n());
            for (const std::string& f : faults)
                std::printf(" %s;", f.c_str());
            std::printf("\n");
        }
    }
    std::printf("%d programs with alternative optima (seed %llu): %d with faults; %ld vertices, %ld rays; "
                "%ld with a vertex of several bases stood on; %ld where the walk reports fewer corners\n",
                checked, static_cast<unsigned long long>(seed), faulty, vertices, rays, degenerate, walkShort);
    return faulty == 0 ? 0 : 1;
}
