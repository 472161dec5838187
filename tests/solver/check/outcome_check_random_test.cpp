// Random problems of every kind the solver meets, each solved in exact
// rational arithmetic too, and by the rules alone. Every wrong outcome of
// the rules is replaced, no clearly right one is, and afterwards every
// outcome is right. Prints, per kind and size, how often the rules went
// wrong, the check fired, and the outcome was replaced. (The check also
// fires on right verdicts of no solution or unbounded whose proof the rules'
// tableau has blurred; the re-solve confirms them and they stand.)
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>

#include "tests/solver/exact_lp.h"
#include "tests/solver/random_programs.h"

namespace pivora::testing {
namespace {

// An optimum within this of the exact one, relative to its magnitude, is
// right: rounding moves it by far less, a wrong basis by far more.
constexpr Extended Tolerance = 1e-6L;

// Recorded solutions whose largest deviation from the problem (below) is
// beyond ClearlyWrong must be replaced; those within ClearlyRight must keep
// their bits. The check draws its line at 1e-6, between the two.
constexpr double ClearlyWrong = 1e-5;
constexpr double ClearlyRight = 1e-7;

struct SizeClass {
    int lo;
    int hi;
    int trials;
};

// The outcome of the run is the exact one; an optimum to within Tolerance
// of the larger of its magnitude and the objective's scale, sum |c_j| times
// the largest x_j of solution 1 (an optimum of 0 is reached by cancellation,
// and an x_j that is exactly 0 may come out as rounding of the others).
bool Agrees(const ExactResult& exact, const LinearProgram& lp, const RunRecord& run)
{
    switch (exact.outcome) {
    case ExactOutcome::Infeasible:
        return run.NSol == 0;
    case ExactOutcome::Unbounded:
        return run.NSol == -1;
    case ExactOutcome::Optimal:
        break;
    }
    if (run.NSol < 1) {
        return false;
    }
    mpq_class costs = 0;
    mpq_class largest = 0;
    for (int j = 0; j < lp.n(); ++j) {
        costs += abs(ExactValue(lp.c[j]));
        largest = std::max(largest, ExactValue(std::max<Extended>(run.S[j + 1][0], 0)));
    }
    const mpq_class scale = abs(ExactValue(lp.constant)) + costs * largest;
    const mpq_class error = abs(ExactValue(run.S[0][0]) - exact.optimum);
    return error <= ExactValue(Tolerance) * std::max(mpq_class(abs(exact.optimum)), scale);
}

bool HasEquality(const LinearProgram& lp)
{
    for (const Constraint& row : lp.rows) {
        if (row.code == 0) {
            return true;
        }
    }
    return false;
}

mpq_class Magnitude(const mpq_class& v)
{
    return abs(v);
}

// Keeps the larger of `largest` and |deviation| / magnitude.
void Widen(double& largest, const mpq_class& deviation, const mpq_class& magnitude)
{
    if (magnitude != 0) {
        largest = std::max(largest, mpq_class(abs(deviation) / magnitude).get_d());
    }
}

// In exact arithmetic, the largest deviation of the recorded solutions of a
// run from what P gives, each relative to the magnitude of its terms: with
// x_j = max(S[j], 0), a constraint's violation, the difference between its
// slack and the recorded one, and the objective against S[0]; on problems
// without equalities also the identity that the prices min(S[q], 0) must
// satisfy (the objective row as a combination of the constraints).
double LargestDeviation(const LinearProgram& lp, const RunRecord& run)
{
    const int n = lp.n();
    double largest = 0;
    for (int k = 1; k <= run.NSol; ++k) {
        std::vector<mpq_class> x;
        for (int j = 1; j <= n; ++j) {
            x.push_back(ExactValue(std::max<Extended>(run.S[j][k - 1], 0)));
        }
        for (int i = 0; i < lp.m(); ++i) {
            const Constraint& row = lp.rows[i];
            mpq_class lhs = 0;
            mpq_class magnitude = Magnitude(ExactValue(row.b));
            for (int j = 0; j < n; ++j) {
                const mpq_class term = ExactValue(row.a[j]) * x[j];
                lhs += term;
                magnitude += Magnitude(term);
            }
            const mpq_class slack =
                row.code > 0 ? mpq_class(lhs - ExactValue(row.b)) : mpq_class(ExactValue(row.b) - lhs);
            const mpq_class recorded = row.code == 0 ? 0 : ExactValue(std::max<Extended>(run.S[n + 1 + i][k - 1], 0));
            Widen(largest, row.code == 0 || slack < 0 ? slack : mpq_class(0), magnitude);
            Widen(largest, slack - recorded, magnitude);
        }
        const mpq_class optimum = ExactValue(run.S[0][k - 1]);
        mpq_class value = ExactValue(lp.constant);
        mpq_class magnitude = Magnitude(value) + Magnitude(optimum);
        for (int j = 0; j < n; ++j) {
            const mpq_class term = ExactValue(lp.c[j]) * x[j];
            value += term;
            magnitude += Magnitude(term);
        }
        Widen(largest, value - optimum, magnitude);
        if (HasEquality(lp)) {
            continue;
        }
        const int sigma = lp.sense > 0 ? 1 : -1;
        mpq_class dualValue = sigma * ExactValue(lp.constant);
        mpq_class dualMagnitude = Magnitude(dualValue) + Magnitude(optimum);
        for (int i = 0; i < lp.m(); ++i) {
            const mpq_class price = ExactValue(std::min<Extended>(run.S[n + 1 + i][k - 1], 0));
            const int side = lp.rows[i].code > 0 ? -1 : 1;
            const mpq_class term = price * side * ExactValue(lp.rows[i].b);
            dualValue -= term;
            dualMagnitude += Magnitude(term);
        }
        Widen(largest, dualValue - sigma * optimum, dualMagnitude);
        for (int j = 0; j < n; ++j) {
            const mpq_class d = ExactValue(std::min<Extended>(run.S[j + 1][k - 1], 0));
            mpq_class residual = sigma * ExactValue(lp.c[j]) - d;
            mpq_class columnMagnitude = Magnitude(ExactValue(lp.c[j])) + Magnitude(d);
            for (int i = 0; i < lp.m(); ++i) {
                const mpq_class price = ExactValue(std::min<Extended>(run.S[n + 1 + i][k - 1], 0));
                const int side = lp.rows[i].code > 0 ? -1 : 1;
                const mpq_class term = price * side * ExactValue(lp.rows[i].a[j]);
                residual += term;
                columnMagnitude += Magnitude(term);
            }
            Widen(largest, residual, columnMagnitude);
        }
    }
    return largest;
}

struct Tally {
    int trials = 0;
    int rulesWrong = 0;
    int fired = 0;
    int replaced = 0;
    int kept = 0;
    int exact = 0;
};

const char* OutcomeName(const ExactResult& exact)
{
    return exact.outcome == ExactOutcome::Infeasible ? "no solution"
        : exact.outcome == ExactOutcome::Unbounded   ? "unbounded"
                                                     : "optimum";
}

void RunClass(const SizeClass& size, std::uint64_t seed)
{
    SpreadPrograms programs(seed);
    for (const SpreadKind& kind : SpreadKinds) {
        Tally tally;
        for (int trial = 0; trial < size.trials; ++trial) {
            const LinearProgram lp =
                programs.Next(programs.Uniform(size.lo, size.hi), programs.Uniform(size.lo, size.hi), kind);
            SCOPED_TRACE(::testing::Message()
                         << kind.name << ", trial " << trial << ", m " << lp.m() << ", n " << lp.n());
            const ExactResult exact = SolveExactly(lp);
            const auto rules = SolveByTheRule(lp);
            const auto run = Solve(lp);
            const Trace& s = run->trace;
            const bool rulesAgree = Agrees(exact, lp, *rules);
            const double rulesDeviation = LargestDeviation(lp, *rules);
            ++tally.trials;
            tally.rulesWrong += !rulesAgree || rulesDeviation > ClearlyWrong;
            tally.fired += s.checkFired;
            tally.replaced += s.outcomeReplaced;
            tally.kept += s.keptByBases;
            tally.exact += s.endedBy == EndingStep::Exact;

            const auto rulesText = [&] {
                return ::testing::Message()
                    << "rules gave " << rules->NSol << " / " << Text(rules->S[0][0]) << " deviating " << rulesDeviation
                    << ", exact " << OutcomeName(exact) << " " << exact.optimum.get_d();
            };
            EXPECT_TRUE(s.outcomeReplaced || (rulesAgree && rulesDeviation <= ClearlyWrong)) << rulesText();
            // With equalities S lacks the equalities' prices, so the prices'
            // identity, which the check tests, is beyond this measure.
            EXPECT_TRUE(!s.outcomeReplaced || !rulesAgree || rulesDeviation > ClearlyRight || HasEquality(lp))
                << rulesText();
            EXPECT_TRUE(Agrees(exact, lp, *run)) << "reported " << run->NSol << " / " << Text(run->S[0][0])
                                                 << ", exact " << OutcomeName(exact) << " " << exact.optimum.get_d();
            EXPECT_LE(LargestDeviation(lp, *run), ClearlyWrong);
        }
        std::cout << "sizes " << size.lo << ".." << size.hi << ", " << kind.name << ": " << tally.trials
                  << " problems, rules wrong in " << tally.rulesWrong << ", check fired in " << tally.fired
                  << ", kept by its bases in " << tally.kept << ", outcome replaced in " << tally.replaced
                  << ", ended by the exact method in " << tally.exact << "\n";
    }
}

TEST(OutcomeCheck, ReplacesExactlyTheWrongOutcomesAndEndsWithTheTrueOne)
{
    // PIVORA_CHECK_SCALE multiplies the number of problems, for a longer
    // measurement than the everyday run.
    const int scale = std::getenv("PIVORA_CHECK_SCALE") ? std::atoi(std::getenv("PIVORA_CHECK_SCALE")) : 1;
    const SizeClass classes[] = {{1, 15, 200 * scale}, {16, 30, 60 * scale}, {31, 50, 20 * scale}};
    std::uint64_t seed = 31337;
    for (const SizeClass& size : classes) {
        RunClass(size, seed++);
    }
}

} // namespace
} // namespace pivora::testing
