// Every outcome of a run, proved in rational arithmetic from the basis the
// run reports: an optimum by a feasible basic solution with no improving
// column, "no solution" by a row that no x >= 0 can meet, "unbounded" by a
// feasible basis and a column that rises without limit. The problems are
// random (fixed seed); PIVORA_CERTIFICATE_SCALE multiplies their number.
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

#include "solver/run_certificate.h"
#include "tests/solver/exact_lp.h"
#include "tests/solver/solver_fixtures.h"

namespace pivora::testing {
namespace {

using Matrix = std::vector<std::vector<mpq_class>>;

// The problem as m equations in x1..xn and the m slacks (columns n..n+m-1):
// side_i * a_i.x + s_i = side_i * b_i, side -1 for ">=" and +1 otherwise,
// which is how the tableau writes each row. price holds the maximising
// objective sigma * c (0 for slacks), constant sigma * c0.
struct ExactSystem {
    int m = 0;
    int n = 0;
    Matrix A;
    std::vector<mpq_class> rhs;
    std::vector<mpq_class> price;
    mpq_class constant;
};

ExactSystem SystemOf(const LinearProgram& lp)
{
    ExactSystem s;
    s.m = lp.m();
    s.n = lp.n();
    const int sigma = lp.sense > 0 ? 1 : -1;
    s.A.assign(s.m, std::vector<mpq_class>(s.n + s.m));
    s.rhs.resize(s.m);
    for (int i = 0; i < s.m; ++i) {
        const int side = lp.rows[i].code > 0 ? -1 : 1;
        for (int j = 0; j < s.n; ++j) {
            s.A[i][j] = side * ExactValue(lp.rows[i].a[j]);
        }
        s.A[i][s.n + i] = 1;
        s.rhs[i] = side * ExactValue(lp.rows[i].b);
    }
    s.price.assign(s.n + s.m, 0);
    for (int j = 0; j < s.n; ++j) {
        s.price[j] = sigma * ExactValue(lp.c[j]);
    }
    s.constant = sigma * ExactValue(lp.constant);
    return s;
}

// Column of the system that a label names: +j is xj, -i the slack of
// constraint i; a 0 is the slack of the equality `equality` (1-based).
int ColumnOfLabel(int label, int equality, int n)
{
    if (label > 0) {
        return label - 1;
    }
    return n + (label < 0 ? -label : equality) - 1;
}

bool IsEqualitySlack(const LinearProgram& lp, int column)
{
    return column >= lp.n() && lp.rows[column - lp.n()].code == 0;
}

// A basis read from labels: the system column of each tableau row and
// tableau column. A row labelled 0 holds its own equality's slack, since a
// slack that left never returns.
struct ExactBasis {
    std::vector<int> basic;
    std::vector<int> nonbasic;
};

ExactBasis BasisOf(const BasisLabels& labels, const RunCertificate& certificate, int m, int n)
{
    ExactBasis basis;
    for (int i = 0; i < m; ++i) {
        basis.basic.push_back(ColumnOfLabel(labels.rowLabel[i], i + 1, n));
    }
    for (int k = 0; k < n; ++k) {
        basis.nonbasic.push_back(ColumnOfLabel(labels.columnLabel[k], certificate.equalityOfColumn[k], n));
    }
    return basis;
}

// Solves M y = v (or M^T y = v) by Gaussian elimination; false when M is
// singular, which no basis may be.
bool Solve(Matrix M, std::vector<mpq_class> v, std::vector<mpq_class>& y)
{
    const size_t size = v.size();
    for (size_t col = 0; col < size; ++col) {
        size_t pivot = col;
        while (pivot < size && M[pivot][col] == 0) {
            ++pivot;
        }
        if (pivot == size) {
            return false;
        }
        std::swap(M[pivot], M[col]);
        std::swap(v[pivot], v[col]);
        for (size_t r = col + 1; r < size; ++r) {
            if (M[r][col] == 0) {
                continue;
            }
            const mpq_class factor = M[r][col] / M[col][col];
            for (size_t c = col; c < size; ++c) {
                M[r][c] -= factor * M[col][c];
            }
            v[r] -= factor * v[col];
        }
    }
    y.assign(size, 0);
    for (size_t r = size; r-- > 0;) {
        mpq_class sum = v[r];
        for (size_t c = r + 1; c < size; ++c) {
            sum -= M[r][c] * y[c];
        }
        y[r] = sum / M[r][r];
    }
    return true;
}

Matrix BasisMatrix(const ExactSystem& s, const ExactBasis& basis, bool transposed)
{
    Matrix B(s.m, std::vector<mpq_class>(s.m));
    for (int i = 0; i < s.m; ++i) {
        for (int r = 0; r < s.m; ++r) {
            (transposed ? B[i][r] : B[r][i]) = s.A[r][basis.basic[i]];
        }
    }
    return B;
}

std::vector<mpq_class> ColumnOf(const ExactSystem& s, int column)
{
    std::vector<mpq_class> v(s.m);
    for (int r = 0; r < s.m; ++r) {
        v[r] = s.A[r][column];
    }
    return v;
}

mpq_class Dot(const std::vector<mpq_class>& u, const std::vector<mpq_class>& v)
{
    mpq_class sum = 0;
    for (size_t i = 0; i < u.size(); ++i) {
        sum += u[i] * v[i];
    }
    return sum;
}

// The basic solution of a basis is feasible: basic values >= 0 and any
// equality slack still basic at 0. Fills the tableau's value column.
::testing::AssertionResult BasicSolutionFeasible(const LinearProgram& lp, const ExactSystem& s,
                                                 const ExactBasis& basis, std::vector<mpq_class>& value)
{
    if (!Solve(BasisMatrix(s, basis, false), s.rhs, value)) {
        return ::testing::AssertionFailure() << "singular basis";
    }
    for (int i = 0; i < s.m; ++i) {
        const bool met = IsEqualitySlack(lp, basis.basic[i]) ? value[i] == 0 : value[i] >= 0;
        if (!met) {
            return ::testing::AssertionFailure() << "row " << i << " has basic value " << value[i].get_d();
        }
    }
    return ::testing::AssertionSuccess();
}

// Reduced cost of every non-basic column: price minus y.column, B^T y = c_B.
bool ReducedCosts(const ExactSystem& s, const ExactBasis& basis, std::vector<mpq_class>& reduced)
{
    std::vector<mpq_class> cB(s.m);
    for (int i = 0; i < s.m; ++i) {
        cB[i] = s.price[basis.basic[i]];
    }
    std::vector<mpq_class> y;
    if (!Solve(BasisMatrix(s, basis, true), cB, y)) {
        return false;
    }
    reduced.clear();
    for (int column : basis.nonbasic) {
        reduced.push_back(s.price[column] - Dot(y, ColumnOf(s, column)));
    }
    return true;
}

// The largest relative error of a reported optimum seen so far.
double largestRelativeError = 0;

// Solution k: its basis is feasible and optimal, and S[0][k-1] is the exact
// optimum within 1e-6 of |c0| + |optimum| + sum |c_j x_j| at the exact point,
// the tolerance the solver's own check grants a rounded point.
::testing::AssertionResult OptimumProved(const LinearProgram& lp, const ExactSystem& s, const RunCertificate& certificate,
                                         const TSolutions& S, int k)
{
    const ExactBasis basis = BasisOf(certificate.solutionBasis[k - 1], certificate, s.m, s.n);
    std::vector<mpq_class> value;
    std::vector<mpq_class> reduced;
    auto feasible = BasicSolutionFeasible(lp, s, basis, value);
    if (!feasible) {
        return feasible << " (solution " << k << ")";
    }
    if (!ReducedCosts(s, basis, reduced)) {
        return ::testing::AssertionFailure() << "singular transposed basis";
    }
    for (int j = 0; j < s.n; ++j) {
        if (!IsEqualitySlack(lp, basis.nonbasic[j]) && reduced[j] > 0) {
            return ::testing::AssertionFailure() << "solution " << k << ": column " << j << " improves by "
                                                 << reduced[j].get_d();
        }
    }
    const int sigma = lp.sense > 0 ? 1 : -1;
    mpq_class optimum = s.constant;
    mpq_class magnitude = abs(s.constant);
    for (int i = 0; i < s.m; ++i) {
        const mpq_class term = s.price[basis.basic[i]] * value[i];
        optimum += term;
        magnitude += abs(term);
    }
    optimum *= sigma;  // back to the user's sense
    magnitude += abs(optimum);
    const mpq_class error = abs(ExactValue(S[0][k - 1]) - optimum);
    if (error > mpq_class(1, 1000000) * magnitude) {
        return ::testing::AssertionFailure() << "solution " << k << ": reported " << Text(S[0][k - 1]) << ", exact "
                                             << optimum.get_d();
    }
    if (magnitude > 0) {
        largestRelativeError = std::max(largestRelativeError, mpq_class(error / magnitude).get_d());
    }
    return ::testing::AssertionSuccess();
}

// The proving row, recomputed: its basic variable equals the row's constant
// plus entry * variable over the eligible columns, yet no x >= 0 brings a
// slack >= 0 (or an equality slack = 0) there.
::testing::AssertionResult InfeasibilityProved(const LinearProgram& lp, const ExactSystem& s,
                                               const RunCertificate& certificate)
{
    const int r = certificate.provingRow;
    if (r < 0 || r >= s.m) {
        return ::testing::AssertionFailure() << "no proving row: " << r;
    }
    const ExactBasis basis = BasisOf(certificate.finalBasis, certificate, s.m, s.n);
    std::vector<mpq_class> unit(s.m, 0);
    unit[r] = 1;
    std::vector<mpq_class> u;  // row r of the basis inverse
    if (!Solve(BasisMatrix(s, basis, true), unit, u)) {
        return ::testing::AssertionFailure() << "singular basis";
    }
    const mpq_class constant = Dot(u, s.rhs);
    bool allAtMostZero = true;
    bool allAtLeastZero = true;
    for (int k = 0; k < s.n; ++k) {
        if (IsEqualitySlack(lp, basis.nonbasic[k])) {
            continue;  // held at 0
        }
        const mpq_class entry = -Dot(u, ColumnOf(s, basis.nonbasic[k]));
        allAtMostZero = allAtMostZero && entry <= 0;
        allAtLeastZero = allAtLeastZero && entry >= 0;
    }
    const bool proved = IsEqualitySlack(lp, basis.basic[r])
                            ? (constant < 0 && allAtMostZero) || (constant > 0 && allAtLeastZero)
                            : constant < 0 && allAtMostZero;
    if (!proved) {
        return ::testing::AssertionFailure() << "row " << r << " proves nothing (constant " << constant.get_d() << ")";
    }
    return ::testing::AssertionSuccess();
}

// The final basis is feasible and the proving column, recomputed, rises
// with no constraint row falling and the objective rising.
::testing::AssertionResult UnboundednessProved(const LinearProgram& lp, const ExactSystem& s,
                                               const RunCertificate& certificate)
{
    const int q = certificate.provingColumn;
    if (q < 0 || q >= s.n) {
        return ::testing::AssertionFailure() << "no proving column: " << q;
    }
    const ExactBasis basis = BasisOf(certificate.finalBasis, certificate, s.m, s.n);
    if (IsEqualitySlack(lp, basis.nonbasic[q])) {
        return ::testing::AssertionFailure() << "proving column holds an equality slack";
    }
    std::vector<mpq_class> value;
    auto feasible = BasicSolutionFeasible(lp, s, basis, value);
    if (!feasible) {
        return feasible;
    }
    std::vector<mpq_class> w;  // B w = column q; the tableau column is -w
    if (!Solve(BasisMatrix(s, basis, false), ColumnOf(s, basis.nonbasic[q]), w)) {
        return ::testing::AssertionFailure() << "singular basis";
    }
    for (int i = 0; i < s.m; ++i) {
        const bool holds = IsEqualitySlack(lp, basis.basic[i]) ? w[i] == 0 : w[i] <= 0;
        if (!holds) {
            return ::testing::AssertionFailure() << "row " << i << " limits column " << q;
        }
    }
    std::vector<mpq_class> reduced;
    if (!ReducedCosts(s, basis, reduced) || !(reduced[q] > 0)) {
        return ::testing::AssertionFailure() << "column " << q << " does not improve the objective";
    }
    return ::testing::AssertionSuccess();
}

// Random problems. Small kinds take integers -9..9 (ties and degeneracy
// abound); the badly scaled kind takes +-(1 + k/16) * 2^e, e in -20..20,
// exact in binary so that only the solver rounds. Large random problems are
// mostly infeasible: an origin-feasible shape ("<=" rows, b >= 0) keeps
// optima and rays coming at every size.
enum class Kind { SmallIntegers, BadlyScaled };

struct Shape {
    int maxSize;
    double density;
    Kind kind;
    int problems;
    bool originFeasible = false;
};

Extended Coefficient(std::mt19937_64& random, Kind kind)
{
    if (kind == Kind::SmallIntegers) {
        return static_cast<Extended>(static_cast<int>(random() % 19) - 9);
    }
    const int k = static_cast<int>(random() % 16);
    const int e = static_cast<int>(random() % 41) - 20;
    const Extended sign = random() % 2 ? 1 : -1;
    return sign * std::ldexp(1 + k / 16.0L, e);
}

LinearProgram RandomProblem(std::mt19937_64& random, const Shape& shape)
{
    LinearProgram lp;
    const int m = 1 + static_cast<int>(random() % shape.maxSize);
    const int n = 1 + static_cast<int>(random() % shape.maxSize);
    std::uniform_real_distribution<double> chance(0, 1);
    auto entry = [&] { return chance(random) < shape.density ? Coefficient(random, shape.kind) : 0; };
    static const Extended codes[] = {Le, Le, Ge, Eq};
    for (int i = 0; i < m; ++i) {
        Constraint row;
        for (int j = 0; j < n; ++j) {
            row.a.push_back(entry());
        }
        row.code = shape.originFeasible ? Le : codes[random() % 4];
        row.b = shape.originFeasible ? std::fabs(entry()) : entry();
        lp.rows.push_back(row);
    }
    for (int j = 0; j < n; ++j) {
        lp.c.push_back(entry());
    }
    lp.sense = random() % 2 ? Max : Min;
    lp.constant = entry();
    return lp;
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
    int certified = 0;
};

::testing::AssertionResult OutcomeProved(const LinearProgram& lp, const ExactSystem& s,
                                         const RunCertificate& certificate, const TSolutions& S, int NSol)
{
    if (NSol == 0) {
        return InfeasibilityProved(lp, s, certificate);
    }
    if (NSol == -1) {
        return UnboundednessProved(lp, s, certificate);
    }
    if (NSol < 1 || NSol > MaxSolutions) {
        return ::testing::AssertionFailure() << "NSol " << NSol;
    }
    for (int k = 1; k <= NSol; ++k) {
        auto proof = OptimumProved(lp, s, certificate, S, k);
        if (!proof) {
            return proof;
        }
    }
    return ::testing::AssertionSuccess();
}

// What the exact reference solver says, to tell a wrong outcome from a
// right one whose basis rounding has spoiled.
std::string ExactOutcomeText(const LinearProgram& lp)
{
    const ExactResult exact = SolveExactly(lp);
    switch (exact.outcome) {
    case ExactOutcome::Infeasible:
        return "no solution";
    case ExactOutcome::Unbounded:
        return "unbounded";
    case ExactOutcome::Optimal:
        break;
    }
    return "optimum " + std::to_string(exact.optimum.get_d());
}

TEST(CertificateTest, EveryOutcomeOfRandomProblemsIsProvedExactly)
{
    const Shape shapes[] = {
        {5, 1.0, Kind::SmallIntegers, 300},  {5, 0.4, Kind::SmallIntegers, 200},
        {15, 1.0, Kind::SmallIntegers, 80},  {15, 0.3, Kind::SmallIntegers, 80},
        {50, 1.0, Kind::SmallIntegers, 8},   {50, 0.15, Kind::SmallIntegers, 15},
        {8, 1.0, Kind::BadlyScaled, 150},    {25, 0.3, Kind::BadlyScaled, 30},
        {50, 1.0, Kind::SmallIntegers, 10, true}, {50, 0.2, Kind::SmallIntegers, 20, true},
        {30, 0.5, Kind::BadlyScaled, 30, true},
    };
    std::mt19937_64 random(20261216);
    Tally tally;
    auto certificate = std::make_unique<RunCertificate>();
    auto S = std::make_unique<TSolutions>();
    for (const Shape& shape : shapes) {
        const std::string kind = shape.kind == Kind::BadlyScaled ? "badly scaled" : "small integers";
        for (int p = 0; p < shape.problems * Scale(); ++p) {
            const LinearProgram lp = RandomProblem(random, shape);
            const ExactSystem system = SystemOf(lp);
            const TProblem P = lp.Matrix();
            const int m = lp.m();
            const int n = lp.n();
            int NSol = 99;
            RunSimplexWithCertificate(P, m, n, *S, NSol, *certificate);
            SCOPED_TRACE("problem " + std::to_string(tally.problems) + " (" + kind + ", " + std::to_string(m) +
                         "x" + std::to_string(n) + "), NSol " + std::to_string(NSol) +
                         (certificate->solvedAgain ? ", solved again" : ""));
            ++tally.problems;
            tally.solvedAgain += certificate->solvedAgain;
            if (NSol > 0) {
                ++tally.optimal;
            } else if (NSol == 0) {
                ++tally.infeasible;
            } else {
                ++tally.unbounded;
            }
            const auto proof = OutcomeProved(lp, system, *certificate, *S, NSol);
            tally.certified += proof;
            EXPECT_TRUE(proof) << "exact outcome: " << ExactOutcomeText(lp);
        }
    }
    std::printf("%d problems: %d optimal, %d infeasible, %d unbounded; %d solved again; %d certified; "
                "largest relative error of a certified optimum %.3g\n",
                tally.problems, tally.optimal, tally.infeasible, tally.unbounded, tally.solvedAgain, tally.certified,
                largestRelativeError);
    // Each outcome occurs, so none of the three proofs goes untried.
    EXPECT_GT(tally.optimal, 0);
    EXPECT_GT(tally.infeasible, 0);
    EXPECT_GT(tally.unbounded, 0);
}

} // namespace
} // namespace pivora::testing
