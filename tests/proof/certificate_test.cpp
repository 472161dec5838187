// Every outcome of a run, proved in rational arithmetic from the basis the
// run reports: an optimum by a feasible basic solution with no improving
// column, for every solution of the walk; "no solution" by a row that no
// x >= 0 can meet; "unbounded" by a feasible basis and a column that rises
// without limit. On a badly scaled problem an outcome whose basis proves
// nothing (see ReportedOptimumHolds and VerdictConfirmed) must at least agree
// with an independent exact solver. The problems are random (fixed seed);
// PIVORA_CERTIFICATE_SCALE multiplies their number.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gmpxx.h>
#include <gtest/gtest.h>

#include "tests/proof/exact_basis.h"
#include "tests/solver/exact_lp.h"
#include "tests/solver/random_programs.h"
#include "tests/solver/solver_fixtures.h"

namespace pivora::testing {
namespace {

// The basic solution is feasible: basic values >= 0, an equality slack still
// basic at 0. Fills the basic values.
::testing::AssertionResult BasicSolutionFeasible(const ExactSystem& s, const ExactBasis& basis,
                                                 const BasisAlgebra& algebra, Vector& value)
{
    value = algebra.Solve(s.rhs);
    for (int i = 0; i < s.m; ++i) {
        const bool met = s.IsEqualitySlack(basis.basic[i]) ? value[i] == 0 : value[i] >= 0;
        if (!met) {
            return ::testing::AssertionFailure() << "row " << i << " has basic value " << value[i].get_d();
        }
    }
    return ::testing::AssertionSuccess();
}

Vector BasicPrices(const ExactSystem& s, const ExactBasis& basis)
{
    Vector cB(s.m);
    for (int i = 0; i < s.m; ++i) {
        cB[i] = s.price[basis.basic[i]];
    }
    return cB;
}

// Reduced cost of non-basic column k: price minus y.column, B^T y = cB.
mpq_class ReducedCost(const ExactSystem& s, const ExactBasis& basis, const Vector& y, int k)
{
    const int column = basis.nonbasic[k];
    return s.price[column] - Dot(y, s.Column(column));
}

// How far a reported optimum may be off. The solver's check passes a point
// whose every equation holds within 1e-6 of its terms; the exact optimum
// moves, to first order, by 1e-6 times its resolution when every datum
// moves by 1e-6 of its size: |c0| + |cB|.|xB| + |y|.(|b| + |B| |xB|), y the
// exact dual values. That bound is the one stated here; the dual values
// weigh in how ill-conditioned the basis is, and on well-conditioned ones
// it is about 1e-6 of the optimum's own terms.
const mpq_class OptimumTolerance(1, 1000000);

mpq_class OptimumResolution(const ExactSystem& s, const BasisAlgebra& algebra, const Vector& cB, const Vector& y,
                            const Vector& value)
{
    const Vector spread = algebra.Spread(value);
    mpq_class resolution = abs(s.constant);
    for (int i = 0; i < s.m; ++i) {
        resolution += abs(cB[i] * value[i]) + abs(y[i]) * (abs(s.rhs[i]) + spread[i]);
    }
    return resolution;
}

// The largest error of a reported optimum seen so far, relative to its
// resolution.
double largestRelativeError = 0;

// Solution k: its basis is feasible and optimal, and S[0][k-1] is the
// basis's exact optimum within OptimumTolerance of its resolution.
::testing::AssertionResult OptimumProved(const ExactSystem& s, const Certificate& certificate, const TSolutions& S,
                                         int k)
{
    const ExactBasis basis = BasisOf(certificate.solutionBasis[k - 1], certificate, s.m, s.n);
    const BasisAlgebra algebra(s, basis);
    if (algebra.Singular()) {
        return ::testing::AssertionFailure() << "solution " << k << ": singular basis";
    }
    Vector value;
    auto feasible = BasicSolutionFeasible(s, basis, algebra, value);
    if (!feasible) {
        return feasible << " (solution " << k << ")";
    }
    const Vector cB = BasicPrices(s, basis);
    const Vector y = algebra.SolveTransposed(cB);
    for (int j = 0; j < s.n; ++j) {
        const mpq_class reduced = ReducedCost(s, basis, y, j);
        if (!s.IsEqualitySlack(basis.nonbasic[j]) && reduced > 0) {
            return ::testing::AssertionFailure()
                << "solution " << k << ": column " << j << " improves by " << reduced.get_d();
        }
    }
    const mpq_class optimum = s.sigma * (s.constant + Dot(cB, value));
    const mpq_class resolution = OptimumResolution(s, algebra, cB, y, value);
    const mpq_class error = abs(ExactValue(S[0][k - 1]) - optimum);
    if (error > OptimumTolerance * resolution) {
        return ::testing::AssertionFailure() << "solution " << k << ": reported " << Text(S[0][k - 1]) << ", exact "
                                             << optimum.get_d() << ", resolution " << resolution.get_d();
    }
    if (resolution > 0) {
        largestRelativeError = std::max(largestRelativeError, mpq_class(error / resolution).get_d());
    }
    return ::testing::AssertionSuccess();
}

// The proving row, recomputed: its basic variable equals the row's constant
// plus entry * variable over the eligible columns, yet no x >= 0 brings a
// slack >= 0 (or an equality slack = 0) there.
::testing::AssertionResult InfeasibilityProved(const ExactSystem& s, const Certificate& certificate)
{
    const int r = certificate.provingRow;
    if (r < 0 || r >= s.m) {
        return ::testing::AssertionFailure() << "no proving row: " << r;
    }
    const ExactBasis basis = BasisOf(certificate.finalBasis, certificate, s.m, s.n);
    const BasisAlgebra algebra(s, basis);
    if (algebra.Singular()) {
        return ::testing::AssertionFailure() << "singular basis";
    }
    const Vector u = algebra.InverseRow(r);
    const mpq_class constant = Dot(u, s.rhs);
    bool allAtMostZero = true;
    bool allAtLeastZero = true;
    for (int k = 0; k < s.n; ++k) {
        const int column = basis.nonbasic[k];
        if (s.IsEqualitySlack(column)) {
            continue; // held at 0
        }
        const mpq_class entry = -Dot(u, s.Column(column));
        allAtMostZero = allAtMostZero && entry <= 0;
        allAtLeastZero = allAtLeastZero && entry >= 0;
    }
    // An equality slack must reach 0 from either side.
    const bool proved = s.IsEqualitySlack(basis.basic[r])
        ? (constant < 0 && allAtMostZero) || (constant > 0 && allAtLeastZero)
        : constant < 0 && allAtMostZero;
    if (!proved) {
        return ::testing::AssertionFailure() << "row " << r << " proves nothing (constant " << constant.get_d() << ")";
    }
    return ::testing::AssertionSuccess();
}

// The final basis is feasible and the proving column, recomputed, rises
// with no constraint row falling and the objective rising.
::testing::AssertionResult UnboundednessProved(const ExactSystem& s, const Certificate& certificate)
{
    const int q = certificate.provingColumn;
    if (q < 0 || q >= s.n) {
        return ::testing::AssertionFailure() << "no proving column: " << q;
    }
    const ExactBasis basis = BasisOf(certificate.finalBasis, certificate, s.m, s.n);
    const int column = basis.nonbasic[q];
    if (s.IsEqualitySlack(column)) {
        return ::testing::AssertionFailure() << "proving column holds an equality slack";
    }
    const BasisAlgebra algebra(s, basis);
    if (algebra.Singular()) {
        return ::testing::AssertionFailure() << "singular basis";
    }
    Vector value;
    auto feasible = BasicSolutionFeasible(s, basis, algebra, value);
    if (!feasible) {
        return feasible;
    }
    const Vector w = algebra.Solve(s.Column(column)); // the tableau column is -w
    for (int i = 0; i < s.m; ++i) {
        const bool holds = s.IsEqualitySlack(basis.basic[i]) ? w[i] == 0 : w[i] <= 0;
        if (!holds) {
            return ::testing::AssertionFailure() << "row " << i << " limits column " << q;
        }
    }
    const Vector y = algebra.SolveTransposed(BasicPrices(s, basis));
    if (!(ReducedCost(s, basis, y, q) > 0)) {
        return ::testing::AssertionFailure() << "column " << q << " does not improve the objective";
    }
    return ::testing::AssertionSuccess();
}

int Scale()
{
    const char* text = std::getenv("PIVORA_CERTIFICATE_SCALE");
    return text ? std::max(1, std::atoi(text)) : 1;
}

struct Tally {
    int problems = 0;
    int optimal = 0;
    int infeasible = 0;
    int unbounded = 0;
    int solvedAgain = 0;
    int provedExactly = 0;
    int optimumConfirmed = 0;
    int verdictConfirmed = 0;
};

::testing::AssertionResult OutcomeProved(const ExactSystem& s, const Certificate& certificate, const TSolutions& S,
                                         int NSol)
{
    if (NSol == 0) {
        return InfeasibilityProved(s, certificate);
    }
    if (NSol == -1) {
        return UnboundednessProved(s, certificate);
    }
    if (NSol < 1 || NSol > MaxSolutions) {
        return ::testing::AssertionFailure() << "NSol " << NSol;
    }
    for (int k = 1; k <= NSol; ++k) {
        auto proof = OptimumProved(s, certificate, S, k);
        if (!proof) {
            return proof;
        }
    }
    return ::testing::AssertionSuccess();
}

// On badly scaled problems the exchange step's flush can clear a value that
// is small but genuine (1e-10 next to terms of 1), and a run can end on a
// neighbour of the true optimal basis whose exact basic values lie a little
// below 0. The reported optimum then still holds within the solver's
// promise: each reported point x (basic values from S, the rest 0) meets
// x >= 0 and every constraint within OptimumTolerance of its terms, and each
// reported optimum lies within OptimumTolerance of |c0| + |z| + sum |c_j x_j|
// of the true optimum z, which the independent exact solver gives.
::testing::AssertionResult ReportedOptimumHolds(const LinearProgram& lp, const Certificate& certificate,
                                                const TSolutions& S, int NSol)
{
    const ExactResult exact = SolveExactly(lp);
    if (exact.outcome != ExactOutcome::Optimal) {
        return ::testing::AssertionFailure() << "an optimum reported for a problem that has none";
    }
    const int m = lp.m();
    const int n = lp.n();
    for (int k = 1; k <= NSol; ++k) {
        Vector x(n, 0);
        const BasisLabels& basis = certificate.solutionBasis[k - 1];
        for (int i = 0; i < m; ++i) {
            if (basis.rowLabel[i] > 0) {
                x[basis.rowLabel[i] - 1] = ExactValue(S[basis.rowLabel[i]][k - 1]);
            }
        }
        mpq_class largest = 0;
        for (const mpq_class& value : x) {
            largest = std::max(largest, mpq_class(abs(value)));
        }
        for (int j = 0; j < n; ++j) {
            if (x[j] < -OptimumTolerance * largest) {
                return ::testing::AssertionFailure() << "solution " << k << ": x" << j + 1 << " = " << x[j].get_d();
            }
        }
        for (int i = 0; i < m; ++i) {
            const Constraint& row = lp.rows[i];
            mpq_class excess = -ExactValue(row.b); // a_i.x - b_i
            mpq_class magnitude = abs(ExactValue(row.b));
            for (int j = 0; j < n; ++j) {
                const mpq_class term = ExactValue(row.a[j]) * x[j];
                excess += term;
                magnitude += abs(term);
            }
            const mpq_class miss = row.code == Eq ? mpq_class(abs(excess))
                : row.code == Le                  ? excess
                                                  : mpq_class(-excess);
            if (miss > OptimumTolerance * magnitude) {
                return ::testing::AssertionFailure()
                    << "solution " << k << ": constraint " << i + 1 << " missed by " << miss.get_d();
            }
        }
        const mpq_class reported = ExactValue(S[0][k - 1]);
        mpq_class magnitude = abs(ExactValue(lp.constant)) + abs(exact.optimum);
        for (int j = 0; j < n; ++j) {
            magnitude += abs(ExactValue(lp.c[j]) * x[j]);
        }
        if (abs(reported - exact.optimum) > OptimumTolerance * magnitude) {
            return ::testing::AssertionFailure()
                << "solution " << k << ": reported " << Text(S[0][k - 1]) << ", true optimum " << exact.optimum.get_d();
        }
    }
    return ::testing::AssertionSuccess();
}

// For the same reason the run's tableau may no longer be the one its labels
// name: a "no solution" or "unbounded" verdict rests on a proof the run
// checked against the problem within its tolerance, but the labels give no
// exact certificate. Such a verdict must at least be the true one: the
// independent exact solver decides.
::testing::AssertionResult VerdictConfirmed(const LinearProgram& lp, int NSol)
{
    if (NSol > 0) {
        return ::testing::AssertionFailure() << "an optimum must be proved by its bases";
    }
    const ExactResult exact = SolveExactly(lp);
    switch (exact.outcome) {
    case ExactOutcome::Infeasible:
        return NSol == 0 ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "exact: no solution";
    case ExactOutcome::Unbounded:
        return NSol == -1 ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "exact: unbounded";
    case ExactOutcome::Optimal:
        break;
    }
    return ::testing::AssertionFailure() << "exact: optimum " << exact.optimum.get_d();
}

// Found by the random run: coefficients from 2^-22 to 2^17. The flush clears
// a genuine small value, and the largest-coefficient rule ends on a
// neighbour of the optimal basis whose basic value in row 0 is exactly
// -0.0176; its optimum 198.3823 is 7.1e-7 below the true 198.38245. The
// proof of that basis refutes it, and the re-solve ends on the true one.
TEST(CertificateTest, OptimumOnANeighbourOfTheTrueBasisIsReplacedByTheTrueOne)
{
    const LinearProgram lp{
        {{{0xb.8p+8L, -0xf.8p-19L, 0x9p+3L, -0xbp-3L, 0xc.8p-3L, -0x9p-11L, 0x9p-9L}, Le, 0xe.8p-7L},
         {{-0xe.8p-15L, 0xf.8p+17L, -0xa.8p-6L, -0x8p+15L, 0x9.8p-20L, -0xfp-22L, -0xbp+3L}, Le, -0xa.8p-18L},
         {{0xap-12L, 0xf.8p+9L, -0xb.8p-15L, 0x9.8p+7L, -0xe.8p+3L, -0xfp-7L, -0xd.8p+2L}, Ge, -0xcp+3L},
         {{-0x9.8p-18L, -0xbp+17L, -0xap-1L, -0x8p-17L, -0xd.8p-14L, -0x8.8p+17L, 0x9.8p-9L}, Le, -0xdp-9L}},
        {0xc.8p-18L, 0x8.8p-9L, -0xd.8p-12L, -0x8.8p+14L, -0x8p-8L, 0xf.8p-6L, -0xep-5L},
        Max,
        -0x9p-9L};
    const ExactSystem system = SystemOf(lp);
    const auto run = Solve(lp);
    ASSERT_EQ(run->NSol, 1);
    EXPECT_TRUE(run->certificate.solvedAgain);
    EXPECT_TRUE(OutcomeProved(system, run->certificate, run->S, run->NSol));
    EXPECT_TRUE(ReportedOptimumHolds(lp, run->certificate, run->S, run->NSol));
    run->S[0][0] *= 1 + 1e-5L;
    EXPECT_FALSE(ReportedOptimumHolds(lp, run->certificate, run->S, run->NSol))
        << "an optimum 1e-5 off is not confirmed";
}

TEST(CertificateTest, EveryOutcomeOfRandomProblemsIsProved)
{
    const Shape shapes[] = {
        {5, 1.0, ShapeNumbers::SmallIntegers, 1200},
        {5, 0.4, ShapeNumbers::SmallIntegers, 800},
        {15, 1.0, ShapeNumbers::SmallIntegers, 320},
        {15, 0.3, ShapeNumbers::SmallIntegers, 320},
        {50, 1.0, ShapeNumbers::SmallIntegers, 32},
        {50, 0.15, ShapeNumbers::SmallIntegers, 60},
        {8, 1.0, ShapeNumbers::BadlyScaled, 600},
        {25, 0.3, ShapeNumbers::BadlyScaled, 120},
        {50, 1.0, ShapeNumbers::SmallIntegers, 40, true},
        {50, 0.2, ShapeNumbers::SmallIntegers, 80, true},
        {30, 0.5, ShapeNumbers::BadlyScaled, 120, true},
        {10, 0.6, ShapeNumbers::SmallIntegers, 200, true, true},
        {12, 0.5, ShapeNumbers::BadlyScaled, 200, true, true},
    };
    std::mt19937_64 random(20261216);
    Tally tally;
    for (const Shape& shape : shapes) {
        const std::string kind = shape.kind == ShapeNumbers::BadlyScaled ? "badly scaled" : "small integers";
        for (int p = 0; p < shape.problems * Scale(); ++p) {
            const LinearProgram lp = RandomProblem(random, shape);
            const ExactSystem system = SystemOf(lp);
            const int m = lp.m();
            const int n = lp.n();
            const auto run = Solve(lp);
            const int NSol = run->NSol;
            const Certificate& certificate = run->certificate;
            const TSolutions& S = run->S;
            SCOPED_TRACE("problem " + std::to_string(tally.problems) + " (" + kind + ", " + std::to_string(m) + "x" +
                         std::to_string(n) + "), NSol " + std::to_string(NSol) +
                         (certificate.solvedAgain ? ", solved again" : ""));
            ++tally.problems;
            tally.solvedAgain += certificate.solvedAgain;
            if (NSol > 0) {
                ++tally.optimal;
            } else if (NSol == 0) {
                ++tally.infeasible;
            } else {
                ++tally.unbounded;
            }
            const auto proof = OutcomeProved(system, certificate, S, NSol);
            if (proof) {
                ++tally.provedExactly;
                continue;
            }
            // Small integers leave the flush no genuine small value to clear:
            // their proofs must hold exactly.
            if (shape.kind == ShapeNumbers::SmallIntegers) {
                ADD_FAILURE() << proof.message();
                continue;
            }
            if (NSol > 0) {
                const auto holds = ReportedOptimumHolds(lp, certificate, S, NSol);
                tally.optimumConfirmed += holds;
                EXPECT_TRUE(holds) << "no exact certificate: " << proof.message();
                continue;
            }
            const auto confirmed = VerdictConfirmed(lp, NSol);
            tally.verdictConfirmed += confirmed;
            EXPECT_TRUE(confirmed) << "no exact certificate: " << proof.message();
        }
    }
    std::printf("%d problems: %d optimal, %d infeasible, %d unbounded; %d solved again; %d proved exactly from "
                "their bases, %d optima and %d verdicts confirmed against the exact solver; largest error of a "
                "proved optimum %.3g of its resolution\n",
                tally.problems, tally.optimal, tally.infeasible, tally.unbounded, tally.solvedAgain,
                tally.provedExactly, tally.optimumConfirmed, tally.verdictConfirmed, largestRelativeError);
    // Each outcome occurs, so none of the three proofs goes untried.
    EXPECT_GT(tally.optimal, 0);
    EXPECT_GT(tally.infeasible, 0);
    EXPECT_GT(tally.unbounded, 0);
}

} // namespace
} // namespace pivora::testing
