// The basis proof against rational arithmetic: on random problems and random
// bases every sign it claims is the exact sign, every value it claims
// correctly rounded is the exact value rounded to nearest, and every
// certificate it accepts holds (the problem is infeasible or unbounded);
// certificates that the basis really carries are found.
#include <cfenv>
#include <cfloat>
#include <memory>
#include <string>
#include <vector>

#include <gmpxx.h>
#include <gtest/gtest.h>

#include "solver/basis_proof.h"
#include "solver/exact_tableau.h"
#include "tests/proof/exact_basis.h"
#include "tests/solver/exact_lp.h"
#include "tests/solver/random_basis.h"
#include "tests/solver/solver_fixtures.h"

namespace pivora::testing {
namespace {

LinearProgram ProgramOf(const BasisCase& c)
{
    LinearProgram lp;
    for (int i = 0; i < c.m; ++i) {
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
    bool singular = false;
    ExactSystem system;
    ExactBasis basis;
    Vector constants;
    Vector objectiveRow;
    mpq_class objectiveValue;
    Matrix entries;  // [i][k]
};

std::unique_ptr<ExactTableauOfBasis> Reference(const BasisCase& c)
{
    auto t = std::make_unique<ExactTableauOfBasis>();
    t->system = SystemOf(ProgramOf(c));
    auto certificate = std::make_unique<RunCertificate>();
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

int SignOf(ProvenSign sign)
{
    return sign == ProvenSign::Negative ? -1 : sign == ProvenSign::Positive ? 1 : 0;
}

struct Claims {
    int refused = 0;  // Prove failed: the exact path was over its budget
    int values = 0;
    int signs = 0;
    int rounded = 0;
    int infeasibleRows = 0;
    int unboundedColumns = 0;
};

// What the proof claims about one quantity holds for its exact value.
::testing::AssertionResult Holds(const ProvenValue& v, const mpq_class& exact, Claims& claims)
{
    ++claims.values;
    if (v.sign != ProvenSign::Unknown) {
        ++claims.signs;
        if (SignOf(v.sign) != sgn(exact)) {
            return ::testing::AssertionFailure() << "sign " << SignOf(v.sign) << " claimed for " << exact.get_d();
        }
    }
    if (v.correctlyRounded) {
        ++claims.rounded;
        const Extended nearest = Rounded(exact);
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
    const int side = sgn(t.constants[i]);
    if (side == 0 || (side > 0 && !IsEqualitySlack(t, t.basis.basic[i]))) {
        return false;
    }
    for (size_t k = 0; k < t.basis.nonbasic.size(); ++k) {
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
    if (IsEqualitySlack(t, t.basis.nonbasic[k]) || t.objectiveRow[k] <= 0) {
        return false;
    }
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
    if (!proof.Prove(c.P, c.m, c.n, c.basis, c.equalityOfColumn)) {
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
    ProvenValue entries[MaxConstraints > MaxVariables ? MaxConstraints : MaxVariables];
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

struct RandomSweep {
    NumberKind kind;
    int largest;        // sizes m, n in 1..largest
    int cases;
    bool certificates;  // every row and column tried as a certificate
    bool mustFind;      // the exact path is always affordable here
};

const RandomSweep Sweeps[] = {
    {NumberKind::SmallIntegers, 8, 600, true, true},
    {NumberKind::SmallIntegers, 25, 20, false, false},
    {NumberKind::BinaryScaled, 8, 400, true, false},
    {NumberKind::BinaryScaled, 20, 20, false, false},
    {NumberKind::WideRange, 8, 300, true, false},
    {NumberKind::NearLimits, 8, 200, true, false},
};

TEST(BasisProof, ClaimsHoldOnRandomBases)
{
    RandomBases random(20261216);
    for (const RandomSweep& sweep : Sweeps) {
        SCOPED_TRACE(NameOf(sweep.kind));
        Claims claims;
        for (int draw = 0; draw < sweep.cases; ++draw) {
            const int m = random.Uniform(1, sweep.largest);
            const int n = random.Uniform(1, sweep.largest);
            BasisCase c = random.Draw(sweep.kind, m, n);
            std::unique_ptr<ExactTableauOfBasis> t = Reference(c);
            for (int retry = 0; t->singular && retry < 20; ++retry) {
                random.DrawBasis(c);
                t = Reference(c);
            }
            if (t->singular) {
                continue;
            }
            SCOPED_TRACE("m " + std::to_string(m) + ", n " + std::to_string(n) + ", draw " + std::to_string(draw));
            CheckCase(c, *t, sweep.certificates, sweep.mustFind, claims);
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

} // namespace
} // namespace pivora::testing
