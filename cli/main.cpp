// pivora-solve: the Pivora engine and report for MPS and CPLEX LP files.
#include "cli/options.h"
#include "cli/solve_file.h"

#include <cfenv>
#include <fpu_control.h>
#include <iostream>

namespace {

// The settings the window sets at start-up: x87 with a 64-bit significand,
// round to nearest with ties to even, every trap masked (the solver reads the
// status flags itself).
void UseExtendedPrecision()
{
    fpu_control_t word;
    _FPU_GETCW(word);
    word &= ~(_FPU_EXTENDED | _FPU_RC_ZERO);
    word |= _FPU_EXTENDED | _FPU_RC_NEAREST | _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM |
        _FPU_MASK_PM;
    std::feclearexcept(FE_ALL_EXCEPT);
    _FPU_SETCW(word);
}

} // namespace

int main(int argc, char** argv)
{
    UseExtendedPrecision();
    const pivora::ParsedOptions parsed = pivora::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    switch (parsed.action) {
    case pivora::ParsedOptions::Action::Refuse:
        std::cerr << "pivora-solve: " << parsed.text << "\nTry pivora-solve --help\n";
        return pivora::BadInput;
    case pivora::ParsedOptions::Action::ShowHelp:
        std::cout << parsed.text;
        return pivora::Solved;
    case pivora::ParsedOptions::Action::Solve:
        break;
    }
    return pivora::SolveFile(parsed.options, std::cout, std::cerr);
}
