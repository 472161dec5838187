#include "solver/simplex.h"

#include "solver/run_certificate.h"
#include "solver/solve.h"

namespace pivora {
namespace {

// A Solve into the caller's records. Whatever ends the run, the records get
// what it had recorded by then: after a fault, as a trapping processor would
// have left them.
void SolveInto(const Problem& problem, TSolutions& S, int& NSol, Outcome& outcome)
{
    Trace trace;
    try {
        Solve(problem, outcome, trace);
    } catch (...) {
        WriteRecords(outcome, problem, S, NSol);
        throw;
    }
    WriteRecords(outcome, problem, S, NSol);
}

} // namespace

void RunSimplex(const TProblem& P, const int& m, const int& n, TSolutions& S, int& NSol)
{
    Outcome outcome;
    SolveInto(Problem(P, m, n), S, NSol, outcome);
}

void RunSimplexWithCertificate(const TProblem& P, const int& m, const int& n, TSolutions& S, int& NSol,
                               RunCertificate& certificate)
{
    Outcome outcome;
    SolveInto(Problem(P, m, n), S, NSol, outcome);
    certificate = outcome.certificate;
}

} // namespace pivora
