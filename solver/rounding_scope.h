// Scopes for the floating-point environment of the basis proof. The proof
// leaves the caller's status flags, rounding mode and trap masks exactly as
// it found them, also when it ends by an exception.
#pragma once

#include <cfenv>

namespace pivora {

// Holds the caller's environment for the scope: inside it every trap is
// masked (an overflow yields inf, which the proof reads as "not proven"),
// the flags start clear and rounding is to nearest.
class ProofEnvironmentScope {
public:
    ProofEnvironmentScope()
    {
        std::feholdexcept(&caller_);
        std::fesetround(FE_TONEAREST);
    }
    ~ProofEnvironmentScope() { std::fesetenv(&caller_); }
    ProofEnvironmentScope(const ProofEnvironmentScope&) = delete;
    ProofEnvironmentScope& operator=(const ProofEnvironmentScope&) = delete;

private:
    std::fenv_t caller_;
};

// Rounds every operation of the scope in one direction (FE_UPWARD or
// FE_DOWNWARD), for both SSE and the x87 unit that long double uses; back to
// the previous mode at its end. The compiler may move arithmetic whose
// result stays in a register across the change of mode: a result must leave
// the scope through memory that the mode change could touch (an output
// parameter) or a volatile variable.
class RoundingScope {
public:
    explicit RoundingScope(int mode) : previous_(std::fegetround()) { std::fesetround(mode); }
    ~RoundingScope() { std::fesetround(previous_); }
    RoundingScope(const RoundingScope&) = delete;
    RoundingScope& operator=(const RoundingScope&) = delete;

private:
    int previous_;
};

} // namespace pivora
