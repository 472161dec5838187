// What RunSimplex throws where the Solve refused: nothing proved an outcome
// within the bounds that keep a Solve to seconds, and RunSimplex's NSol has no
// value for "none". The Solve itself returns Verdict::Refused instead.
#pragma once

#include <stdexcept>

namespace pivora {

class UnprovenOutcome : public std::runtime_error {
public:
    UnprovenOutcome() : std::runtime_error("No outcome could be proven") {}
};

} // namespace pivora
