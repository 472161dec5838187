// The report's view of the exchange steps: the tableaus set as tables
// (TableauSheet), in the run's decimals or in exact fractions of the numbers
// as typed.
#pragma once

#include "core/edition.h"
#include "window/report_views.h"

namespace pivora {

ReportViewKind StepsView(Edition edition);

} // namespace pivora
