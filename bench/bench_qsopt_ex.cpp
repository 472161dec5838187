// Pivora's Solve beside QSopt_ex's exact solver on the same wide-range
// problems (magnitudes 1e-160..1e160, bench_solve_times' draws), QSopt_ex
// given the exact rationals of the 80-bit values: per problem, each one's
// verdict and CPU time, and whether Pivora's optimum is the exact one
// rounded (within 2^-63 of it). QSopt_ex runs in a child process of its own,
// stopped once it has used the time limit in CPU seconds; its time is the
// child's. Pivora's is thread CPU time, so other load on the machine counts
// for little.
//
// Arguments: [problems per size [seconds per QSopt_ex run [sizes...]]],
// by default 3 problems at 25 x 25 and 3 at 50 x 50, 120 seconds.
#include <gmp.h>
extern "C" {
#include <qsopt_ex/QSopt_ex.h>
}

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bench/timed_problems.h"
#include "solver/proof/exact_values.h"
#include "solver/solve.h"

namespace {

using namespace pivora;
using namespace pivora::bench;

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

struct PeerVerdict {
    std::string name;    // "optimal", "infeasible", "unbounded", or why there is none
    std::string optimum; // the optimum as an exact fraction, for "optimal"
    double seconds = 0;
};

// The problem into QSopt_ex's rational form: x >= 0, rows by their relation,
// the objective with its sense.
mpq_QSprob QSoptProblem(const TimedProblem& problem)
{
    const int m = problem.m;
    const int n = problem.n;
    mpq_QSprob lp = mpq_QScreate_prob("pivora", problem.P[m][n + 1] > 0 ? QS_MAX : QS_MIN);
    mpq_class zero = 0;
    for (int j = 0; j < n; ++j) {
        mpq_class cost = ExactValue(problem.P[m][j]);
        mpq_QSnew_col(lp, cost.get_mpq_t(), zero.get_mpq_t(), mpq_ILL_MAXDOUBLE, nullptr);
    }
    for (int i = 0; i < m; ++i) {
        std::vector<int> index;
        std::vector<mpq_class> value;
        for (int j = 0; j < n; ++j) {
            if (problem.P[i][j] != 0) {
                index.push_back(j);
                value.push_back(ExactValue(problem.P[i][j]));
            }
        }
        std::vector<mpq_t> raw(value.size());
        for (std::size_t k = 0; k < value.size(); ++k) {
            mpq_init(raw[k]);
            mpq_set(raw[k], value[k].get_mpq_t());
        }
        mpq_t rhs;
        mpq_init(rhs);
        mpq_set(rhs, ExactValue(problem.P[i][n]).get_mpq_t());
        const Extended code = problem.P[i][n + 1];
        const char sense = code > 0 ? 'G' : code == 0 ? 'E' : 'L';
        mpq_QSadd_row(lp, static_cast<int>(index.size()), index.data(), raw.data(), &rhs, sense, nullptr);
        mpq_clear(rhs);
        for (mpq_t& v : raw) {
            mpq_clear(v);
        }
    }
    return lp;
}

// In the child: solves and writes "verdict optimum" to `out`.
void SolveInChild(const TimedProblem& problem, int out)
{
    QSexactStart();
    mpq_QSprob lp = QSoptProblem(problem);
    int status = 0;
    std::string line = "failed";
    if (QSexact_solver(lp, nullptr, nullptr, nullptr, DUAL_SIMPLEX, &status) == 0) {
        line = status == QS_LP_OPTIMAL   ? "optimal"
            : status == QS_LP_INFEASIBLE ? "infeasible"
            : status == QS_LP_UNBOUNDED  ? "unbounded"
                                         : "status-" + std::to_string(status);
        if (status == QS_LP_OPTIMAL) {
            mpq_t value;
            mpq_init(value);
            mpq_QSget_objval(lp, &value);
            line += " " + mpq_class(value).get_str();
            mpq_clear(value);
        }
    }
    if (write(out, line.data(), line.size()) < 0) {
        std::_Exit(2);
    }
    std::_Exit(0);
}

PeerVerdict SolveWithQSopt(const TimedProblem& problem, int seconds)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return {"no pipe", "", 0};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const rlimit limit{static_cast<rlim_t>(seconds), static_cast<rlim_t>(seconds)};
        setrlimit(RLIMIT_CPU, &limit);
        // QSopt_ex reports its rounds on standard output.
        if (freopen("/dev/null", "w", stdout) == nullptr) {
            std::_Exit(2);
        }
        SolveInChild(problem, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    PeerVerdict verdict;
    verdict.seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
        1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    if (WIFSIGNALED(status)) {
        verdict.name = "over " + std::to_string(seconds) + " s";
        return verdict;
    }
    const std::size_t blank = text.find(' ');
    verdict.name = text.substr(0, blank);
    if (blank != std::string::npos) {
        verdict.optimum = text.substr(blank + 1);
    }
    return verdict;
}

const char* VerdictName(const Outcome& outcome)
{
    return outcome.NSol > 0 ? "optimal" : outcome.NSol == 0 ? "infeasible" : "unbounded";
}

// Pivora's optimum against the exact one: "exact rounded" within 2^-63 of
// it, else how far off.
std::string Agreement(const Outcome& outcome, const PeerVerdict& qsopt)
{
    const bool qsoptDecided = qsopt.name == "optimal" || qsopt.name == "infeasible" || qsopt.name == "unbounded";
    if (!qsoptDecided) {
        return "QSopt_ex gave no verdict";
    }
    if (qsopt.name != VerdictName(outcome)) {
        return "VERDICTS DIFFER";
    }
    if (outcome.NSol < 1) {
        return "same verdict";
    }
    const mpq_class exact(qsopt.optimum);
    const mpq_class error = abs(ExactValue(outcome.S[0][0]) - exact);
    if (error <= ExactValue(0x1p-63L) * abs(exact)) {
        return "same verdict, optimum the exact one rounded";
    }
    return "OPTIMUM OFF by " + std::to_string(mpq_class(error / abs(exact)).get_d()) + " relative";
}

} // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 3;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 120;
    std::vector<int> sizes;
    for (int k = 3; k < argc; ++k) {
        sizes.push_back(std::atoi(argv[k]));
    }
    if (sizes.empty()) {
        sizes = {25, 50};
    }
    auto outcome = std::make_unique<Outcome>();
    for (const int size : sizes) {
        Draws draws(1000 * WideRange + size);
        for (int k = 0; k < count; ++k) {
            const auto problem = Draw(draws, WideRange, size);
            Trace trace;
            const double start = ThreadSeconds();
            pivora::Solve(pivora::Problem(problem->P, problem->m, problem->n), *outcome, trace);
            const double pivora = ThreadSeconds() - start;
            const PeerVerdict qsopt = SolveWithQSopt(*problem, seconds);
            std::printf("wide-range %2d x %-2d #%d  Pivora %-10s %9.3f ms | QSopt_ex %-10s %10.3f s | %s\n", size, size,
                        k, VerdictName(*outcome), 1e3 * pivora, qsopt.name.c_str(), qsopt.seconds,
                        Agreement(*outcome, qsopt).c_str());
            std::fflush(stdout);
        }
    }
}
