// The ground floor's set-up under the path that code written against
// the exchange wing includes; new code includes solver/set_up.h.
#pragma once

#include "solver/set_up.h"
