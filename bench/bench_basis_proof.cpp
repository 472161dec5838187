// Time per proof of a random basis (m = n = 10, 25, 50) for each kind of
// numbers, with how often the exact path ran, how often a basis was refused
// (singular, or the exact path over its budget) and how often a value of
// the tableau's constant column or objective row stayed unproven. Times are
// the thread's processor time: the machine may be shared.
#include <cstdio>
#include <ctime>
#include <memory>

#include "solver/proof/basis_proof.h"
#include "tests/solver/proof/random_basis.h"

namespace {

using namespace pivora;
using namespace pivora::testing;

struct Figures {
    int proofs = 0;
    int refused = 0;
    int exact = 0;
    int unknownSign = 0; // proofs with some value of unknown sign
    int notRounded = 0;  // proofs with some value not proven correctly rounded
    double milliseconds = 0;
    double slowest = 0;
};

bool Proven(const ProvenValue& v, bool& signKnown)
{
    signKnown = signKnown && v.sign != ProvenSign::Unknown;
    return v.correctlyRounded;
}

double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void Measure(const BasisCase& c, Figures& figures)
{
    BasisProof proof;
    const double start = ThreadMilliseconds();
    const bool proved = proof.Prove(Problem(c.P, c.m, c.n), c.basis, c.equalityOfColumn);
    const double elapsed = ThreadMilliseconds() - start;
    figures.milliseconds += elapsed;
    figures.slowest = elapsed > figures.slowest ? elapsed : figures.slowest;
    ++figures.proofs;
    if (!proved) {
        ++figures.refused;
        return;
    }
    figures.exact += proof.UsedExactArithmetic();
    bool signKnown = true;
    bool rounded = Proven(proof.ObjectiveValue(), signKnown);
    for (int i = 0; i < c.m; ++i) {
        rounded = Proven(proof.Constant(i), signKnown) && rounded;
    }
    for (int j = 0; j < c.n; ++j) {
        rounded = Proven(proof.ObjectiveEntry(j), signKnown) && rounded;
    }
    figures.unknownSign += !signKnown;
    figures.notRounded += !rounded;
}

} // namespace

int main()
{
    const NumberKind kinds[] = {NumberKind::SmallIntegers, NumberKind::BinaryScaled, NumberKind::WideRange,
                                NumberKind::NearLimits};
    RandomBases random(4711);
    std::printf("%-16s %4s %7s %9s %8s %8s %6s %7s %8s\n", "numbers", "m=n", "proofs", "ms/proof", "slowest", "refused",
                "exact", "sign ?", "round ?");
    for (const NumberKind kind : kinds) {
        for (const int size : {10, 25, 50}) {
            Figures figures;
            for (int draw = 0; draw < 40; ++draw) {
                Measure(random.Draw(kind, size, size), figures);
            }
            std::printf("%-16s %4d %7d %9.3f %8.3f %8d %6d %7d %8d\n", NameOf(kind), size, figures.proofs,
                        figures.milliseconds / figures.proofs, figures.slowest, figures.refused, figures.exact,
                        figures.unknownSign, figures.notRounded);
        }
    }
}
