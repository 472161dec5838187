// The record of one Solve, for tests, benchmarks and tools: the exchange
// steps of the largest-coefficient rule, whether its cycling guard took over,
// and which of the later steps ran and which one ended the Solve. The steps
// write it; none of them reads it.
#pragma once

#include "solver/records.h"

namespace pivora {

enum RunPhase { EqualityPhase, Phase1, Phase2, Walk, RunPhaseCount };

// One exchange step: its phase, the pivot's row and column in the tableau,
// and the labels of the variable that entered the basis (it now names the
// row) and of the one that left (it now names the column). A step chosen
// after the cycling guard took over the phase is no longer the rule's own.
struct ExchangeStep {
    RunPhase phase;
    int row;
    int column;
    int entering;
    int leaving;
    bool byGuard = false;
};

// The exchange steps of one run of the phases and the walk: how many in each
// phase, and the first StepsKept of them in order.
struct ExchangeRecord {
    static constexpr int StepsKept = 200;

    // Only the steps kept are ever read: the rest of `first` is left as it is
    // (and comes last, so that clearing the counts does not sweep over it).
    ExchangeRecord() {}

    int steps[RunPhaseCount] = {};
    int kept = 0;
    ExchangeStep first[StepsKept];

    void Record(const ExchangeStep& step)
    {
        ++steps[step.phase];
        if (kept < StepsKept) {
            first[kept++] = step;
        }
    }

    int Total() const { return steps[EqualityPhase] + steps[Phase1] + steps[Phase2] + steps[Walk]; }
};

// The step of the Solve that ended it (solve.cpp): the rule's outcome kept
// after its check or on the proof of its bases, or made from the proof of its
// first basis, proven optimal; the last resort's proposal proven at once or
// after a repair, or its proposal in higher precision; the exact method. The
// rule alone when asked for it, and a Solve that was asked to stop.
enum class EndingStep {
    RuleAlone,
    Check,
    Bases,
    OptimalBasis,
    Proposal,
    Repair,
    HigherPrecision,
    Exact,
    Stopped,
};

struct Trace {
    // Made fresh for every Solve: only the fields are set, not the 200 steps.
    Trace() {}

    // Only phases 1 and 2 are guarded: the equality phase takes at most m
    // steps and the walk at most 49.
    bool guardFired[RunPhaseCount] = {};
    // Where it fired, the rule's tableau no longer met the problem and was
    // made afresh at the basis reached.
    bool tableauMadeAfresh = false;
    // What the largest-coefficient rule reported before the check: its NSol
    // and, for an optimum, its S[0][1].
    int ruleNSol = 0;
    Extended ruleOptimum = 0;
    // The rule's outcome failed its check against the problem ...
    bool checkFired = false;
    // ... but the bases it rests on proved it, so it was kept ...
    bool keptByBases = false;
    // ... or else the last resort solved the problem again, and its outcome
    // replaced the rule's: always for an optimum, for no solution or
    // unbounded only when the verdict differs.
    bool outcomeReplaced = false;
    // After the guard fired, the solutions were written afresh from the
    // proofs of their bases.
    bool rewrittenFromBases = false;
    EndingStep endedBy = EndingStep::Check;
    // Times the last resort rebuilt the tableau from a proof and went on.
    int repairRounds = 0;
    // The precision of the last proposal in higher precision, in bits, and
    // how many such proposals were made; 0 if none.
    int proposalBits = 0;
    int proposalsInHigherPrecision = 0;
    // Exchange steps of the last resort, walk included.
    int lastResortExchangeSteps = 0;
    // The largest-coefficient rule's exchange steps, walk included, and
    // nothing else: the last resort's steps are only counted above (last: see
    // ExchangeRecord).
    ExchangeRecord rule;
};

} // namespace pivora
