// The report's view of every optimal corner of the shown optimum: the
// vertices of the optimal face, each with its x and y, the report's
// solutions marked, and its unbounded directions.
#pragma once

#include "core/edition.h"
#include "window/report_views.h"

namespace pivora {

ReportViewKind AllOptimaView(Edition edition);

} // namespace pivora
