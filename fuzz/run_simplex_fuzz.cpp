// RunSimplex on small problems built from bytes. Two bytes give m and n
// (1..8 each); then each entry of rows 0..m, columns 0..n+1 takes one byte,
// which picks a small integer or one of the extreme values a cell can hold.
// Every run must end, with a valid outcome whose recorded solutions are
// finite and a problem matrix left as it was, or with an ArithmeticFault
// carrying one of its three texts.
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "solver/simplex.h"

namespace {

using pivora::Extended;

constexpr int MaxSize = 8;

// 19 small integers -9..9, then values at the edges of the range.
const Extended Extremes[] = {
    1e4900L,   -1e4900L, LDBL_TRUE_MIN, -LDBL_TRUE_MIN, LDBL_MIN / 4, LDBL_MIN, 1.7E308L,
    -1.7E308L, LDBL_MAX, 0.5L,          1e-9L,          1e-10L,       0.1L,
};

Extended Entry(std::uint8_t byte)
{
    const int index = byte % (19 + static_cast<int>(std::size(Extremes)));
    return index < 19 ? static_cast<Extended>(index - 9) : Extremes[index - 19];
}

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

bool IsFaultText(const char* text)
{
    return std::strcmp(text, "Floating point overflow") == 0 ||
        std::strcmp(text, "Floating point division by zero") == 0 ||
        std::strcmp(text, "Invalid floating point operation") == 0;
}

void CheckOutcome(const pivora::TSolutions& S, int NSol, int m, int n)
{
    Require(NSol == 0 || NSol == -1 || (NSol >= 1 && NSol <= 50));
    for (int k = 1; k <= NSol; ++k) {
        for (int q = 0; q <= n + m; ++q) {
            Require(std::isfinite(S[q][k - 1]));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    const int m = 1 + data[0] % MaxSize;
    const int n = 1 + data[1] % MaxSize;
    const std::size_t entries = static_cast<std::size_t>(m + 1) * (n + 2);
    if (size < 2 + entries) {
        return 0;
    }
    auto P = std::make_unique<pivora::TProblem>();
    *P = {};
    for (int i = 0; i <= m; ++i) {
        for (int j = 0; j <= n + 1; ++j) {
            (*P)[i][j] = Entry(data[2 + i * (n + 2) + j]);
        }
    }
    const auto before = std::make_unique<pivora::TProblem>(*P);
    auto S = std::make_unique<pivora::TSolutions>();
    int NSol = 99;
    try {
        pivora::RunSimplex(*P, m, n, *S, NSol);
        CheckOutcome(*S, NSol, m, n);
    } catch (const pivora::ArithmeticFault& fault) {
        Require(IsFaultText(fault.what()));
    }
    Require(std::memcmp(P.get(), before.get(), sizeof(pivora::TProblem)) == 0);
    std::feclearexcept(FE_ALL_EXCEPT);
    return 0;
}
