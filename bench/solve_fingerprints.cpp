// One line per problem of a fixed set of 6,000, for telling two builds of the
// solver apart: NSol, the bits of every entry of S the run wrote, a fault's
// text, the path the run took (exchange steps per phase, the first of them in
// order, guard, check, bases, rewrite, re-solve, how it was proven, repair
// rounds, the re-solve's exchange steps) and what the outcome rests on (the
// final basis, the proving row or column, the basis of every solution, the
// equality of each column). Two builds that print the same lines solved every
// problem alike, to the last bit and by the same path. Not a timing: the
// problems run in order, and a run of the whole set takes minutes.
//
// Six classes of 1,000, a third of each 50 x 50, the rest spread over sizes
// 1..50, all drawn by the generators the tests and the peer benchmark use:
// dense integers, sparse integers, binary-scaled, wide-range
// 1e-160..1e160, degenerate (origin-feasible rows, flat objectives) and
// mixed spreads (0/1, reals, binary orders); equalities and ">=" rows, Max
// and Min throughout.
//
// Arguments: [stride [first]]: only every stride-th problem of each class,
// from the first-th (default 1 0: all of them), for a quick look.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/peer_problems.h"
#include "solver/simplex.h"
#include "solver/solve.h"
#include "tests/solver/random_programs.h"

namespace {

using namespace pivora;
using namespace pivora::testing;

constexpr int ProblemsPerClass = 1000;
constexpr int LargeEvery = 3; // every third problem is 50 x 50

struct Records {
    TProblem P;
    int m;
    int n;
};

std::unique_ptr<Records> FromProgram(const LinearProgram& lp)
{
    auto problem = std::make_unique<Records>();
    problem->P = lp.Matrix();
    problem->m = lp.m();
    problem->n = lp.n();
    return problem;
}

// The size of problem k of a class whose generator takes it: 50 for every
// third, else sizes 1..49 in turn.
int SquareSize(int k)
{
    return k % LargeEvery == 0 ? 50 : 1 + (k / LargeEvery) % 49;
}

using ProblemSet = std::vector<std::unique_ptr<Records>>;

// Integer programs of the random-problems test, m and n each 1..50 (50 x 50
// for every third).
ProblemSet IntegerClass(const IntegerKind& kind, std::uint64_t seed)
{
    IntegerPrograms programs(seed);
    ProblemSet set;
    for (int k = 0; k < ProblemsPerClass; ++k) {
        const bool large = k % LargeEvery == 0;
        const int m = large ? 50 : programs.Uniform(1, 50);
        const int n = large ? 50 : programs.Uniform(1, 50);
        set.push_back(FromProgram(programs.Next(m, n, kind)));
    }
    return set;
}

// The peer benchmark's problems of one class of coefficients, square.
ProblemSet PeerClass(CoefficientClass coefficients)
{
    std::vector<ProblemSet> bySize(51);
    std::vector<int> taken(51, 0);
    for (int size = 1; size <= 50; ++size) {
        int count = 0;
        for (int k = 0; k < ProblemsPerClass; ++k) {
            count += SquareSize(k) == size;
        }
        for (auto& peer : PeerProblems(coefficients, size, count)) {
            auto problem = std::make_unique<Records>();
            problem->P = peer->P;
            problem->m = peer->m;
            problem->n = peer->n;
            bySize[size].push_back(std::move(problem));
        }
    }
    ProblemSet set;
    for (int k = 0; k < ProblemsPerClass; ++k) {
        const int size = SquareSize(k);
        set.push_back(std::move(bySize[size][taken[size]++]));
    }
    return set;
}

// The certificate test's degenerate shapes: origin-feasible rows (b >= 0,
// often 0), half of them with a flat objective, which makes the walk over
// alternative optima run long; small integers and binary orders in turn.
ProblemSet DegenerateClass()
{
    std::mt19937_64 random(20261216);
    ProblemSet set;
    for (int k = 0; k < ProblemsPerClass; ++k) {
        const ShapeNumbers numbers = k % 4 < 2 ? ShapeNumbers::SmallIntegers : ShapeNumbers::BadlyScaled;
        const Shape shape{50, k % 5 == 0 ? 1.0 : 0.3, numbers, 1, true, k % 2 == 0};
        if (k % LargeEvery == 0) {
            set.push_back(FromProgram(RandomProblemOfSize(random, shape, 50, 50)));
        } else {
            set.push_back(FromProgram(RandomProblem(random, shape)));
        }
    }
    return set;
}

// The outcome-check test's programs, its kinds of numbers in turn.
ProblemSet SpreadClass()
{
    SpreadPrograms programs(31337);
    ProblemSet set;
    for (int k = 0; k < ProblemsPerClass; ++k) {
        const SpreadKind& kind = SpreadKinds[k % std::size(SpreadKinds)];
        const bool large = k % LargeEvery == 0;
        const int m = large ? 50 : programs.Uniform(1, 50);
        const int n = large ? 50 : programs.Uniform(1, 50);
        set.push_back(FromProgram(programs.Next(m, n, kind)));
    }
    return set;
}

struct Class {
    const char* name;
    ProblemSet (*draw)();
};

const Class Classes[] = {
    {"dense-integers", [] { return IntegerClass(IntegerKinds[0], 20240611); }},
    {"sparse-integers", [] { return IntegerClass(IntegerKinds[1], 77); }},
    {"binary-scaled", [] { return PeerClass(CoefficientClass::BinaryScaled); }},
    {"wide-range", [] { return PeerClass(CoefficientClass::WideRange); }},
    {"degenerate", DegenerateClass},
    {"mixed-spreads", SpreadClass},
};

// The 80 value bits of an Extended, most significant byte first; the six
// bytes that pad it to 16 carry nothing.
std::string Hex(Extended v)
{
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &v, sizeof bytes);
    std::string text;
    char pair[3];
    for (int b = 9; b >= 0; --b) {
        std::snprintf(pair, sizeof pair, "%02x", bytes[b]);
        text += pair;
    }
    return text;
}

// Fills every cell of S; a cell that still holds it afterwards was not
// written.
constexpr Extended Unwritten = -0x1.23456789abcdefp-4321L;

bool SameBits(Extended a, Extended b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

// Every column the run wrote, whether NSol counts it or not: its index and
// quantities 0..n+m; a write below row n+m is flagged.
void WriteColumns(std::ostream& out, const TSolutions& S, int quantities)
{
    for (int k = 0; k < MaxSolutions; ++k) {
        bool written = false;
        bool beyond = false;
        for (int q = 0; q < static_cast<int>(S.size()); ++q) {
            const bool changed = !SameBits(S[q][k], Unwritten);
            written = written || changed;
            beyond = beyond || (changed && q >= quantities);
        }
        if (!written) {
            continue;
        }
        out << " S" << k + 1 << (beyond ? "!" : "") << "=";
        for (int q = 0; q < quantities; ++q) {
            out << (q > 0 ? "," : "") << Hex(S[q][k]);
        }
    }
}

void WriteLabels(std::ostream& out, const int* labels, int count)
{
    for (int i = 0; i < count; ++i) {
        out << (i > 0 ? "," : "") << labels[i];
    }
}

void WriteBasis(std::ostream& out, const BasisLabels& basis, int m, int n)
{
    WriteLabels(out, basis.rowLabel, m);
    out << "/";
    WriteLabels(out, basis.columnLabel, n);
}

// How the outcome was proven where it is not the rule's: from the rule's
// optimal basis, or by the last resort; "none" where the rule's stood.
const char* ProofName(EndingStep step)
{
    switch (step) {
    case EndingStep::OptimalBasis:
        return "optimal-basis";
    case EndingStep::Proposal:
        return "floating-point";
    case EndingStep::Repair:
        return "after-repair";
    case EndingStep::HigherPrecision:
        return "higher-precision";
    case EndingStep::Exact:
        return "exact";
    default:
        return "none";
    }
}

// The rule's first exchange steps shown: as many as the first record kept.
constexpr int FirstStepsShown = 64;

// What the trace records of the path, every field.
void WritePath(std::ostream& out, const Trace& s)
{
    out << " steps=";
    for (int phase = 0; phase < RunPhaseCount; ++phase) {
        out << (phase > 0 ? "," : "") << s.rule.steps[phase];
    }
    out << " guard=" << s.guardFired[Phase1] << s.guardFired[Phase2] << " afresh=" << s.tableauMadeAfresh
        << " check=" << s.checkFired << " kept=" << s.keptByBases << " rewritten=" << s.rewrittenFromBases
        << " replaced=" << s.outcomeReplaced << " rule=" << s.ruleNSol << "/" << Hex(s.ruleOptimum)
        << " proof=" << ProofName(s.endedBy) << " repairs=" << s.repairRounds << " bits=" << s.proposalBits
        << " resolveSteps=" << s.lastResortExchangeSteps << " first=";
    for (int k = 0; k < std::min(s.rule.kept, FirstStepsShown); ++k) {
        const ExchangeStep& e = s.rule.first[k];
        out << e.phase << ":" << e.row << ":" << e.column << ";";
    }
}

void WriteRestsOn(std::ostream& out, const Certificate& c, int NSol, int m, int n)
{
    out << " final=";
    WriteBasis(out, c.finalBasis, m, n);
    out << " provingRow=" << c.provingRow << " provingColumn=" << c.provingColumn << " equalityOfColumn=";
    WriteLabels(out, c.equalityOfColumn, n);
    out << " solvedAgain=" << c.solvedAgain;
    for (int k = 1; k <= NSol; ++k) {
        out << " B" << k << "=";
        WriteBasis(out, c.solutionBasis[k - 1], m, n);
    }
}

// One run into a table of unwritten cells: NSol, the fault's text if one
// stopped it, and what was written. True when it ended without a fault.
template <class Solve>
bool WriteRun(std::ostream& out, const Records& problem, Solve solve)
{
    auto S = std::make_unique<TSolutions>();
    for (auto& row : *S) {
        row.fill(Unwritten);
    }
    int NSol = 99;
    bool faulted = false;
    std::string fault;
    try {
        solve(*S, NSol);
    } catch (const std::exception& e) {
        faulted = true;
        fault = e.what();
    }
    out << " NSol=" << NSol;
    if (faulted) {
        out << " fault=\"" << fault << "\"";
    }
    WriteColumns(out, *S, problem.n + problem.m + 1);
    return !faulted;
}

std::string Fingerprint(const Records& problem)
{
    const TProblem& P = problem.P;
    const int m = problem.m;
    const int n = problem.n;
    int NSol = 0;
    std::ostringstream first;
    const bool ended = WriteRun(first, problem, [&](TSolutions& S, int& N) {
        RunSimplex(P, m, n, S, N);
        NSol = N;
    });
    // The path and the certificate come from a Solve of its own, whose
    // outcome, written as RunSimplex writes it, must be the same.
    const pivora::Problem view(P, m, n);
    auto outcome = std::make_unique<Outcome>();
    Trace trace;
    std::ostringstream second;
    WriteRun(second, problem, [&](TSolutions& S, int& N) {
        try {
            pivora::Solve(view, *outcome, trace);
        } catch (...) {
            WriteRecords(*outcome, view, S, N);
            throw;
        }
        WriteRecords(*outcome, view, S, N);
    });
    std::ostringstream line;
    line << first.str();
    WritePath(line, trace);
    if (second.str() != first.str()) {
        line << " SECOND-RUN-DIFFERS" << second.str();
    }
    if (ended) {
        WriteRestsOn(line, outcome->certificate, NSol, m, n);
    }
    return line.str();
}

} // namespace

int main(int argc, char** argv)
{
    const int stride = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    const int first = argc > 2 ? std::atoi(argv[2]) : 0;
    for (const Class& c : Classes) {
        const ProblemSet set = c.draw();
        for (int k = first; k < static_cast<int>(set.size()); k += stride) {
            const Records& problem = *set[k];
            std::printf("%s %d %dx%d%s\n", c.name, k, problem.m, problem.n, Fingerprint(problem).c_str());
            std::fflush(stdout);
        }
    }
}
