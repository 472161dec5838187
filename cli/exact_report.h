// The exact verdict written out: the report with fractions and its proof in
// readable lines, and the "exact" member of the JSON object.
#pragma once

#include "cli/exact_verdict.h"
#include "core/edition.h"

#include <string>
#include <vector>

namespace pivora {

// runNSol is the 80-bit run's outcome, said where the exact verdict differs.
std::vector<std::string> ExactReportLines(const LpModel& model, const ExactVerdict& v, Edition edition, bool details,
                                          int runNSol);

// "exact": the optimum and each solution's x, slack, reduced_cost and
// shadow_price, or "farkas" with its rows and columns, or the point "x" and
// the "ray"; fractions as strings "p/q" or "p".
std::string ExactJson(const LpModel& model, const ExactVerdict& v, int runNSol);

} // namespace pivora
