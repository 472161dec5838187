// The one error the solver raises: an overflow, a division by zero or an
// invalid operation in its arithmetic. Floating-point traps stay masked; the
// solver reads the status flags and throws this at the point of the fault.
#pragma once

#include <stdexcept>

namespace pivora {

class ArithmeticFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace pivora
