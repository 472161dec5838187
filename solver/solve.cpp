// The steps of a Solve, in order. The first that ends it leaves the outcome;
// each of the others hands on to the next what it found. The outcome is
// either the largest-coefficient rule's own, to the last bit, or proven
// against the problem:
//
// 1. the largest-coefficient rule, and the walk over alternative optima;
// 2. its outcome checked against the problem: it stands when it holds;
// 3. otherwise its bases decide: it stands when they prove it;
// 4. otherwise, where they prove its first basis optimal, the outcome is that
//    basis's, from its proof;
// 5. otherwise the last resort, one method in rising precision: the stable
//    method proposes a basis in Extended arithmetic, the proof decides it,
//    and up to three repairs go on from the proof where the coefficients
//    span few enough binary orders for them to help;
// 6. then the same method in higher precision, first in about as many bits
//    as the coefficients span, twice, then in 1024 and 2048 bits, each
//    proposal decided by the proof;
// 7. and last the exact method in rational arithmetic, from the last basis
//    the proposals reached, which always ends with the exact outcome.
#include "solver/solve.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <new>
#include <span>

#include "solver/check/outcome_check.h"
#include "solver/exchange/exact_policy.h"
#include "solver/exchange/largest_coefficient_policy.h"
#include "solver/exchange/phases.h"
#include "solver/exchange/stable_policy.h"
#include "solver/exchange/walk.h"
#include "solver/floating_point.h"
#include "solver/proof/outcome_proof.h"
#include "solver/proof/power_of_two_scaling.h"
#include "solver/set_up.h"

namespace pivora {
namespace {

// Once the cycling guard has fired, values that meet P within this fraction
// of the terms that make each constraint count as exact: the accuracy the
// rewrite from the bases would give them.
constexpr Extended GuardedTolerance = 1e-15L;

// Rounds of rebuilding the tableau from the proof and going on.
constexpr int MaxRepairRounds = 3;

// The repairs rebuild the tableau in Extended arithmetic. Measured at 50 x 50
// on coefficients spread over 1e-D..1e+D, whose scaled coefficients span
// about 6.6 D binary orders, 40 problems each, median with the repairs and
// without them: D = 10, a span of about 66: 9.6 and 11.2 ms (a repair ended
// 23 Solves); D = 20, 130: 9.9 and 12.8 ms (37); D = 25, 165: 12.9 and 13.9
// ms (30); D = 30, 200: 18.8 and 15.2 ms (15); D = 40, 264: 22.8 and 17.0 ms
// (5); D = 160, 1054: 41.9 and 29.6 ms (none). Beyond this span they are left
// out, and the proposal in higher precision follows the first proposal at
// once.
constexpr int MaxRepairSpan = 192;

// The precisions, in bits, in which the stable method proposes a basis again
// once its Extended run (and the repairs) left the outcome unproven. First
// about as many bits as the scaled coefficients span: the span is what they
// must keep apart, and each exchange step costs about the square of its
// bits. Measured at 50 x 50 on coefficients spread over 1e-D..1e+D, 30
// problems each, proposals proven at the first try: a span of about 264 bits
// (D = 40): in 192 bits 25, in 256 bits 29; 527 (D = 80): in 384 bits 26, in
// 512 all 30; 787 (D = 120): in 640 bits 29, in 768 all; 1054 (D = 160): in
// 896 bits 27, in 960 bits 29 (and 192 of 200 at another seed), in 1024 all.
// Fewer bits made the slowest Solves slower (D = 80: 43 ms in 384 bits, 32
// in 512). Then the same precision again, from where the first run ended: a
// tableau made afresh, without the long path of roundings that misled the
// first run; in those runs it proved every proposal the first left
// unproven. Then 1024 and 2048 bits, where those are more.
constexpr int LeastProposalBits = 128;
constexpr int LadderBits[] = {1024, 2048};

// The first precision for coefficients spanning `span` binary orders: nine
// tenths of it, in whole 64-bit words, from 128 to 1024 bits.
int SpanBits(int span)
{
    const int bits = (span * 9 / 10 + 63) / 64 * 64;
    return std::clamp(bits, LeastProposalBits, LadderBits[0]);
}

// The precisions in the order they are tried.
struct ProposalLadder {
    int bits[2 + std::size(LadderBits)];
    int rungs = 0;

    explicit ProposalLadder(int span)
    {
        const int first = SpanBits(span);
        bits[rungs++] = first;
        bits[rungs++] = first;
        for (const int more : LadderBits) {
            if (more > first) {
                bits[rungs++] = more;
            }
        }
    }

    std::span<const int> Rungs() const { return {bits, static_cast<std::size_t>(rungs)}; }
};

// What the last resort works with from its first step to its last: its own
// outcome, handed over only once proven; the proof of the basis the stable
// method ended on; and the last basis it reached whose matrix was proven
// (or, before any was, where the Extended proposal ended), where the exact
// method starts. On the heap: the last resort allocates anyway, and the
// everyday paths never come here.
struct LastResort {
    Outcome record;
    // How many binary orders the scaled coefficients span.
    int span = 0;
    std::unique_ptr<BasisProof> proof = std::make_unique<BasisProof>();
    BasisLabels bestBasis;
};

// What the steps of one Solve share: the outcome, which the rule writes and a
// later step keeps or replaces; the tableau the rule ended on, which the last
// resort then works on; whether the rule's cycling guard fired; what the
// bases of the rule's outcome proved; and the last resort's work.
struct Attempt {
    // The tableau is set up by the rule: not a single entry is cleared here.
    Attempt(const Settings& settings, Outcome& outcome) : settings(settings), outcome(outcome) {}

    const Settings& settings;
    Outcome& outcome;
    Tableau t;
    bool guarded = false;
    BasesProve bases = BasesProve::Nothing;
    std::unique_ptr<LastResort> lastResort;
};

enum class Next { Ends, GoesOn };

// Every step of the Solve has this form.
using Step = Next (*)(const Problem&, Attempt&, Trace&);

void CopyColumns(const TSolutions& from, TSolutions& to, int quantities, int columns)
{
    for (int q = 0; q < quantities; ++q) {
        for (int k = 0; k < columns; ++k) {
            to[q][k] = from[q][k];
        }
    }
}

// 1. The largest-coefficient rule, its phases run by the phase driver and
// watched by the cycling guard, then the walk over alternative optima: the
// outcome as the rule gives it.
Next RunTheRule(const Problem& P, Attempt& attempt, Trace& trace)
{
    Tableau& t = attempt.t;
    Outcome& outcome = attempt.outcome;
    SetUp(t, P);
    outcome.certificate.ClearEqualityColumns(P.n());
    outcome.certificate.solvedAgain = false;
    LargestCoefficientPolicy policy(P, t, outcome.certificate, attempt.settings.backstopSteps);
    Recording run{outcome, trace.rule, attempt.settings.stop};
    if (RunPhases(policy, run) == PhasesEnd::Optimal) {
        ExtendedWalk walk(t);
        RecordOptimaAlong(walk, t, P.Sigma(), run);
    }
    outcome.certificate.finalBasis = t.Labels();
    attempt.guarded = policy.GuardFired(Phase1) || policy.GuardFired(Phase2);
    trace.guardFired[Phase1] = policy.GuardFired(Phase1);
    trace.guardFired[Phase2] = policy.GuardFired(Phase2);
    trace.tableauMadeAfresh = policy.MadeAfresh();
    trace.ruleNSol = outcome.NSol;
    trace.ruleOptimum = outcome.NSol > 0 ? outcome.S[0][0] : 0;
    return Next::GoesOn;
}

// The rule's outcome stands. Once the guard has fired, though, the rule's
// steps are no longer the ones the method prescribes, and the run owes the
// user values as exact as its bases give them: unless they meet P to the
// last few bits already, they are written afresh from the proofs of their
// bases.
Next KeepTheRulesOutcome(const Problem& P, Attempt& attempt, Trace& trace)
{
    if (attempt.guarded && !SolutionsMeetProblem(P, attempt.outcome, GuardedTolerance)) {
        trace.rewrittenFromBases = true;
        RewriteFromBases(P, attempt.outcome, attempt.settings.stop);
    }
    return Next::Ends;
}

// 2. The outcome checked against the problem, not against the tableau that
// produced it: it stands when its solutions, and the optimum its prices
// give, meet P within 1e-9 of the terms that make them, and its prices fit
// the columns within 1e-6.
Next KeepIfTheCheckHolds(const Problem& P, Attempt& attempt, Trace& trace)
{
    if (!OutcomeHolds(P, attempt.outcome, attempt.t)) {
        trace.checkFired = true;
        return Next::GoesOn;
    }
    trace.endedBy = EndingStep::Check;
    return KeepTheRulesOutcome(P, attempt, trace);
}

// 3. Otherwise the bases the outcome rests on decide, each proven against the
// problem: it stands when they prove it and its values lie within 1e-6 of
// theirs.
Next KeepIfItsBasesProveIt(const Problem& P, Attempt& attempt, Trace& trace)
{
    attempt.bases = WhatBasesProve(P, attempt.outcome, attempt.settings.stop);
    if (attempt.bases != BasesProve::Outcome) {
        return Next::GoesOn;
    }
    trace.keptByBases = true;
    trace.endedBy = EndingStep::Bases;
    return KeepTheRulesOutcome(P, attempt, trace);
}

// The last resort begins, and the rule's solutions are withdrawn: should a
// fault stop it, RunSimplex reports the rule's NSol and leaves S as it was.
LastResort& BeginLastResort(const Problem& P, Attempt& attempt)
{
    attempt.outcome.columns = 0;
    // Default-initialised, as a record on the stack would be: the 80 kB of
    // its solutions are written before they are read.
    attempt.lastResort = std::make_unique_for_overwrite<LastResort>();
    attempt.lastResort->record.certificate.solvedAgain = true;
    attempt.lastResort->span = ScaledExponentSpan(P);
    return *attempt.lastResort;
}

// The proof of the basis of t, and what it says of how the phases ended.
struct EndingProof {
    bool basisProven;
    BasisVerdict verdict;
};

EndingProof ProveEnding(const Problem& P, const Tableau& t, const Outcome& record, PhasesEnd end, BasisProof& proof)
{
    if (!proof.Prove(P, t.Labels(), record.certificate.equalityOfColumn)) {
        return {false, BasisVerdict::Undecided};
    }
    const Certificate& certificate = record.certificate;
    Claim claim{Claim::Kind::Nothing};
    switch (end) {
    case PhasesEnd::Optimal:
        claim = {Claim::Kind::Optimal};
        break;
    case PhasesEnd::NoSolution:
        claim = {Claim::Kind::NoSolution, certificate.provingRow};
        break;
    case PhasesEnd::Unbounded:
        claim = {Claim::Kind::Unbounded, certificate.provingColumn};
        break;
    case PhasesEnd::NoProof:
    case PhasesEnd::CannotGoOn:
    case PhasesEnd::Stopped:
        break;
    }
    return {true, VerdictOn(claim, proof, P, t)};
}

// A proven ending of the last resort: nothing more for no solution or
// unbounded; at an optimum, the solutions along the walk on proven signs,
// whose steps count among the last resort's.
void RecordProvenOutcome(const Problem& P, PhasesEnd end, std::unique_ptr<BasisProof> proof, Attempt& attempt,
                         Trace& trace)
{
    if (end != PhasesEnd::Optimal) {
        return;
    }
    Tableau& t = attempt.t;
    Outcome& record = attempt.lastResort->record;
    LoadProvenValues(*proof, t);
    ProvenWalk walk(P, t, record.certificate, std::move(proof));
    ExchangeRecord log;
    Recording run{record, log, attempt.settings.stop};
    RecordOptimaAlong(walk, t, P.Sigma(), run);
    trace.lastResortExchangeSteps += log.Total();
}

// A re-solve reaches values the largest-coefficient rule never computed.
// Where the true solution lies beyond the Extended range (the rule had lost
// it to an underflow), its values come out infinite: that is an overflow,
// not a result.
void ThrowIfBeyondRange(const Outcome& record, int quantities)
{
    for (int q = 0; q < quantities; ++q) {
        for (int k = 0; k < record.columns; ++k) {
            if (!std::isfinite(record.S[q][k])) {
                throw ArithmeticFault("Floating point overflow");
            }
        }
    }
}

// The last resort's proven outcome takes the place of the rule's. A verdict
// of no solution or unbounded that it confirms stands as the rule's, and S
// stays as the caller gave it: the check could not confirm it from the rule's
// tableau, whose rounding had blurred the proof but not changed the verdict.
Next HandOver(const Problem& P, Attempt& attempt, Trace& trace)
{
    Outcome& outcome = attempt.outcome;
    Outcome& record = attempt.lastResort->record;
    record.certificate.finalBasis = attempt.t.Labels();
    outcome.certificate = record.certificate;
    if (outcome.NSol < 1 && outcome.NSol == record.NSol) {
        return Next::Ends;
    }
    const int quantities = P.n() + P.m() + 1;
    ThrowIfBeyondRange(record, quantities);
    trace.outcomeReplaced = true;
    CopyColumns(record.S, outcome.S, quantities, record.columns);
    outcome.columns = record.columns;
    outcome.NSol = record.NSol;
    return Next::Ends;
}

// 4. Otherwise, where the bases proved the basis of solution 1 optimal, the
// outcome is that basis's: its solution from its proof, and the solutions
// along the walk on proven signs. The rule reached the right basis, but its
// flush had wiped out genuine entries on the way, and its values, or the
// basis of a later solution, went wrong: on 64 binary-scaled problems 10 x 10,
// 10 of the 40 outcomes that went on to the last resort.
Next EndOnItsOptimalBasis(const Problem& P, Attempt& attempt, Trace& trace)
{
    if (attempt.bases != BasesProve::FirstOptimum) {
        return Next::GoesOn;
    }
    const Certificate& rule = attempt.outcome.certificate;
    const BasisLabels basis = rule.solutionBasis[0];
    LastResort& last = BeginLastResort(P, attempt);
    Certificate& certificate = last.record.certificate;
    std::copy_n(rule.equalityOfColumn, P.n(), certificate.equalityOfColumn);
    certificate.provingRow = -1;
    certificate.provingColumn = -1;
    Tableau& t = attempt.t;
    t.Relabel(P.m(), P.n(), basis);
    if (!last.proof->Prove(P, basis, certificate.equalityOfColumn)) {
        return Next::GoesOn;
    }
    trace.endedBy = EndingStep::OptimalBasis;
    RecordProvenOutcome(P, PhasesEnd::Optimal, std::move(last.proof), attempt, trace);
    return HandOver(P, attempt, trace);
}

// 5. The last resort: the stable method on the problem scaled by powers of
// two proposes a basis, and its proof decides it; where a sign is proven
// wrong or left open, and the coefficients span at most MaxRepairSpan binary
// orders, up to three rounds rebuild the tableau from the proof (constants
// and objective row proven, the other entries from its approximate inverse)
// and go on, each ending proven again.
Next ProposeAndRepair(const Problem& P, Attempt& attempt, Trace& trace)
{
    LastResort& last = BeginLastResort(P, attempt);
    Tableau& t = attempt.t;
    ExchangeRecord log;
    Recording run{last.record, log, attempt.settings.stop};
    PhasesEnd end = Propose(P, {ExtendedBits}, t, run);
    EndingProof proved = ProveEnding(P, t, last.record, end, *last.proof);
    const int maxRounds = last.span <= MaxRepairSpan ? MaxRepairRounds : 0;
    int rounds = 0;
    while (proved.verdict != BasisVerdict::Proven && proved.basisProven && rounds < maxRounds && !run.stop.Raised()) {
        ++rounds;
        end = RepairFrom(*last.proof, P, t, run);
        proved = ProveEnding(P, t, last.record, end, *last.proof);
    }
    trace.repairRounds = rounds;
    trace.lastResortExchangeSteps += log.Total();
    if (proved.verdict != BasisVerdict::Proven) {
        last.bestBasis = t.Labels();
        return Next::GoesOn;
    }
    trace.endedBy = rounds == 0 ? EndingStep::Proposal : EndingStep::Repair;
    RecordProvenOutcome(P, end, std::move(last.proof), attempt, trace);
    return HandOver(P, attempt, trace);
}

// 6. The stable method again in higher precision: in about as many bits as
// the coefficients span, twice, then in 1024 and 2048 bits; the proof
// decides each proposal. One whose basis it proves is where the exact method
// starts. On coefficients spread over hundreds of orders of magnitude the
// Extended run's wrong proposals come from rounding, which more bits remove.
Next ProposeInHigherPrecision(const Problem& P, Attempt& attempt, Trace& trace)
{
    LastResort& last = *attempt.lastResort;
    Tableau& t = attempt.t;
    const ProposalLadder ladder(last.span);
    for (const int bits : ladder.Rungs()) {
        if (attempt.settings.stop.Raised()) {
            return Next::GoesOn;
        }
        ExchangeRecord log;
        Recording run{last.record, log, attempt.settings.stop};
        const BasisLabels start = t.Labels();
        const PhasesEnd end = Propose(P, {bits, &start}, t, run);
        trace.lastResortExchangeSteps += log.Total();
        trace.proposalBits = bits;
        ++trace.proposalsInHigherPrecision;
        const EndingProof proved = ProveEnding(P, t, last.record, end, *last.proof);
        if (proved.verdict == BasisVerdict::Proven) {
            trace.endedBy = EndingStep::HigherPrecision;
            RecordProvenOutcome(P, end, std::move(last.proof), attempt, trace);
            return HandOver(P, attempt, trace);
        }
        if (proved.basisProven) {
            last.bestBasis = t.Labels();
        }
    }
    return Next::GoesOn;
}

// 7. Last, the exact method in rational arithmetic, from the best basis the
// proposals reached: there most problems that come this far need a few
// exchange steps, and the method ends from any basis, with the exact
// outcome. Its numbers grow with every step, and it is the slowest of the
// steps by far; only a request to stop ends it early.
Next SolveExactlyFromTheBestBasis(const Problem& P, Attempt& attempt, Trace& trace)
{
    LastResort& last = *attempt.lastResort;
    ExchangeRecord log;
    Recording run{last.record, log, attempt.settings.stop};
    const ExactRun exact = SolveExactly(P, last.bestBasis, attempt.t, run);
    trace.lastResortExchangeSteps += exact.stepsTowardStart + log.Total();
    if (!exact.ended) {
        return Next::GoesOn;
    }
    trace.endedBy = EndingStep::Exact;
    return HandOver(P, attempt, trace);
}

constexpr Step Steps[] = {
    RunTheRule,       KeepIfTheCheckHolds,      KeepIfItsBasesProveIt,        EndOnItsOptimalBasis,
    ProposeAndRepair, ProposeInHigherPrecision, SolveExactlyFromTheBestBasis,
};

void Begin(Outcome& outcome, Trace& trace)
{
    // A fresh record made in place: the steps beyond those it keeps are never
    // read, and assigning a fresh Trace would copy all 200 of them.
    trace.~Trace();
    ::new (&trace) Trace;
    outcome.NSol = 0;
    outcome.columns = 0;
    outcome.stopped = false;
}

// Asked to stop, a step may have ended early with what it had: none of it
// counts.
void EndStopped(Outcome& outcome, Trace& trace)
{
    outcome.stopped = true;
    outcome.NSol = 0;
    outcome.columns = 0;
    trace.endedBy = EndingStep::Stopped;
}

} // namespace

void Solve(const Problem& P, Outcome& outcome, Trace& trace, const Settings& settings)
{
    const FlagsScope flags;
    Begin(outcome, trace);
    Attempt attempt(settings, outcome);
    for (const Step step : Steps) {
        if (settings.stop.Raised()) {
            break;
        }
        const Next next = step(P, attempt, trace);
        if (settings.stop.Raised()) {
            break;
        }
        if (next == Next::Ends) {
            return;
        }
    }
    EndStopped(outcome, trace);
}

void SolveByTheRuleAlone(const Problem& P, Outcome& outcome, Trace& trace, const Settings& settings)
{
    const FlagsScope flags;
    Begin(outcome, trace);
    Attempt attempt(settings, outcome);
    RunTheRule(P, attempt, trace);
    trace.endedBy = EndingStep::RuleAlone;
    if (settings.stop.Raised()) {
        EndStopped(outcome, trace);
    }
}

void WriteRecords(const Outcome& outcome, const Problem& P, TSolutions& S, int& NSol)
{
    if (outcome.stopped) {
        return;
    }
    CopyColumns(outcome.S, S, P.n() + P.m() + 1, outcome.columns);
    NSol = outcome.NSol;
}

Verdict SolveIntoRecords(const Problem& P, TSolutions& S, int& NSol, Outcome& outcome, const Settings& settings)
{
    Trace trace;
    return SolveIntoRecords(P, S, NSol, outcome, trace, settings);
}

Verdict SolveIntoRecords(const Problem& P, TSolutions& S, int& NSol, Outcome& outcome, Trace& trace,
                         const Settings& settings)
{
    try {
        Solve(P, outcome, trace, settings);
    } catch (...) {
        WriteRecords(outcome, P, S, NSol);
        throw;
    }
    WriteRecords(outcome, P, S, NSol);
    return outcome.verdict();
}

} // namespace pivora
