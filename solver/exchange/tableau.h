// The ground floor's tableau under the path that code written against
// the exchange wing includes; new code includes solver/tableau.h.
#pragma once

#include "solver/tableau.h"
