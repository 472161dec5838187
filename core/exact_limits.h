// How far a change d may go while rows of the form value + d * rate stay on
// their side of 0, in exact rationals: the ranges of a basis, proven.
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <optional>

namespace pivora {

// The limits found so far: none on a side no row has limited.
struct ExactLimits {
    std::optional<mpq_class> lower;
    std::optional<mpq_class> upper;

    // A row that must keep value + d * rate at least 0 (`atLeast`) or at
    // most 0.
    void Keep(const mpq_class& value, const mpq_class& rate, bool atLeast)
    {
        if (rate == 0)
            return;
        const mpq_class limit = -value / rate;
        if ((rate > 0) == atLeast)
            lower = lower ? std::max(*lower, limit) : limit;
        else
            upper = upper ? std::min(*upper, limit) : limit;
    }
};

} // namespace pivora
