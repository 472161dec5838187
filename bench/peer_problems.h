// The random problems that every solver of the peer benchmark reads. One
// generator builds them all; the class of coefficients decides only how a
// single number is drawn, so the shapes, relations and planted points are the
// same kind in every class.
#pragma once

#include <memory>
#include <vector>

#include "solver/records.h"

namespace pivora {

enum class CoefficientClass {
    SmallIntegers, // -9..9
    BinaryScaled,  // +-(1 + k/16) 2^e, e in -20..20: exact in binary
    WideRange,     // magnitudes log-uniform between 1e-160 and 1e160
};

inline constexpr CoefficientClass CoefficientClasses[] = {CoefficientClass::SmallIntegers,
                                                          CoefficientClass::BinaryScaled, CoefficientClass::WideRange};

const char* ClassName(CoefficientClass coefficients);

struct PeerProblem {
    TProblem P;
    int m;
    int n;
};

// `count` problems of size x size, the same ones on every call. Every entry
// is a double, so a solver that reads doubles reads the problem as it is.
std::vector<std::unique_ptr<PeerProblem>> PeerProblems(CoefficientClass coefficients, int size, int count);

// The coefficients row by row, then the right-hand sides, then the objective's
// coefficients: the order in which a peer's copy of a problem is compared.
std::vector<double> GivenEntries(const PeerProblem& problem);

} // namespace pivora
