// RunSimplex with a record of how it went, for tests and benchmarks: the
// exchange steps of each phase, the first of them in order, and whether the
// cycling guard took over.
#pragma once

#include "solver/cycling_guard.h"
#include "solver/records.h"

namespace pivora {

enum RunPhase { EqualityPhase, Phase1, Phase2, Walk, RunPhaseCount };

struct Exchange {
    RunPhase phase;
    int row;
    int column;

    bool operator==(const Exchange&) const = default;
};

struct RunStatistics {
    static constexpr int TraceLength = 64;

    int exchangeSteps[RunPhaseCount] = {};
    // Only phases 1 and 2 are guarded: the equality phase takes at most m
    // steps and the walk at most 49.
    bool guardFired[RunPhaseCount] = {};
    // The first TraceLength exchange steps of the run, in order.
    Exchange trace[TraceLength] = {};
    int traced = 0;
    // The outcome of the rules failed its check against the problem, so the
    // run was solved again (whose exchange steps are not counted above) ...
    bool checkFired = false;
    // ... and the re-solve's outcome replaced the rules': always for an
    // optimum, for no solution or unbounded only when the verdict differs.
    bool outcomeReplaced = false;
    // What the rules reported before the check: their NSol and, for an
    // optimum, their S[0][1].
    int rulesNSol = 0;
    Extended rulesOptimum = 0;
    // Only after a re-solve: the stable method's outcome passed the same
    // check; if not, the exact method's did.
    bool stableOutcomeHolds = false;
    bool exactOutcomeHolds = false;

    void RecordExchange(RunPhase phase, int row, int column)
    {
        ++exchangeSteps[phase];
        if (traced < TraceLength) {
            trace[traced++] = {phase, row, column};
        }
    }

    int TotalExchangeSteps() const
    {
        return exchangeSteps[EqualityPhase] + exchangeSteps[Phase1] + exchangeSteps[Phase2] +
               exchangeSteps[Walk];
    }
};

// Checked: as RunSimplex. RulesOnly: the rules alone, their outcome neither
// checked nor replaced, for a benchmark to weigh the check against.
enum class CheckMode { Checked, RulesOnly };

// Exactly RunSimplex, recording as it goes. backstopSteps is the number of
// exchange steps after which the guard takes over a phase that has not ended;
// a test may make it small to try the lowest-label rules on their own.
void RunSimplexWithStatistics(const TProblem& P, const int& m, const int& n, TSolutions& S, int& NSol,
                              RunStatistics& statistics, int backstopSteps = CyclingBackstopSteps,
                              CheckMode mode = CheckMode::Checked);

} // namespace pivora
