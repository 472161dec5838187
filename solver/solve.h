// The Solve: a linear program to its outcome, proven against the problem or
// the largest-coefficient rule's own to the last bit. Its steps, in order,
// are in solve.cpp. RunSimplex (simplex.h) is a Solve whose outcome is
// written into the caller's records.
#pragma once

#include "solver/exchange/cycling_guard.h"
#include "solver/outcome.h"
#include "solver/problem.h"
#include "solver/trace.h"

namespace pivora {

// How a Solve may be asked to run otherwise than RunSimplex runs it.
struct Settings {
    // Exchange steps after which the cycling guard takes over a phase of the
    // rule that has not ended; a test may make it small to try the
    // lowest-label rules on their own.
    int backstopSteps = CyclingBackstopSteps;
    // A request to stop, for a caller that runs the Solve on a thread of its
    // own (a window that must stay responsive); none by default.
    StopFlag stop;
};

// Solves P into `outcome`, and records in `trace` how it went. Reads P only.
// Every Solve that is not stopped ends with an outcome.
// Throws ArithmeticFault with what() "Floating point overflow", "Floating
// point division by zero" or "Invalid floating point operation"; the outcome
// then holds what the run had recorded when the fault struck. Floating-point
// status flags set before the call do not count, and the caller's come back.
//
// Asked to stop (settings.stop), the Solve ends promptly, at its next
// exchange step, proof or round, by returning an outcome whose verdict is
// Verdict::Stopped, and nothing else of it counts; never by an exception.
// WriteRecords then leaves the caller's records as they were. With no flag,
// or one never set, every outcome is the one RunSimplex gives, to the last
// bit.
void Solve(const Problem& P, Outcome& outcome, Trace& trace, const Settings& settings = {});

// The largest-coefficient rule alone, its outcome neither checked nor
// replaced: for a benchmark to weigh the rest of the Solve against, and for
// tests that show what the rule gives.
void SolveByTheRuleAlone(const Problem& P, Outcome& outcome, Trace& trace, const Settings& settings = {});

// The outcome into the caller's records as RunSimplex leaves them: NSol, and
// quantities 0..n+m of the columns of S the run wrote; nothing else of S.
// Nothing at all of a stopped outcome.
void WriteRecords(const Outcome& outcome, const Problem& P, TSolutions& S, int& NSol);

// A Solve written into the caller's records. Whatever ends the run, the
// records get what it had recorded by then: after a fault, as a trapping
// processor would have left them; after a stop, nothing. Returns the
// outcome's verdict.
Verdict SolveIntoRecords(const Problem& P, TSolutions& S, int& NSol, Outcome& outcome, const Settings& settings = {});
// The same, keeping the run's record for the caller (the steps a window or
// the command line shows).
Verdict SolveIntoRecords(const Problem& P, TSolutions& S, int& NSol, Outcome& outcome, Trace& trace,
                         const Settings& settings = {});

} // namespace pivora
