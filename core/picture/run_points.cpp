#include "core/picture/run_points.h"

#include "core/exchange_steps.h"
#include "core/result_report.h"

namespace pivora {
namespace {

// Every non-basic variable is 0; a basic one has its row's constant.
PlanePoint BasicSolution(const Tableau& t)
{
    PlanePoint p;
    for (int i = 0; i < t.m; ++i) {
        const int label = int(t.RowLabel(i));
        if (label == 1)
            p.x1 = t.T[i][t.n];
        else if (label == 2)
            p.x2 = t.T[i][t.n];
    }
    return p;
}

// A basic variable below 0, or an equality whose slack is still basic and
// not 0.
bool KeepsEveryConstraint(const Tableau& t)
{
    for (int i = 0; i < t.m; ++i) {
        const Extended value = t.T[i][t.n];
        if (value < 0 || (t.RowLabel(i) == 0 && value != 0))
            return false;
    }
    return true;
}

} // namespace

std::vector<StepPoint> StepPoints(const Problem& P, const SolveRun& run)
{
    std::vector<StepPoint> points;
    ReplaySteps(P, run, ShownSteps(run.trace), [&points](const Tableau& t, int done) {
        points.push_back({BasicSolution(t), done, KeepsEveryConstraint(t)});
    });
    return points;
}

std::vector<PlanePoint> OptimalPoints(const SolveRecords& records)
{
    std::vector<PlanePoint> points;
    for (int k = 0; k < records.NSol; ++k)
        points.push_back({CleanEntry(records.S[1][k]).value, CleanEntry(records.S[2][k]).value});
    return points;
}

} // namespace pivora
