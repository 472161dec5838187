// What a run of the exchange method writes to and heeds: the outcome it
// records (NSol as it goes, the solutions, the certificate), the log of its
// exchange steps, and the request that may stop it.
#pragma once

#include "solver/outcome.h"
#include "solver/trace.h"

namespace pivora {

struct Recording {
    Outcome& outcome;
    ExchangeRecord& log;
    StopFlag stop;
};

} // namespace pivora
