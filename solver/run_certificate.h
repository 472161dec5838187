// RunSimplex with what its outcome rests on, under the names the command
// line has used: a run's certificate (solve.h's Certificate) filled beside
// the records. New code calls Solve and reads Outcome::certificate.
#pragma once

#include "solver/outcome.h"

namespace pivora {

using RunCertificate = Certificate;

// RunSimplex, also filling the certificate (unless a fault stops the run).
void RunSimplexWithCertificate(const TProblem& P, const int& m, const int& n, TSolutions& S, int& NSol,
                               RunCertificate& certificate);

} // namespace pivora
