#include "solver/simplex.h"

namespace pivora {

void RunSimplex(const TProblem&, const int&, const int&, TSolutions&, int& NSol) { NSol = 0; }

} // namespace pivora
