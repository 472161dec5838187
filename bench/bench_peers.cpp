// RunSimplex side by side with three peers, GLPK (glp_simplex), COIN-OR CLP
// (ClpSimplex::primal) and lp_solve 5.5, on the same random problems at
// 10 x 10, 25 x 25 and 50 x 50 in three classes of coefficients: small
// integers, binary-scaled and wide-range. First how often each peer's
// outcome agrees with RunSimplex's (optimal, infeasible, unbounded, and for
// optima the value within a relative 1e-6), then which entries a peer holds
// otherwise than given once it has loaded a problem, then the CPU time per
// solve of each and the ratio to RunSimplex. A peer's time includes loading
// the problem, as that is part of its interface; RunSimplex copies the
// matrix into its own tableau.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/peer_problems.h"
#include "bench/peer_solvers.h"

namespace {

using namespace pivora;

constexpr int ProblemsPerSet = 64;
constexpr double Tolerance = 1e-6;
const int Sizes[] = {10, 25, 50};

// RunSimplex takes about 5 ms on a wide-range problem of 25 x 25 and about
// 35 ms at 50 x 50 (past the exact method's budget, seconds in the highest
// precision), so those sets hold only a few problems; --pivora-wide-50=N has
// it solve only the first N of the 50 x 50 (0: none). The whole program
// stays within a couple of minutes.
constexpr int FewProblems = 4;
const char* const PivoraWide50Option = "--pivora-wide-50=";

int ProblemCount(CoefficientClass coefficients, int size)
{
    return coefficients == CoefficientClass::WideRange && size >= 25 ? FewProblems : ProblemsPerSet;
}

struct Solver {
    const char* name;
    Result (*solve)(const PeerProblem&);
    std::vector<double> (*holds)(const PeerProblem&);
};

const Solver Pivora{"RunSimplex", SolveWithPivora, nullptr};
const Solver Peers[] = {
    {"GLPK", SolveWithGlpk, EntriesGlpkHolds},
    {"CLP", SolveWithClp, EntriesClpHolds},
    {"lp_solve", SolveWithLpSolve, EntriesLpSolveHolds},
};

const char* const OutcomeNames[] = {"optimal", "infeasible", "unbounded", "other"};

using ProblemSet = std::vector<std::unique_ptr<PeerProblem>>;
using Problems = std::span<const std::unique_ptr<PeerProblem>>;

// Every set, built once, so that each solver reads the very same problems.
class ProblemSets {
public:
    explicit ProblemSets(int pivoraWide50) : pivoraWide50_(pivoraWide50)
    {
        for (const CoefficientClass coefficients : CoefficientClasses) {
            for (const int size : Sizes) {
                sets_[{coefficients, size}] = PeerProblems(coefficients, size, ProblemCount(coefficients, size));
            }
        }
    }

    const ProblemSet& Of(CoefficientClass coefficients, int size) const { return sets_.at({coefficients, size}); }

    // The first problems of a set, those that RunSimplex solves.
    Problems ForPivora(CoefficientClass coefficients, int size) const
    {
        const ProblemSet& set = Of(coefficients, size);
        const bool cut = coefficients == CoefficientClass::WideRange && size == 50;
        return Problems(set).first(cut ? std::min<size_t>(pivoraWide50_, set.size()) : set.size());
    }

private:
    int pivoraWide50_;
    std::map<std::pair<CoefficientClass, int>, ProblemSet> sets_;
};

bool Agree(const Result& a, const Result& b)
{
    if (a.outcome != b.outcome) {
        return false;
    }
    const double scale = std::max({1.0, std::fabs(a.optimum), std::fabs(b.optimum)});
    return a.outcome != Optimal || std::fabs(a.optimum - b.optimum) <= Tolerance * scale;
}

// How one peer's outcomes meet RunSimplex's on one set.
struct Tally {
    int agreed = 0;
    int counts[4][4] = {}; // [peer][RunSimplex]
    int optimaApart = 0;   // both optimal, values further apart than the tolerance
};

std::string Disagreements(const Tally& tally)
{
    std::string text;
    for (int p = 0; p < 4; ++p) {
        for (int r = 0; r < 4; ++r) {
            if (p != r && tally.counts[p][r] > 0) {
                char pair[64];
                std::snprintf(pair, sizeof pair, " %s/%s %d", OutcomeNames[p], OutcomeNames[r], tally.counts[p][r]);
                text += pair;
            }
        }
    }
    if (tally.optimaApart > 0) {
        text += " optima apart " + std::to_string(tally.optimaApart);
    }
    return text;
}

// A peer's outcomes on a set that RunSimplex did not solve.
std::string OutcomesAlone(const Solver& peer, const ProblemSet& problems)
{
    int counts[4] = {};
    for (const auto& problem : problems) {
        ++counts[peer.solve(*problem).outcome];
    }
    std::string text = std::string(" ") + peer.name;
    for (int p = 0; p < 4; ++p) {
        if (counts[p] > 0) {
            char count[32];
            std::snprintf(count, sizeof count, " %s %d", OutcomeNames[p], counts[p]);
            text += count;
        }
    }
    return text;
}

// "wide range 50 x 50"
std::string SetName(CoefficientClass coefficients, int size)
{
    char name[64];
    std::snprintf(name, sizeof name, "%s %d x %d", ClassName(coefficients), size, size);
    return name;
}

Tally TallyAgainst(const Solver& peer, Problems problems, const std::vector<Result>& pivora)
{
    Tally tally;
    for (size_t k = 0; k < problems.size(); ++k) {
        const Result result = peer.solve(*problems[k]);
        const bool agree = Agree(result, pivora[k]);
        ++tally.counts[result.outcome][pivora[k].outcome];
        tally.agreed += agree ? 1 : 0;
        tally.optimaApart += result.outcome == Optimal && pivora[k].outcome == Optimal && !agree;
    }
    return tally;
}

// One row of the table; what needs words goes to `notes`.
void PrintSetAgreement(const ProblemSets& sets, CoefficientClass coefficients, int size,
                       std::vector<std::string>& notes)
{
    const ProblemSet& set = sets.Of(coefficients, size);
    const Problems problems = sets.ForPivora(coefficients, size);
    std::printf("  %-15s %2d x %-3d %8zu %8zu", ClassName(coefficients), size, size, set.size(), problems.size());
    if (problems.empty()) {
        std::string note =
            SetName(coefficients, size) + ": RunSimplex not run (" + PivoraWide50Option + "N runs it); alone:";
        for (const Solver& peer : Peers) {
            std::printf("  %-8s", "-");
            note += OutcomesAlone(peer, set);
        }
        notes.push_back(note);
        std::printf("\n");
        return;
    }
    std::vector<Result> pivora;
    for (const auto& problem : problems) {
        pivora.push_back(Pivora.solve(*problem));
    }
    for (const Solver& peer : Peers) {
        const Tally tally = TallyAgainst(peer, problems, pivora);
        std::printf("  %-8d", tally.agreed);
        if (tally.agreed < static_cast<int>(problems.size())) {
            notes.push_back(SetName(coefficients, size) + ", " + peer.name + ":" + Disagreements(tally));
        }
    }
    std::printf("\n");
}

void PrintAgreement(const ProblemSets& sets)
{
    std::printf("Outcomes that agree with RunSimplex's (optima within a relative %g), of the problems RunSimplex\n"
                "solved; where they differ, peer/RunSimplex outcome and count (other: a fault, or a peer that\n"
                "stopped short of an outcome):\n",
                Tolerance);
    std::printf("  %-15s %-8s %8s %8s", "class", "size", "problems", "compared");
    for (const Solver& peer : Peers) {
        std::printf("  %-8s", peer.name);
    }
    std::printf("\n");
    std::vector<std::string> notes;
    for (const CoefficientClass coefficients : CoefficientClasses) {
        for (const int size : Sizes) {
            PrintSetAgreement(sets, coefficients, size, notes);
        }
    }
    for (const std::string& note : notes) {
        std::printf("  %s\n", note.c_str());
    }
    std::printf("\n");
}

// The entries of a class's problems, over every size, that a peer holds
// otherwise than given once loaded.
struct Altered {
    int toZero = 0;     // a non-zero entry held as 0
    int toInfinity = 0; // held as +-1e30 or beyond: the peer's infinity
    int otherwise = 0;
    double largestChange = 0; // relative, among those changed otherwise
};

Altered AlteredOnLoading(const Solver& peer, const ProblemSets& sets, CoefficientClass coefficients)
{
    Altered altered;
    for (const int size : Sizes) {
        for (const auto& problem : sets.Of(coefficients, size)) {
            const std::vector<double> given = GivenEntries(*problem);
            const std::vector<double> held = peer.holds(*problem);
            for (size_t k = 0; k < given.size(); ++k) {
                if (held[k] == given[k]) {
                    continue;
                }
                if (held[k] == 0) {
                    ++altered.toZero;
                } else if (std::fabs(held[k]) >= 1e30) {
                    ++altered.toInfinity;
                } else {
                    ++altered.otherwise;
                    const double change = std::fabs(held[k] - given[k]) / std::fabs(given[k]);
                    altered.largestChange = std::max(altered.largestChange, change);
                }
            }
        }
    }
    return altered;
}

int NonZeroEntries(const ProblemSets& sets, CoefficientClass coefficients)
{
    int count = 0;
    for (const int size : Sizes) {
        for (const auto& problem : sets.Of(coefficients, size)) {
            const std::vector<double> given = GivenEntries(*problem);
            count += static_cast<int>(std::count_if(given.begin(), given.end(), [](double v) { return v != 0; }));
        }
    }
    return count;
}

void PrintAlteredOnLoading(const ProblemSets& sets)
{
    std::printf("Entries (coefficients, right-hand sides, objective) a peer holds otherwise than given once loaded:\n");
    for (const CoefficientClass coefficients : CoefficientClasses) {
        std::printf("  %-15s %7d non-zero entries:", ClassName(coefficients), NonZeroEntries(sets, coefficients));
        bool any = false;
        for (const Solver& peer : Peers) {
            const Altered altered = AlteredOnLoading(peer, sets, coefficients);
            if (altered.toZero + altered.toInfinity + altered.otherwise > 0) {
                std::printf("%s %s %d as 0, %d as infinite, %d changed otherwise", any ? ";" : "", peer.name,
                            altered.toZero, altered.toInfinity, altered.otherwise);
                if (altered.otherwise > 0) {
                    std::printf(" (by up to %.1e relative)", altered.largestChange);
                }
                any = true;
            }
        }
        std::printf("%s\n", any ? "" : " every peer holds them as given");
    }
    std::printf("\n");
}

std::string BenchmarkName(const Solver& solver, CoefficientClass coefficients, int size)
{
    return std::string(solver.name) + "/" + ClassName(coefficients) + "/" + std::to_string(size);
}

// One iteration solves every problem once; the counter gives the CPU time
// per solve.
void SolveEach(benchmark::State& state, const Solver* solver, Problems problems)
{
    for (auto _ : state) {
        for (const auto& problem : problems) {
            benchmark::DoNotOptimize(solver->solve(*problem));
        }
    }
    state.counters["per_solve"] =
        benchmark::Counter(static_cast<double>(problems.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void RegisterTimings(const ProblemSets& sets)
{
    for (const CoefficientClass coefficients : CoefficientClasses) {
        for (const int size : Sizes) {
            const Problems pivora = sets.ForPivora(coefficients, size);
            if (!pivora.empty()) {
                benchmark::RegisterBenchmark(BenchmarkName(Pivora, coefficients, size).c_str(), SolveEach, &Pivora,
                                             pivora)
                    ->Unit(benchmark::kMicrosecond);
            }
            for (const Solver& peer : Peers) {
                benchmark::RegisterBenchmark(BenchmarkName(peer, coefficients, size).c_str(), SolveEach, &peer,
                                             Problems(sets.Of(coefficients, size)))
                    ->Unit(benchmark::kMicrosecond);
            }
        }
    }
}

// Remembers the CPU time per solve of each run, to print the table last.
class PerSolveReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const auto counter = run.counters.find("per_solve");
            if (counter != run.counters.end()) {
                perSolve_[run.run_name.function_name] = counter->second.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintTable(const ProblemSets& sets) const
    {
        std::printf("\nCPU time per solve in microseconds, and RunSimplex's time over the peer's (where RunSimplex\n"
                    "solved fewer problems than the peers, no ratio):\n");
        std::printf("  %-15s %-8s %8s %8s %11s", "class", "size", "problems", "compared", Pivora.name);
        for (const Solver& peer : Peers) {
            std::printf(" %10s %7s", peer.name, "ratio");
        }
        std::printf("\n");
        for (const CoefficientClass coefficients : CoefficientClasses) {
            for (const int size : Sizes) {
                const size_t problems = sets.Of(coefficients, size).size();
                const size_t compared = sets.ForPivora(coefficients, size).size();
                const double pivora = Microseconds(BenchmarkName(Pivora, coefficients, size));
                std::printf("  %-15s %2d x %-3d %8zu %8zu", ClassName(coefficients), size, size, problems, compared);
                PrintFigure(11, 1, pivora);
                for (const Solver& peer : Peers) {
                    const double time = Microseconds(BenchmarkName(peer, coefficients, size));
                    PrintFigure(10, 1, time);
                    PrintFigure(7, 2, compared == problems ? pivora / time : std::nan(""));
                }
                std::printf("\n");
            }
        }
    }

private:
    // "-" for a figure that was not measured (NaN).
    static void PrintFigure(int width, int decimals, double value)
    {
        if (std::isnan(value)) {
            std::printf(" %*s", width, "-");
        } else {
            std::printf(" %*.*f", width, decimals, value);
        }
    }

    // NaN for a run that was filtered out or not registered.
    double Microseconds(const std::string& name) const
    {
        const auto found = perSolve_.find(name);
        return found == perSolve_.end() ? std::nan("") : found->second * 1e6;
    }

    std::map<std::string, double> perSolve_;
};

} // namespace

// Google Benchmark's own flags are gone from argv by now; what is left may
// ask RunSimplex to solve only N of the wide-range 50 x 50 problems.
int PivoraWide50(int argc, char** argv)
{
    for (int k = 1; k < argc; ++k) {
        const std::string argument = argv[k];
        if (argument.starts_with(PivoraWide50Option)) {
            return std::max(0, std::atoi(argument.c_str() + std::strlen(PivoraWide50Option)));
        }
    }
    return FewProblems;
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Line by line, so that a long run shows how far it has come.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const ProblemSets sets(PivoraWide50(argc, argv));
    PrintAgreement(sets);
    PrintAlteredOnLoading(sets);
    RegisterTimings(sets);
    PerSolveReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable(sets);
    benchmark::Shutdown();
    return 0;
}
