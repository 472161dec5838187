// The basis proof against rational arithmetic: on random problems and random
// bases every sign it claims is the exact sign, every value it claims
// correctly rounded is the exact value rounded to nearest, and every
// certificate it accepts holds (the problem is infeasible or unbounded);
// certificates that the basis really carries are found.
#include <cfenv>
#include <cfloat>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gmpxx.h>
#include <gtest/gtest.h>

#include "solver/outcome.h"
#include "solver/proof/basis_proof.h"
#include "solver/proof/exact_values.h"
#include "tests/proof/exact_basis.h"
#include "tests/solver/exact_lp.h"
#include "tests/solver/proof/random_basis.h"
#include "tests/solver/solver_fixtures.h"

namespace pivora::testing {
namespace {

// Undoes LinearProgram::Matrix, so that the exact solver and the exact tableau see the very
// numbers the proof is given. In c.P the first n columns hold coefficients, column n the
// right-hand side and column n + 1 the relation code; row m holds the objective, its constant and
// its sense in the same places.
LinearProgram ProgramOf(const BasisCase& c)
{
    LinearProgram lp;
    for (int i = 0; i < c.m; ++i) {
        // The indices look swapped because Constraint lists the code before b, while the matrix
        // stores b in column n and the code after it.
        Constraint row{{}, c.P[i][c.n + 1], c.P[i][c.n]};
        row.a.assign(c.P[i].begin(), c.P[i].begin() + c.n);
        lp.rows.push_back(row);
    }
    lp.c.assign(c.P[c.m].begin(), c.P[c.m].begin() + c.n);
    lp.constant = c.P[c.m][c.n];
    lp.sense = c.P[c.m][c.n + 1];
    return lp;
}

// The exact tableau of a basis, from the rational basis algebra of the
// certificate test.
struct ExactTableauOfBasis {
    // When set, Reference has returned early and constants, objectiveRow and entries are empty, so
    // callers test this before they index any of them.
    bool singular = false;
    ExactSystem system;
    ExactBasis basis;
    Vector constants;
    Vector objectiveRow;
    mpq_class objectiveValue;
    Matrix entries; // [i][k]
};

// Builds the tableau in the form basic = constant + sum of entry * nonbasic, all in rationals.
// With B the basic columns, the constants solve B x = rhs and column k of the entries is -B^-1
// a_k. The minus sign makes a positive entry mean that the basic variable grows with the nonbasic
// one: in WorkedExample x2 = 6 - y2 / 2, hence the entry -1/2.
std::unique_ptr<ExactTableauOfBasis> Reference(const BasisCase& c)
{
    auto t = std::make_unique<ExactTableauOfBasis>();
    t->system = SystemOf(ProgramOf(c));
    // BasisOf takes the equality columns from a Certificate, so one is made just to carry them; no
    // other field is filled in here.
    auto certificate = std::make_unique<Certificate>();
    std::copy(c.equalityOfColumn, c.equalityOfColumn + c.n, certificate->equalityOfColumn);
    t->basis = BasisOf(c.basis, *certificate, c.m, c.n);
    const BasisAlgebra algebra(t->system, t->basis);
    t->singular = algebra.Singular();
    if (t->singular) {
        return t;
    }
    const ExactSystem& s = t->system;
    Vector cB(c.m);
    for (int i = 0; i < c.m; ++i) {
        cB[i] = s.price[t->basis.basic[i]];
    }
    t->constants = algebra.Solve(s.rhs);
    t->objectiveValue = Dot(cB, t->constants) + s.constant;
    // One transposed solve gives the multipliers y, and each objective entry is then a price less
    // a dot product. For WorkedExample, cB = (0, 5, 3) gives y = (0, 3/2, 1), so the slack y3 gets
    // 0 - 1 = -1 and y2 gets 0 - 3/2, as its comment lists them.
    const Vector y = algebra.SolveTransposed(cB);
    t->entries.assign(c.m, Vector(c.n));
    for (int k = 0; k < c.n; ++k) {
        const Vector column = s.Column(t->basis.nonbasic[k]);
        t->objectiveRow.push_back(s.price[t->basis.nonbasic[k]] - Dot(y, column));
        const Vector solved = algebra.Solve(column);
        for (int i = 0; i < c.m; ++i) {
            t->entries[i][k] = -solved[i];
        }
    }
    return t;
}

// Unknown falls through to 0 just like a proven zero, so a caller has to rule out Unknown first,
// as Holds does.
int SignOf(ProvenSign sign)
{
    return sign == ProvenSign::Negative ? -1 : sign == ProvenSign::Positive ? 1 : 0;
}

// Running totals over many cases: CheckCase and Holds add to them and never reset them, so a test
// that wants figures per sweep starts a new object for each.
struct Claims {
    int refused = 0; // Prove failed: the exact path was over its budget
    int values = 0;
    int signs = 0;
    int rounded = 0;
    int infeasibleRows = 0;
    int unboundedColumns = 0;
};

// What the proof claims about one quantity holds for its exact value.
::testing::AssertionResult Holds(const ProvenValue& v, const mpq_class& exact, Claims& claims)
{
    // Counted even if nothing is claimed about the quantity, which makes signs / values the share
    // proven; ClaimsHoldOnRandomBases needs that share to be above one half.
    ++claims.values;
    // Unknown claims nothing and passes. Zero is a claim like the others and holds only if the
    // exact value is 0, not merely tiny.
    if (v.sign != ProvenSign::Unknown) {
        ++claims.signs;
        if (SignOf(v.sign) != sgn(exact)) {
            return ::testing::AssertionFailure() << "sign " << SignOf(v.sign) << " claimed for " << exact.get_d();
        }
    }
    // The value is compared only under this flag; without it v.value may differ from the exact
    // value and still pass. The rounding of the rational is done independently of the proof, so a
    // result off by one unit in the last place fails.
    if (v.correctlyRounded) {
        ++claims.rounded;
        const Extended nearest = RoundedToExtended(exact);
        if (v.value != nearest) {
            return ::testing::AssertionFailure() << "value " << Text(v.value) << " claimed for " << Text(nearest);
        }
    }
    return ::testing::AssertionSuccess();
}

bool IsEqualitySlack(const ExactTableauOfBasis& t, int variable)
{
    return t.system.IsEqualitySlack(variable);
}

// Row i of the exact tableau proves infeasibility: its basic variable, held
// >= 0 (or at 0 for an equality's slack), cannot reach its constant.
bool RowProvesInfeasible(const ExactTableauOfBasis& t, int i)
{
    // The row reads basic = constant + sum of entry * nonbasic, with ordinary nonbasic variables
    // >= 0. If no entry pulls against the sign of the constant, the basic variable stays on that
    // side of 0 whatever the others do. The row 0 <= -1 gives y1 = -1 + 0 x1 + 0 x2: side is -1,
    // no entry opposes it, and y1 >= 0 is impossible.
    const int side = sgn(t.constants[i]);
    // A constant of 0 is already attainable. A positive one contradicts only an equality's slack,
    // which must be 0; any other basic variable may be positive.
    if (side == 0 || (side > 0 && !IsEqualitySlack(t, t.basis.basic[i]))) {
        return false;
    }
    for (size_t k = 0; k < t.basis.nonbasic.size(); ++k) {
        // A nonbasic slack of an equality is fixed at 0 and adds nothing to the row, so its entry
        // may have either sign.
        if (!IsEqualitySlack(t, t.basis.nonbasic[k]) && side * sgn(t.entries[i][k]) < 0) {
            return false;
        }
    }
    return true;
}

// Column k of the exact tableau proves unboundedness: the basis is feasible
// and the variable of column k improves without any row limiting it.
bool ColumnProvesUnbounded(const ExactTableauOfBasis& t, int k)
{
    // An equality's slack cannot leave 0, so it offers no direction to move in. The objective
    // entry must be strictly positive, since the tableau is in maximising form and an entry of 0
    // gains nothing.
    if (IsEqualitySlack(t, t.basis.nonbasic[k]) || t.objectiveRow[k] <= 0) {
        return false;
    }
    // Every row has to pass both tests: the ray needs a feasible starting point and must stay
    // feasible for any step length. Maximising x1 subject to -x1 + x2 <= 1 gives y1 = 1 + x1 - x2,
    // whose constant 1 and entry +1 for x1 both pass. A basic slack of an equality must start at 0
    // and not move at all.
    for (size_t i = 0; i < t.constants.size(); ++i) {
        const bool equality = IsEqualitySlack(t, t.basis.basic[i]);
        const bool feasible = equality ? t.constants[i] == 0 : t.constants[i] >= 0;
        const bool unlimited = equality ? t.entries[i][k] == 0 : t.entries[i][k] >= 0;
        if (!feasible || !unlimited) {
            return false;
        }
    }
    return true;
}

// Solves the whole problem from scratch and ignores the basis of c, so it can judge a certificate
// independently of the tableau that produced it.
ExactOutcome OutcomeOf(const BasisCase& c)
{
    return SolveExactly(ProgramOf(c)).outcome;
}

// Every quantity of one case; with `certificates`, also every row and
// column as a certificate. With `mustFind` the exact path is affordable:
// every basis must be proven and every certificate the exact tableau
// carries found.
void CheckCase(const BasisCase& c, const ExactTableauOfBasis& t, bool certificates, bool mustFind, Claims& claims)
{
    BasisProof proof;
    // The caller passes a t that is not singular, so a refusal here can only mean that the proof
    // gave up. That is counted and accepted unless mustFind rules it out.
    if (!proof.Prove(Problem(c.P, c.m, c.n), c.basis, c.equalityOfColumn)) {
        ASSERT_FALSE(mustFind) << "non-singular basis refused";
        ++claims.refused;
        return;
    }
    for (int i = 0; i < c.m; ++i) {
        ASSERT_TRUE(Holds(proof.Constant(i), t.constants[i], claims)) << "constant of row " << i;
    }
    for (int k = 0; k < c.n; ++k) {
        ASSERT_TRUE(Holds(proof.ObjectiveEntry(k), t.objectiveRow[k], claims)) << "objective entry " << k;
    }
    ASSERT_TRUE(Holds(proof.ObjectiveValue(), t.objectiveValue, claims)) << "objective value";
    // Filled by Column with m entries and by Row with n, so it has the larger of the two limits.
    ProvenValue entries[MaxConstraints > MaxVariables ? MaxConstraints : MaxVariables];
    // Only the first and last column, and below the first and last row, are checked. The corner
    // entries are thereby computed both ways, and each way must agree with the same exact value.
    // With n = 1 or m = 1 the same line is checked and counted twice.
    for (const int k : {0, c.n - 1}) {
        proof.Column(k, entries);
        for (int i = 0; i < c.m; ++i) {
            ASSERT_TRUE(Holds(entries[i], t.entries[i][k], claims)) << "entry " << i << ", " << k << " by column";
        }
    }
    for (const int i : {0, c.m - 1}) {
        proof.Row(i, entries);
        for (int k = 0; k < c.n; ++k) {
            ASSERT_TRUE(Holds(entries[k], t.entries[i][k], claims)) << "entry " << i << ", " << k << " by row";
        }
    }
    if (!certificates) {
        return;
    }
    for (int i = 0; i < c.m; ++i) {
        // The two directions are tested differently. An accepted certificate is held against the
        // outcome of the exact solver, a costly call made only for claims. A rejected one is a
        // failure only under mustFind, and then only if the exact tableau does carry it.
        const bool claimed = proof.ProvesInfeasible(i);
        if (claimed) {
            ++claims.infeasibleRows;
            ASSERT_EQ(OutcomeOf(c), ExactOutcome::Infeasible) << "row " << i;
        } else if (mustFind) {
            ASSERT_FALSE(RowProvesInfeasible(t, i)) << "row " << i << " not found";
        }
    }
    for (int k = 0; k < c.n; ++k) {
        const bool claimed = proof.ProvesUnbounded(k);
        if (claimed) {
            ++claims.unboundedColumns;
            ASSERT_EQ(OutcomeOf(c), ExactOutcome::Unbounded) << "column " << k;
        } else if (mustFind) {
            ASSERT_FALSE(ColumnProvesUnbounded(t, k)) << "column " << k << " not found";
        }
    }
}

// Maximise 3 x1 + 5 x2 subject to x1 <= 4, 2 x2 <= 12, 3 x1 + 2 x2 <= 18, at
// its optimum: rows y1, x2, x1; columns y3, y2. Its tableau is
// (1/3, -1/3 | 2), (0, -1/2 | 6), (-1/3, 1/3 | 2), objective (-1, -3/2 | 36).
LinearProgram WorkedExample()
{
    return {{{{1, 0}, Le, 4}, {{0, 2}, Le, 12}, {{3, 2}, Le, 18}}, {3, 5}, Max};
}

// Labels are positive for x_j and negative for the slack y_i, so {-1, 2, 1} means y1, x2, x1. The
// lists need m and n labels in tableau order; their lengths are not checked. equalityOfColumn is
// not set here, so the helper is for programs without equality rows.
BasisCase CaseOf(const LinearProgram& lp, std::initializer_list<int> rows, std::initializer_list<int> columns)
{
    BasisCase c;
    c.P = lp.Matrix();
    c.m = lp.m();
    c.n = lp.n();
    std::copy(rows.begin(), rows.end(), c.basis.rowLabel);
    std::copy(columns.begin(), columns.end(), c.basis.columnLabel);
    return c;
}

::testing::AssertionResult IsExact(const ProvenValue& v, Extended expected)
{
    // Demands a fully decided value: the right number with an unproven sign or without the
    // rounding flag fails. The expected number is itself the nearest long double, for instance 1 /
    // 3.0L for one third, so it is compared with == and no tolerance.
    const ProvenSign sign = expected < 0 ? ProvenSign::Negative
        : expected > 0                   ? ProvenSign::Positive
                                         : ProvenSign::Zero;
    if (v.correctlyRounded && v.sign == sign && v.value == expected) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << Text(v.value) << " (sign " << static_cast<int>(v.sign) << ", rounded "
                                         << v.correctlyRounded << ") for " << Text(expected);
}

TEST(BasisProof, ProvesTheTableauOfAKnownOptimum)
{
    const BasisCase c = CaseOf(WorkedExample(), {-1, 2, 1}, {-3, -2});
    BasisProof proof;
    ASSERT_TRUE(proof.Prove(Problem(c.P, c.m, c.n), c.basis, c.equalityOfColumn));
    EXPECT_TRUE(IsExact(proof.Constant(0), 2));
    EXPECT_TRUE(IsExact(proof.Constant(1), 6));
    EXPECT_TRUE(IsExact(proof.Constant(2), 2));
    EXPECT_TRUE(IsExact(proof.ObjectiveEntry(0), -1));
    EXPECT_TRUE(IsExact(proof.ObjectiveEntry(1), -1.5L));
    EXPECT_TRUE(IsExact(proof.ObjectiveValue(), 36));
    ProvenValue column[3];
    proof.Column(0, column);
    EXPECT_TRUE(IsExact(column[0], 1 / 3.0L));
    // x2 = 6 - y2 / 2 does not depend on y3, so this entry has to be proven to be zero, not just
    // found small.
    EXPECT_TRUE(IsExact(column[1], 0));
    EXPECT_TRUE(IsExact(column[2], -1 / 3.0L));
    ProvenValue row[2];
    proof.Row(2, row);
    // The same entry as column[2] above, now reached through the row.
    EXPECT_TRUE(IsExact(row[0], -1 / 3.0L));
    EXPECT_TRUE(IsExact(row[1], 1 / 3.0L));
    // The program has a finite optimum, so accepting any row or column as a certificate would be a
    // false proof.
    for (int i = 0; i < c.m; ++i) {
        EXPECT_FALSE(proof.ProvesInfeasible(i)) << "row " << i;
    }
    for (int j = 0; j < c.n; ++j) {
        EXPECT_FALSE(proof.ProvesUnbounded(j)) << "column " << j;
    }
}

TEST(BasisProof, ObjectiveValueCarriesTheConstantTermAndTheSense)
{
    LinearProgram lp = WorkedExample();
    lp.constant = 10;
    BasisProof proof;
    BasisCase c = CaseOf(lp, {-1, 2, 1}, {-3, -2});
    ASSERT_TRUE(proof.Prove(Problem(c.P, c.m, c.n), c.basis, c.equalityOfColumn));
    EXPECT_TRUE(IsExact(proof.ObjectiveValue(), 46));
    // Minimising the negated objective: the same maximising form.
    lp.c = {-3, -5};
    lp.constant = -10;
    lp.sense = Min;
    c = CaseOf(lp, {-1, 2, 1}, {-3, -2});
    ASSERT_TRUE(proof.Prove(Problem(c.P, c.m, c.n), c.basis, c.equalityOfColumn));
    // Minimising -3 x1 - 5 x2 - 10 is treated as maximising 3 x1 + 5 x2 + 10. The value is
    // therefore 36 + 10 = 46 and not -46, and the objective entries keep their signs.
    EXPECT_TRUE(IsExact(proof.ObjectiveValue(), 46));
    EXPECT_TRUE(IsExact(proof.ObjectiveEntry(1), -1.5L));
}

// Hilbert's matrix of order 30 (1 / (i + j + 1), rounded): condition about
// 1e44, far beyond long double, and too large for the exact budget.
BasisCase Hilbert(int m)
{
    BasisCase c;
    c.m = m;
    c.n = m;
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            c.P[i][j] = 1.0L / (i + j + 1);
        }
        c.P[i][m] = 1;
        c.P[i][m + 1] = Le;
        // All x are basic and all slacks nonbasic, which makes the basis matrix the Hilbert matrix
        // itself.
        c.basis.rowLabel[i] = i + 1;
        c.basis.columnLabel[i] = -(i + 1);
    }
    c.P[m][m + 1] = Max;
    return c;
}

TEST(BasisProof, RefusesSingularAndHopelessBases)
{
    const LinearProgram lp = WorkedExample();
    struct Refused {
        const char* why;
        BasisCase c;
    };
    const LinearProgram zeroColumn{{{{0, 1}, Le, 1}, {{0, 1}, Le, 2}}, {1, 1}, Max};
    // The first three are singular for different reasons: a repeated column, columns (1, 2) and
    // (2, 4) with determinant 1 * 4 - 2 * 2 = 0, and a basic x1 that occurs in no row. The last is
    // refused because its accuracy is out of reach within the budget.
    const Refused cases[] = {
        {"x1 twice", CaseOf(lp, {1, 2, 1}, {-3, -2})},
        {"dependent columns",
         CaseOf(LinearProgram{{{{1, 2}, Le, 4}, {{2, 4}, Le, 12}}, {3, 5}, Max}, {1, 2}, {-1, -2})},
        {"zero column", CaseOf(zeroColumn, {1, -2}, {2, -1})},
        {"ill-conditioned", Hilbert(30)},
    };
    for (const Refused& r : cases) {
        BasisProof proof;
        EXPECT_FALSE(proof.Prove(Problem(r.c.P, r.c.m, r.c.n), r.c.basis, r.c.equalityOfColumn)) << r.why;
    }
    // Order 14 (condition about 1e19) is beyond floating point too, but the
    // exact path affords it.
    const BasisCase small = Hilbert(14);
    const std::unique_ptr<ExactTableauOfBasis> t = Reference(small);
    BasisProof proof;
    ASSERT_TRUE(proof.Prove(Problem(small.P, small.m, small.n), small.basis, small.equalityOfColumn));
    // Without this check the test could pass on floating point alone and say nothing about the
    // exact path.
    EXPECT_TRUE(proof.UsedExactArithmetic());
    for (int i = 0; i < small.m; ++i) {
        EXPECT_TRUE(IsExact(proof.Constant(i), RoundedToExtended(t->constants[i]))) << "row " << i;
    }
}

// Wide-range bases (magnitudes 1e-160..1e160), each set one that the proof
// once refused or left values of open; every value must now be decided in
// floating point and, where the exact reference is cheap, hold.
struct WideRangeBases {
    const char* fault;
    unsigned seed; // of RandomBases
    int size;
    // Counted from 0 in the stream of this seed and strictly ascending: the test only moves
    // forward and stops after the last match, so a number listed too late would never be met and
    // the loop would not end.
    std::vector<int> draws; // in order
    // Off for the 50 x 50 set, where only decidedness is checked and the rational tableau is not
    // computed.
    bool checkReference;
};

// The draw numbers mean something only together with the sequence RandomBases produces. A change
// to how it consumes random numbers makes them name other bases, and the table then no longer
// covers the faults it describes.
const WideRangeBases BadlyScaledBases[] = {
    {"12 x 12, balanced row by row and column by column, still spanning hundreds of orders of magnitude: the "
     "first refused when the norm of I - R K was taken with plain weights (all 1, or the row sums of |R|), far "
     "above 1 although the error of R is about 1e-18 of each entry; the others left values open, their error "
     "bounds shaped by those weights rather than by the values themselves",
     7,
     12,
     {3, 7, 13, 15, 25},
     true},
    {"10 x 10, small values beside ones hundreds of orders larger: the bound of a small value starts from the "
     "large ones' and each round of tightening shrinks the excess by about 2^-64; three rounds left one open in "
     "each",
     7,
     10,
     {5, 7, 12, 24},
     true},
    {"10 x 10, values hundreds of orders below their neighbours: such a value holds only the neighbours' rounding "
     "error until that error, shrinking with every correction, falls below it, so its correction stays about as "
     "large as the value; refinement that asked the correction to shrink relative to the value stopped after four "
     "corrections and left these open",
     7,
     10,
     {10, 17, 21, 25},
     true},
    {"8 x 8, values whose corrections shrink unevenly, at times twice in a row by the same size: refinement "
     "that asked each correction to be smaller than the last stopped there and left them open",
     11,
     8,
     {27, 29, 56},
     true},
    {"12 x 12, a value whose first correction undoes most of the first term: the rounded running sum of the "
     "terms kept the large terms' rounding error, orders of magnitude above the value, which then looked settled "
     "and was left open",
     11,
     12,
     {21, 73, 128},
     true},
    {"50 x 50: balanced row by row and column by column, four of these eight were too ill-conditioned for "
     "floating point and refused; scaled on the matching of largest product each is near a permutation of 1s",
     11,
     50,
     {0, 1, 2, 3, 4, 5, 6, 7},
     false},
};

TEST(BasisProof, DecidesEveryValueOfBadlyScaledBases)
{
    const auto decided = [](const ProvenValue& v) { return v.sign != ProvenSign::Unknown && v.correctlyRounded; };
    for (const WideRangeBases& set : BadlyScaledBases) {
        // A new generator for each set, because the draw numbers count from the start of the
        // seed's stream.
        RandomBases random(set.seed);
        Claims claims;
        for (int draw = 0, k = 0; k < static_cast<int>(set.draws.size()); ++draw) {
            const BasisCase c = random.Draw(NumberKind::WideRange, set.size, set.size);
            // Unlisted bases are still drawn, since that is what advances the generator to the
            // listed ones. For {3, 7, ...} draws 0 to 2 are made and dropped, draw 3 is tested,
            // then 4 to 6 are dropped.
            if (draw != set.draws[k]) {
                continue;
            }
            ++k;
            SCOPED_TRACE(::testing::Message() << set.fault << "; draw " << draw);
            BasisProof proof;
            ASSERT_TRUE(proof.Prove(Problem(c.P, c.m, c.n), c.basis, c.equalityOfColumn));
            // The exact path could also decide these values, so falling back to it would hide a
            // loss of accuracy in the floating-point refinement.
            EXPECT_FALSE(proof.UsedExactArithmetic());
            for (int i = 0; i < c.m; ++i) {
                EXPECT_TRUE(decided(proof.Constant(i))) << "constant of row " << i;
            }
            for (int j = 0; j < c.n; ++j) {
                EXPECT_TRUE(decided(proof.ObjectiveEntry(j))) << "objective entry " << j;
            }
            if (set.checkReference) {
                CheckCase(c, *Reference(c), false, false, claims);
            }
        }
    }
}

// Problems whose run ends infeasible or unbounded. Where the basis the run
// ends on carries the certificate exactly, the proof finds it; a run in
// floating point may also end on a basis that only nearly does, and then
// whatever the proof accepts must still be true of the problem.
struct Ending {
    const char* what;
    LinearProgram lp;
    // 0 for a run that ends infeasible, -1 for one that ends unbounded.
    int NSol;
};

// Each can be checked by hand. The opposite >= rows add up to 0 >= 2. In the last one the origin
// violates x1 - x2 >= 1, so a feasible basis has to be found before x1 can grow without limit.
const Ending Endings[] = {
    {"contradicting equalities", {{{{1, 1}, Eq, 2}, {{1, 1}, Eq, 3}}, {1, 1}, Max}, 0},
    {"zero row with negative side", {{{{0, 0}, Le, -1}}, {1, 1}, Max}, 0},
    {"opposite >= rows", {{{{1, -1}, Ge, 1}, {{-1, 1}, Ge, 1}}, {1, 1}, Max}, 0},
    {"no limiting row", {{{{-1, 1}, Le, 1}}, {1, 0}, Max}, -1},
    {"unbounded after phase 1", {{{{1, -1}, Ge, 1}, {{-1, 1}, Le, 3}}, {1, 1}, Max}, -1},
};

// Whether the run's basis carries its certificate exactly.
bool ExpectCertificateOfRun(const LinearProgram& lp, int expectedNSol)
{
    const TProblem P = lp.Matrix();
    const auto run = Solve(lp);
    const int NSol = run->NSol;
    // 99 means that the caller has no expectation, as for random problems, which may end in any
    // way.
    if (expectedNSol != 99) {
        EXPECT_EQ(NSol, expectedNSol);
    }
    // Only infeasible and unbounded runs end on a certificate; any other ending has nothing to
    // compare.
    if (NSol > 0) {
        return false;
    }
    const Certificate& certificate = run->certificate;
    BasisCase c;
    c.P = P;
    c.m = lp.m();
    c.n = lp.n();
    // The labels and the equality columns are taken from the same certificate, so that they
    // describe the same final tableau.
    c.basis = certificate.finalBasis;
    std::copy(certificate.equalityOfColumn, certificate.equalityOfColumn + c.n, c.equalityOfColumn);
    const std::unique_ptr<ExactTableauOfBasis> t = Reference(c);
    BasisProof proof;
    // Checked in both directions: a singular final basis must be refused and any other proven. A
    // refusal for cost therefore counts as a failure here, unlike in CheckCase.
    EXPECT_EQ(proof.Prove(Problem(P, c.m, c.n), c.basis, c.equalityOfColumn), !t->singular);
    if (t->singular) {
        return false;
    }
    // The sign of NSol decides which index is read: provingRow for an infeasible run,
    // provingColumn for an unbounded one.
    const bool carried = NSol == 0 ? RowProvesInfeasible(*t, certificate.provingRow)
                                   : ColumnProvesUnbounded(*t, certificate.provingColumn);
    const bool found =
        NSol == 0 ? proof.ProvesInfeasible(certificate.provingRow) : proof.ProvesUnbounded(certificate.provingColumn);
    // A certificate the exact tableau carries must be found. One that is found although the run's
    // row or column does not carry it exactly is not rejected outright, but the exact solver has
    // to confirm its conclusion.
    if (carried) {
        EXPECT_TRUE(found) << "NSol " << NSol;
    } else if (found) {
        EXPECT_EQ(SolveExactly(lp).outcome, NSol == 0 ? ExactOutcome::Infeasible : ExactOutcome::Unbounded);
    }
    return carried;
}

TEST(BasisProof, FindsTheCertificateARunEndsOn)
{
    for (const Ending& e : Endings) {
        SCOPED_TRACE(e.what);
        EXPECT_TRUE(ExpectCertificateOfRun(e.lp, e.NSol));
    }
    RandomBases random(99);
    int carried = 0;
    for (int draw = 0; draw < 400; ++draw) {
        const BasisCase c = random.Draw(draw % 2 ? NumberKind::SmallIntegers : NumberKind::BinaryScaled,
                                        random.Uniform(1, 8), random.Uniform(1, 8));
        SCOPED_TRACE("draw " + std::to_string(draw));
        carried += ExpectCertificateOfRun(ProgramOf(c), 99);
    }
    // Runs with an optimum, or with a basis that only nearly carries its certificate, return false
    // and test little. At least 101 of the 400 have to carry one.
    EXPECT_GT(carried, 100) << "too few runs ended infeasible or unbounded to test anything";
}

// Runs every query of a proof; their results, bit for bit.
std::vector<Extended> Everything(const BasisCase& c)
{
    BasisProof proof;
    // The first element says whether Prove succeeded. After a refusal it is the only one, because
    // the other queries need a proven basis; comparing two runs thus starts with comparing
    // lengths.
    std::vector<Extended> results{
        static_cast<Extended>(proof.Prove(Problem(c.P, c.m, c.n), c.basis, c.equalityOfColumn))};
    const auto add = [&](const ProvenValue& v) {
        results.insert(results.end(),
                       {v.value, static_cast<Extended>(v.sign), static_cast<Extended>(v.correctlyRounded)});
    };
    if (results[0] == 0) {
        return results;
    }
    for (int i = 0; i < c.m; ++i) {
        add(proof.Constant(i));
        results.push_back(proof.ProvesInfeasible(i));
    }
    for (int j = 0; j < c.n; ++j) {
        add(proof.ObjectiveEntry(j));
        results.push_back(proof.ProvesUnbounded(j));
    }
    add(proof.ObjectiveValue());
    ProvenValue entries[MaxConstraints];
    proof.Column(0, entries);
    std::for_each(entries, entries + c.m, add);
    proof.Row(0, entries);
    std::for_each(entries, entries + c.n, add);
    return results;
}

TEST(BasisProof, LeavesTheFloatingPointEnvironmentAsFound)
{
    RandomBases random(5);
    for (const NumberKind kind : {NumberKind::BinaryScaled, NumberKind::WideRange, NumberKind::NearLimits}) {
        const BasisCase c = random.Draw(kind, 12, 12);
        const std::vector<Extended> nearest = Everything(c);
        for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
            // The flags are put into a known, mixed state: two raised and the rest clear. The
            // proof then fails the test both if it clears a flag it found raised and if it leaves
            // a new one behind.
            std::feclearexcept(FE_ALL_EXCEPT);
            std::feraiseexcept(FE_INEXACT | FE_UNDERFLOW);
            ASSERT_EQ(std::fesetround(mode), 0);
            const std::vector<Extended> results = Everything(c);
            // Mode and flags are read straight after the call, before other arithmetic can disturb
            // them. Round-to-nearest is then restored before the first check, so that a failing
            // check cannot leave a directed mode to the code that follows.
            const int mode_after = std::fegetround();
            const int flags = std::fetestexcept(FE_ALL_EXCEPT);
            std::fesetround(FE_TONEAREST);
            std::feclearexcept(FE_ALL_EXCEPT);
            EXPECT_EQ(mode_after, mode) << NameOf(kind);
            EXPECT_EQ(flags, FE_INEXACT | FE_UNDERFLOW) << NameOf(kind);
            // Fatal, because the loop below indexes both vectors by the length of one.
            ASSERT_EQ(results.size(), nearest.size());
            for (size_t k = 0; k < results.size(); ++k) {
                EXPECT_TRUE(SameBits(results[k], nearest[k])) << NameOf(kind) << ", result " << k;
            }
        }
    }
}

struct RandomSweep {
    NumberKind kind;
    int largest; // sizes m, n in 1..largest
    int cases;
    bool certificates; // every row and column tried as a certificate
    bool mustFind;     // the exact path is always affordable here
};

// Certificates are tried only up to size 8, as each accepted one costs an exact solve of the whole
// problem. Only small integers of that size set mustFind; the other kinds may be refused and are
// judged on what they do claim.
const RandomSweep Sweeps[] = {
    {NumberKind::SmallIntegers, 8, 600, true, true}, {NumberKind::SmallIntegers, 25, 20, false, false},
    {NumberKind::BinaryScaled, 8, 400, true, false}, {NumberKind::BinaryScaled, 20, 20, false, false},
    {NumberKind::WideRange, 8, 300, true, false},    {NumberKind::NearLimits, 8, 200, true, false},
};

TEST(BasisProof, ClaimsHoldOnRandomBases)
{
    // One generator serves all sweeps in turn, so changing the size or number of cases of one
    // sweep changes every case of the later ones.
    RandomBases random(20261216);
    for (const RandomSweep& sweep : Sweeps) {
        SCOPED_TRACE(NameOf(sweep.kind));
        Claims claims;
        for (int draw = 0; draw < sweep.cases; ++draw) {
            // Separate statements fix the order in which m and n take their numbers from the
            // generator; as arguments of one call that order would be left to the compiler.
            const int m = random.Uniform(1, sweep.largest);
            const int n = random.Uniform(1, sweep.largest);
            BasisCase c = random.Draw(sweep.kind, m, n);
            std::unique_ptr<ExactTableauOfBasis> t = Reference(c);
            // The problem is kept and only its basis is drawn again, up to 20 times. A case still
            // singular after that is skipped and adds nothing to the claims.
            for (int retry = 0; t->singular && retry < 20; ++retry) {
                random.DrawBasis(c);
                t = Reference(c);
            }
            if (t->singular) {
                continue;
            }
            SCOPED_TRACE("m " + std::to_string(m) + ", n " + std::to_string(n) + ", draw " + std::to_string(draw));
            CheckCase(c, *t, sweep.certificates, sweep.mustFind, claims);
            // A failed ASSERT in CheckCase returns only from CheckCase, so the test has to stop
            // itself here.
            if (HasFatalFailure()) {
                return;
            }
        }
        std::printf("%-16s up to %2d: %3d refused, %6d values: %6d signs and %6d values proven; %d infeasible "
                    "rows, %d unbounded columns\n",
                    NameOf(sweep.kind), sweep.largest, claims.refused, claims.values, claims.signs, claims.rounded,
                    claims.infeasibleRows, claims.unboundedColumns);
        // The claims must be there to be checked: most quantities are proven.
        EXPECT_GT(claims.signs, claims.values / 2);
    }
}

// The approximate columns that a repair starts from: near the exact ones,
// relative to the largest entry of the column, whatever powers of two the
// proof scaled the basis by.
TEST(BasisProof, ApproximateColumnsAreNearTheExactOnes)
{
    RandomBases random(20261217);
    for (const NumberKind kind : {NumberKind::SmallIntegers, NumberKind::BinaryScaled}) {
        SCOPED_TRACE(NameOf(kind));
        for (int draw = 0; draw < 100; ++draw) {
            const BasisCase c = random.Draw(kind, random.Uniform(1, 8), random.Uniform(1, 8));
            const std::unique_ptr<ExactTableauOfBasis> t = Reference(c);
            BasisProof proof;
            // A refused basis is skipped as well, since there is no scaled inverse to take
            // approximate columns from.
            if (t->singular || !proof.Prove(Problem(c.P, c.m, c.n), c.basis, c.equalityOfColumn)) {
                continue;
            }
            for (int k = 0; k < c.n; ++k) {
                Extended column[MaxConstraints];
                proof.ApproximateColumn(k, column);
                mpq_class largest = 0;
                for (int i = 0; i < c.m; ++i) {
                    // abs on an mpq_class yields an expression object, not a number; the
                    // conversion gives std::max two arguments of the same type.
                    largest = std::max(largest, mpq_class(abs(t->entries[i][k])));
                }
                for (int i = 0; i < c.m; ++i) {
                    // The long double is converted to a rational without rounding, so the error
                    // and the comparison below are exact. The tolerance follows the largest entry:
                    // beside an entry of 1000 every entry may be off by 1e-9, however small it is.
                    // In a column of zeros largest is 0 and the approximation must be 0 too.
                    const mpq_class error = abs(ExactValue(column[i]) - t->entries[i][k]);
                    EXPECT_LE(error, largest * ExactValue(1e-12L))
                        << "draw " << draw << ", entry " << i << ", " << k << ": " << Text(column[i]);
                }
            }
        }
    }
}

} // namespace
} // namespace pivora::testing
