// The walk from the first optimum over neighbouring optimal bases: each step
// brings in a non-basic variable whose objective-row entry is exactly 0, so
// the optimum stays the same to the last bit, and records the basis reached.
#pragma once

#include "solver/records.h"
#include "solver/run_certificate.h"
#include "solver/run_statistics.h"
#include "solver/tableau.h"

namespace pivora {

// Starts with the tableau optimal: records solution 1 (NSol = 1), then walks.
// The walk ends when no candidate column is left, the chosen column is
// unbounded, the new solution repeats solution 1 (which is then dropped), or
// 50 are recorded. The basis of each solution goes to the certificate.
// Returns the number of columns of S written, a dropped repeat included.
int RecordOptima(Tableau& t, int sigma, TSolutions& S, int& NSol, RunStatistics& statistics,
                  RunCertificate& certificate);

} // namespace pivora
