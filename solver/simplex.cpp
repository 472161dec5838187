/*
 * Wraps the record-writing solve for callers who pass plain arrays, turning a refused verdict into
 * an exception once the solve has returned.
 */
#include "solver/simplex.h"

#include "solver/run_certificate.h"
#include "solver/solve.h"

namespace pivora {

namespace {

void ThrowIfRefused(Verdict verdict)
{
    if (verdict == Verdict::Refused) {
        throw UnprovenOutcome();
    }
}

} // namespace

void RunSimplex(const TProblem& P, const int& m, const int& n, TSolutions& S, int& NSol)
{
    Outcome outcome;
    ThrowIfRefused(SolveIntoRecords(Problem(P, m, n), S, NSol, outcome));
}

void RunSimplexWithCertificate(const TProblem& P, const int& m, const int& n, TSolutions& S, int& NSol,
                               RunCertificate& certificate)
{
    Outcome outcome;
    ThrowIfRefused(SolveIntoRecords(Problem(P, m, n), S, NSol, outcome));
    // Reached only when nothing threw, so a refusal or an arithmetic fault leaves the caller's
    // certificate as it was.
    certificate = outcome.certificate;
}

} // namespace pivora
