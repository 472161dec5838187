// The report's views of text, each with the check box "Fractions": the
// sensitivity ranges of the shown optimum, the detailed report of every
// solution, and the dual problem.
#pragma once

#include "core/edition.h"
#include "window/report_views.h"

namespace pivora {

ReportViewKind RangesView(Edition edition);
ReportViewKind DetailedReportView(Edition edition);
ReportViewKind DualView(Edition edition);

} // namespace pivora
