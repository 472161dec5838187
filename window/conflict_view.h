// The report's view of why the shown problem has no feasible solution: the
// smallest set of constraints that cannot hold together, with their
// multipliers; its rows are also marked in the constraint grid's row headers
// until the next edit.
#pragma once

#include "core/edition.h"
#include "window/report_views.h"

namespace pivora {

class CellGrid;

ReportViewKind ConflictView(Edition edition, CellGrid& constraints);

} // namespace pivora
