// RunSimplex with a record of how it went, for tests and benchmarks: the
// exchange steps of each phase of the largest-coefficient rule, the first of
// them in order, whether the cycling guard took over, and which fallback ran.
#pragma once

#include "solver/exchange/cycling_guard.h"
#include "solver/records.h"

namespace pivora {

enum RunPhase { EqualityPhase, Phase1, Phase2, Walk, RunPhaseCount };

struct Exchange {
    RunPhase phase;
    int row;
    int column;

    bool operator==(const Exchange&) const = default;
};

// How the outcome of a re-solve was proven: from the proposed basis in
// floating point, after rebuilding the tableau from a proof, after the
// proven method's steps, by the exact method within its budget, or by the
// exact method past it (slow).
enum class ResolveProof { None, FloatingPoint, AfterRepair, ProvenSteps, Exact, ExactBeyondBudget };

struct RunStatistics {
    static constexpr int TraceLength = 64;

    int exchangeSteps[RunPhaseCount] = {};
    // Only phases 1 and 2 are guarded: the equality phase takes at most m
    // steps and the walk at most 49.
    bool guardFired[RunPhaseCount] = {};
    // The first TraceLength exchange steps of the run, in order.
    Exchange trace[TraceLength] = {};
    int traced = 0;
    // The outcome of the largest-coefficient rule failed its check against
    // the problem ...
    bool checkFired = false;
    // ... and, its bases proving nothing, the run was solved again (whose
    // exchange steps are not counted above), and the re-solve's outcome
    // replaced the rule's: always for an optimum, for no solution or
    // unbounded only when the verdict differs.
    bool outcomeReplaced = false;
    // What the largest-coefficient rule reported before the check: its NSol
    // and, for an optimum, its S[0][1].
    int rulesNSol = 0;
    Extended rulesOptimum = 0;
    // The outcome failed that check, but the bases it rests on proved it
    // against the problem, so it was kept.
    bool keptByBases = false;
    // After the guard fired, the solutions were written afresh from the
    // proofs of their bases.
    bool rewrittenFromBases = false;
    // Only after a re-solve: how its outcome was proven, and how many times
    // the tableau was rebuilt from a proof.
    ResolveProof resolveProof = ResolveProof::None;
    int repairRounds = 0;
    // Exchange steps of the re-solves, walk included.
    int resolveExchangeSteps = 0;

    void RecordExchange(RunPhase phase, int row, int column)
    {
        ++exchangeSteps[phase];
        if (traced < TraceLength) {
            trace[traced++] = {phase, row, column};
        }
    }

    int TotalExchangeSteps() const
    {
        return exchangeSteps[EqualityPhase] + exchangeSteps[Phase1] + exchangeSteps[Phase2] + exchangeSteps[Walk];
    }
};

// Checked: as RunSimplex. RulesOnly: the largest-coefficient rule alone, its
// outcome neither checked nor replaced, for a benchmark to weigh the check
// against.
enum class CheckMode { Checked, RulesOnly };

// Exactly RunSimplex, recording as it goes. backstopSteps is the number of
// exchange steps after which the guard takes over a phase that has not ended;
// a test may make it small to try the lowest-label rules on their own.
void RunSimplexWithStatistics(const TProblem& P, const int& m, const int& n, TSolutions& S, int& NSol,
                              RunStatistics& statistics, int backstopSteps = CyclingBackstopSteps,
                              CheckMode mode = CheckMode::Checked);

} // namespace pivora
