// The report's two text views: the exchange steps of the shown run (after
// every outcome) and the sensitivity ranges of its optimum.
#pragma once

#include "core/edition.h"
#include "window/report_views.h"

namespace pivora {

ReportViewKind StepsView(Edition edition);
ReportViewKind RangesView(Edition edition);

} // namespace pivora
