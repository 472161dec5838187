// The processor's floating-point settings for the whole run.
#pragma once

namespace pivora {

// x87: 64-bit significand, round to nearest with ties to even. Every trap
// stays masked: the toolkit and the system libraries are not built for
// unmasked traps, so the solver reads the status flags after its operations
// and reports overflow, division by zero and invalid operations itself.
void UseExtendedPrecision();

} // namespace pivora
