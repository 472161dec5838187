// RunSimplex side by side with GLPK's primal simplex (glp_simplex, presolver
// off) on the same random problems at 10 x 10, 25 x 25 and 50 x 50. First a
// table of how often the outcomes agree (optimal, infeasible, unbounded, and
// for optima the value within a relative 1e-6), then the time per solve of
// each and their ratio. GLPK's time includes loading the problem, as that is
// part of its interface; RunSimplex copies the matrix into its own tableau.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <glpk.h>

#include "solver/simplex.h"

namespace {

using namespace pivora;

constexpr int ProblemsPerSize = 64;
constexpr double Tolerance = 1e-6;
const int Sizes[] = {10, 25, 50};

// Rows 0..m-1 of P hold the constraints: coefficients in columns 0..n-1, the right-hand side in
// column n, the relation in column n+1 (-1 "<=", 0 "=", 1 ">="). Row m is the objective, with its
// constant in column n and its direction in column n+1 (1 maximise, -1 minimise).
struct Problem {
    TProblem P;
    int m;
    int n;
};

// Coefficients -9..9, 30% of them 0; relations half "<=", 30% ">=", 20% "=".
// Half of the problems are built around a point x* >= 0 that satisfies every
// row (mostly optimal, some unbounded); the others take their right-hand
// sides at random (mostly infeasible).
std::vector<std::unique_ptr<Problem>> RandomProblems(int size)
{
    // The seed depends on the size alone, so the agreement table and both benchmarks draw
    // identical problems.
    std::mt19937_64 rng(777 + size);
    // Both ends are included: for -9..9 the remainder is taken modulo 19, giving 0..18, and then
    // shifted by -9.
    auto uniform = [&rng](int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); };
    // The second draw can give 0 as well, so about 0.30 + 0.70/19, or 34%, of the coefficients end
    // up 0.
    auto coefficient = [&uniform] { return uniform(1, 100) <= 30 ? 0 : uniform(-9, 9); };
    std::vector<std::unique_ptr<Problem>> problems;
    for (int k = 0; k < ProblemsPerSize; ++k) {
        auto problem = std::make_unique<Problem>();
        // Zeroing matters beyond tidiness: the objective constant P[m][n] is not assigned later
        // and stays 0.
        problem->P = {};
        problem->m = size;
        problem->n = size;
        const bool planted = k % 2 == 0;
        std::vector<int> x(size);
        for (int& v : x) {
            v = uniform(0, 2) == 0 ? 0 : uniform(1, 4);
        }
        for (int i = 0; i < size; ++i) {
            const int r = uniform(1, 10);
            const int code = r <= 5 ? -1 : r <= 8 ? 1 : 0;
            int lhs = 0;
            for (int j = 0; j < size; ++j) {
                const int a = coefficient();
                problem->P[i][j] = a;
                lhs += a * x[j];
            }
            const int slack = uniform(0, 3);
            // With lhs = 12 and slack = 2, a ">=" row gets 10, a "<=" row 14 and an "=" row 12, so
            // x meets each of them. A slack of 0 makes the row tight at x.
            problem->P[i][size] = !planted ? uniform(-10, 10) : code > 0 ? lhs - slack : code < 0 ? lhs + slack : lhs;
            problem->P[i][size + 1] = code;
        }
        for (int j = 0; j < size; ++j) {
            problem->P[size][j] = coefficient();
        }
        problem->P[size][size + 1] = uniform(0, 1) == 1 ? 1 : -1;
        problems.push_back(std::move(problem));
    }
    return problems;
}

// The values index OutcomeNames and both dimensions of the counts table, so their order must match
// the names.
enum Outcome { Optimal, Infeasible, Unbounded, Other };
const char* const OutcomeNames[] = {"optimal", "infeasible", "unbounded", "other"};

// The optimum counts only when the outcome is Optimal; Agree ignores it otherwise.
struct Result {
    Outcome outcome;
    double optimum;
};

// Loads the problem into GLPK: rows are the constraints, columns x >= 0.
glp_prob* LoadIntoGlpk(const Problem& problem)
{
    const int m = problem.m;
    const int n = problem.n;
    glp_prob* lp = glp_create_prob();
    glp_set_obj_dir(lp, problem.P[m][n + 1] > 0 ? GLP_MAX : GLP_MIN);
    glp_add_rows(lp, m);
    glp_add_cols(lp, n);
    // GLPK numbers rows, columns and array elements from 1 and ignores element 0. The placeholder
    // fills that slot, which is why the count passed to glp_load_matrix is size() - 1.
    std::vector<int> ia{0};
    std::vector<int> ja{0};
    std::vector<double> ar{0};
    for (int i = 0; i < m; ++i) {
        const double b = static_cast<double>(problem.P[i][n]);
        const Extended code = problem.P[i][n + 1];
        // GLPK reads only the bound that the row type uses, so b can be passed as both.
        glp_set_row_bnds(lp, i + 1, code > 0 ? GLP_LO : code == 0 ? GLP_FX : GLP_UP, b, b);
        for (int j = 0; j < n; ++j) {
            if (problem.P[i][j] != 0) {
                ia.push_back(i + 1);
                ja.push_back(j + 1);
                ar.push_back(static_cast<double>(problem.P[i][j]));
            }
        }
    }
    for (int j = 0; j < n; ++j) {
        // GLPK creates columns fixed at 0; without this call no variable could move.
        glp_set_col_bnds(lp, j + 1, GLP_LO, 0, 0);
        glp_set_obj_coef(lp, j + 1, static_cast<double>(problem.P[m][j]));
    }
    // Coefficient 0 is GLPK's constant term of the objective.
    glp_set_obj_coef(lp, 0, static_cast<double>(problem.P[m][n]));
    glp_load_matrix(lp, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
    return lp;
}

Result SolveWithGlpk(const Problem& problem)
{
    glp_prob* lp = LoadIntoGlpk(problem);
    glp_smcp parameters;
    glp_init_smcp(&parameters);
    parameters.msg_lev = GLP_MSG_OFF;
    Result result{Other, 0};
    // A non-zero return means the solver stopped early, and the result stays Other.
    if (glp_simplex(lp, &parameters) == 0) {
        const int status = glp_get_status(lp);
        result.outcome = status == GLP_OPT ? Optimal : status == GLP_NOFEAS ? Infeasible
                                                     : status == GLP_UNBND  ? Unbounded
                                                                            : Other;
        result.optimum = glp_get_obj_val(lp);
    }
    glp_delete_prob(lp);
    return result;
}

// S is the caller's buffer, reused between solves so that its allocation stays out of the timing.
// RunSimplex reports through NSol: 0 is infeasible, -1 unbounded, and otherwise the optimum is
// read from S[0][0].
Result SolveWithPivora(const Problem& problem, TSolutions& S)
{
    int NSol = 0;
    try {
        RunSimplex(problem.P, problem.m, problem.n, S, NSol);
    } catch (const ArithmeticFault&) {
        return {Other, 0};
    }
    if (NSol == 0) {
        return {Infeasible, 0};
    }
    if (NSol == -1) {
        return {Unbounded, 0};
    }
    return {Optimal, static_cast<double>(S[0][0])};
}

// The tolerance is relative for large optima and absolute below 1: around 2,000,000 a gap of 2
// still passes, around 0.5 only 1e-6. Two results of Other count as agreeing.
bool Agree(const Result& a, const Result& b)
{
    if (a.outcome != b.outcome) {
        return false;
    }
    const double scale = std::max({1.0, std::fabs(a.optimum), std::fabs(b.optimum)});
    return a.outcome != Optimal || std::fabs(a.optimum - b.optimum) <= Tolerance * scale;
}

void PrintAgreement()
{
    auto S = std::make_unique<TSolutions>();
    std::printf("Outcomes on %d random problems per size (GLPK / RunSimplex):\n", ProblemsPerSize);
    for (const int size : Sizes) {
        int counts[4][4] = {};
        int agreed = 0;
        for (const auto& problem : RandomProblems(size)) {
            const Result glpk = SolveWithGlpk(*problem);
            const Result pivora = SolveWithPivora(*problem, *S);
            ++counts[glpk.outcome][pivora.outcome];
            agreed += Agree(glpk, pivora) ? 1 : 0;
        }
        std::printf("  %2d x %-2d  agree %d of %d;", size, size, agreed, ProblemsPerSize);
        for (int g = 0; g < 4; ++g) {
            for (int p = 0; p < 4; ++p) {
                if (counts[g][p] > 0) {
                    std::printf(" %s/%s %d", OutcomeNames[g], OutcomeNames[p], counts[g][p]);
                }
            }
        }
        std::printf("\n");
    }
    std::printf("\n");
}

// Each iteration solves one problem and moves to the next, wrapping after the last, so the
// reported time is an average over the set.
void BM_Glpk(benchmark::State& state)
{
    const auto problems = RandomProblems(static_cast<int>(state.range(0)));
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolveWithGlpk(*problems[next]));
        next = (next + 1) % problems.size();
    }
}

void BM_RunSimplex(benchmark::State& state)
{
    const auto problems = RandomProblems(static_cast<int>(state.range(0)));
    auto S = std::make_unique<TSolutions>();
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolveWithPivora(*problems[next], *S));
        next = (next + 1) % problems.size();
    }
}

BENCHMARK(BM_Glpk)->Arg(10)->Arg(25)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunSimplex)->Arg(10)->Arg(25)->Arg(50)->Unit(benchmark::kMicrosecond);

// Remembers the CPU time per solve of each run, to print the ratios last.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Keyed by the full run name, such as BM_Glpk/10. Both benchmarks use microseconds, so
            // the unit cancels in the ratio.
            cpuTime_[run.benchmark_name()] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const
    {
        std::printf("\nTime per solve, RunSimplex / GLPK:\n");
        for (const int size : Sizes) {
            const auto glpk = cpuTime_.find(RunName("BM_Glpk", size));
            const auto pivora = cpuTime_.find(RunName("BM_RunSimplex", size));
            // A command-line filter may have skipped either run; such a size gets no line.
            if (glpk != cpuTime_.end() && pivora != cpuTime_.end()) {
                // 2.00 means that RunSimplex took twice as long as GLPK.
                std::printf("  %2d x %-2d  %.2f\n", size, size, pivora->second / glpk->second);
            }
        }
    }

private:
    // Must reproduce the library's own naming, function name, slash, argument, or the lookups find
    // nothing.
    static std::string RunName(const char* benchmark, int size)
    {
        char name[64];
        std::snprintf(name, sizeof name, "%s/%d", benchmark, size);
        return name;
    }

    std::map<std::string, double> cpuTime_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    PrintAgreement();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The ratios exist only once the runs have passed through the reporter.
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
