/*
 * Computes the entries of a basis's tableau together with what is proven of each: its sign, and
 * whether its value is correctly rounded. Prove comes first and builds the State that the queries
 * share; each call replaces the one before. An entry is first enclosed in an interval from a
 * refined floating-point solve. Where that leaves the sign or the rounding open, the entry is
 * computed as a rational from the exact inverse, if that can be had. Const queries fill in the
 * objective row and the exact inverse on demand, so two threads must not query one proof at once.
 */
#include "solver/proof/basis_proof.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "solver/floating_point.h"
#include "solver/proof/basis_matrix.h"
#include "solver/proof/certificate_checks.h"
#include "solver/proof/dyadic.h"
#include "solver/proof/exact_inverse.h"
#include "solver/proof/exact_values.h"
#include "solver/proof/refined_solve.h"

namespace pivora {
namespace {

ProvenSign ProvenSignOf(int sign)
{
    return sign < 0 ? ProvenSign::Negative : sign > 0 ? ProvenSign::Positive : ProvenSign::Zero;
}

// The value lies in (center +- radius) * 2^shift.
ProvenValue FromInterval(const Dyadic& center, Extended radius, long shift)
{
    ProvenValue result{center.Approximation(shift), ProvenSign::Unknown, false};
    // Written as a negation so that a NaN radius is caught along with an infinite one; neither
    // bounds anything.
    if (!(radius <= LDBL_MAX)) {
        return result;
    }
    // Without an error the center is the value itself. An interval can prove Zero only here: with
    // a positive radius, a true zero lies between the two ends and the sign stays Unknown.
    if (radius == 0) {
        result.sign = ProvenSignOf(center.Sign());
        result.correctlyRounded = center.NearestNormal(shift, result.value);
        return result;
    }
    Dyadic lower = center;
    lower.Add(-radius, 0);
    Dyadic upper = center;
    upper.Add(radius, 0);
    if (lower.Sign() > 0) {
        result.sign = ProvenSign::Positive;
    } else if (upper.Sign() < 0) {
        result.sign = ProvenSign::Negative;
    }
    Extended low = 0;
    Extended high = 0;
    // Rounding keeps order, so when both ends round to one number, everything between them does
    // too. Center 8 with radius 1 and shift 0 has the ends 7 and 9: the sign is proven positive,
    // but the rounding is not, and the value stays the center's approximation.
    if (lower.NearestNormal(shift, low) && upper.NearestNormal(shift, high) && low == high) {
        result.value = low;
        result.correctlyRounded = true;
    }
    return result;
}

// Correctly rounded only where Rounded is: in the normal range.
ProvenValue FromExact(const mpq_class& q)
{
    const Extended value = RoundedToExtended(q);
    const bool normal = std::isfinite(value) && (q == 0 || std::fabs(value) >= LDBL_MIN);
    // The sign comes from the rational, not from the rounded value, so it holds even where the
    // value leaves the normal range.
    return {value, ProvenSignOf(sgn(q)), normal};
}

// A proven sign alone does not count as decided: an open rounding also sends the entry on to the
// exact inverse.
bool Decided(const ProvenValue& v)
{
    return v.sign != ProvenSign::Unknown && v.correctlyRounded;
}

} // namespace

// The exact side works on numerators: entry (i, j) of K^-1 is Adjugate(i, j) * 2^Shift(i, j) /
// Determinant. Sums are built without any division, and OverDeterminant divides once at the end.
struct BasisProof::State {
    // Holds a view of the caller's matrix, which must therefore outlive the proof.
    ProblemEquations equations;
    ScaledBasis basis;
    VerifiedInverse inverse;
    bool floatProven = false;
    RefinedSolution primal;
    RefinedSolution dual;
    ProvenValue constants[MaxConstraints];
    // The objective row is proven when first asked for: phase 1 never reads
    // it, and its proof (a second refined solve and a sum per column) is
    // about a quarter of a basis's.
    bool objectiveProven = false;
    ProvenValue objectiveEntries[MaxVariables];
    ProvenValue objectiveValue;
    bool exactTried = false;
    ExactInverse::Outcome exactOutcome = ExactInverse::Outcome::OverBudget;
    ExactInverse exact;
    std::vector<Dyadic> dualNumerators; // (cbar_B K^-1)_j * det

    explicit State(const Problem& P) : equations(P) {}

    int m() const { return equations.m(); }
    int n() const { return equations.n(); }

    // Right-hand sides of the scaled systems.
    ExactRhs PrimalRhs() const;
    ExactRhs DualRhs() const;
    ExactRhs ColumnRhs(int variable) const;
    ExactRhs UnitRhs(int i) const;

    bool EnsureExact();
    // sum_j (K^-1)[i][j] w_j, times det: w_j = Entry(j, variable), or b_j
    // when variable < 0.
    Dyadic InverseRowTimes(int i, int variable) const;
    mpq_class OverDeterminant(const Dyadic& numerator) const;

    // The float proof where it decides, else the exact value if affordable.
    template <class Floating, class Exact>
    ProvenValue Decide(Floating floating, Exact exactly)
    {
        // When the exact inverse cannot be had, the caller gets what the interval did prove,
        // perhaps a sign without a rounding; if there was no float proof either, it gets this
        // Unknown.
        ProvenValue value{0, ProvenSign::Unknown, false};
        if (floatProven) {
            value = floating();
            if (Decided(value)) {
                return value;
            }
        }
        return EnsureExact() ? FromExact(exactly()) : value;
    }

    ProvenValue Constant(int i);
    void ProveObjectiveRow();
    ProvenValue ObjectiveEntry(int j);
    ProvenValue ObjectiveValue();
    ProvenValue RowEntry(const RefinedSolution* row, int i, int j);
    ProvenValue ColumnEntry(int i, int variable, const ProvenValue& fromRow);

    void FloatRowOfInverse(int i, Dyadic* u);
    void ExactRowOfInverse(int i, Dyadic* u);
    void FloatDirection(int j, Dyadic* dx);
    void ExactDirection(int j, Dyadic* dx);
    bool BasicSolutionFeasible() const;
};

// K v = w becomes (2^r K 2^s)(2^-s v) = 2^r w. The right-hand side therefore takes the row shifts,
// and component i of the solution must later be multiplied by 2^columnShift[i].
ExactRhs BasisProof::State::PrimalRhs() const
{
    ExactRhs w;
    for (int i = 0; i < m(); ++i) {
        w.value[i] = equations.Rhs(i);
        w.shift[i] = basis.rowShift[i];
    }
    return w;
}

// In the transposed system the shifts change places: the prices take the column shifts, and the
// duals come back through the row shifts.
ExactRhs BasisProof::State::DualRhs() const
{
    ExactRhs w;
    for (int j = 0; j < m(); ++j) {
        w.value[j] = equations.Price(basis.basic[j]);
        w.shift[j] = basis.columnShift[j];
    }
    return w;
}

ExactRhs BasisProof::State::ColumnRhs(int variable) const
{
    ExactRhs w;
    for (int i = 0; i < m(); ++i) {
        w.value[i] = equations.Entry(i, variable);
        w.shift[i] = basis.rowShift[i];
    }
    return w;
}

// With no shifts this asks for row i of the scaled inverse, not of K^-1; whoever reads the
// solution puts the shifts back.
ExactRhs BasisProof::State::UnitRhs(int i) const
{
    ExactRhs w;
    for (int k = 0; k < m(); ++k) {
        w.value[k] = k == i ? 1 : 0;
        w.shift[k] = 0;
    }
    return w;
}

bool BasisProof::State::EnsureExact()
{
    if (!exactTried) {
        // Set before the attempt, so that an inversion that fails or runs over its budget is not
        // started again for every entry.
        exactTried = true;
        exactOutcome = exact.Compute(basis);
        if (exactOutcome == ExactInverse::Outcome::Inverted) {
            dualNumerators.assign(m(), Dyadic());
            for (int j = 0; j < m(); ++j) {
                for (int i = 0; i < m(); ++i) {
                    dualNumerators[j].AddProduct(exact.Adjugate(i, j), equations.Price(basis.basic[i]),
                                                 exact.Shift(i, j));
                }
            }
        }
    }
    return exactOutcome == ExactInverse::Outcome::Inverted;
}

Dyadic BasisProof::State::InverseRowTimes(int i, int variable) const
{
    Dyadic sum;
    for (int j = 0; j < m(); ++j) {
        const Extended w = variable < 0 ? equations.Rhs(j) : equations.Entry(j, variable);
        sum.AddProduct(exact.Adjugate(i, j), w, exact.Shift(i, j));
    }
    return sum;
}

// Divides by the determinant with its sign, so a numerator must carry the signed determinant, not
// its size. EnsureExact must have returned true before.
mpq_class BasisProof::State::OverDeterminant(const Dyadic& numerator) const
{
    mpq_class q = numerator.Rational() / mpq_class(exact.Determinant());
    q.canonicalize();
    return q;
}

ProvenValue BasisProof::State::Constant(int i)
{
    return Decide([&] { return FromInterval(primal.center[i], primal.radius[i], primal.unit + basis.columnShift[i]); },
                  [&]() -> mpq_class { return OverDeterminant(InverseRowTimes(i, -1)); });
}

void BasisProof::State::ProveObjectiveRow()
{
    if (objectiveProven) {
        return;
    }
    objectiveProven = true;
    const ProofEnvironmentScope environment;
    if (floatProven) {
        // The dual solution has to be in place before the loop, because ObjectiveEntry reads it.
        // The objective value rests on the primal solution instead, which Prove has already
        // computed.
        RefinedSolve(basis, inverse, System::Transposed, DualRhs(), dual);
    }
    for (int j = 0; j < n(); ++j) {
        objectiveEntries[j] = ObjectiveEntry(j);
    }
    objectiveValue = ObjectiveValue();
}

ProvenValue BasisProof::State::ObjectiveEntry(int j)
{
    const int variable = basis.nonbasic[j];
    const auto floating = [&] {
        // The sum is counted in units of 2^dual.unit, so the price enters shifted the other way:
        // with unit -4, a price of 3 counts as 3 * 2^4 = 48 units.
        Dyadic center(equations.Price(variable), -dual.unit);
        ProofVector spread;
        for (int i = 0; i < m(); ++i) {
            center.AddProduct(dual.center[i], -equations.Entry(i, variable), basis.rowShift[i]);
            spread[i] = ScaledBound(equations.Entry(i, variable), basis.rowShift[i]);
        }
        return FromInterval(center, UpperDot(dual.radius, spread, m()), dual.unit);
    };
    const auto exactly = [&]() -> mpq_class {
        Dyadic numerator;
        // The price is multiplied by the determinant to share the denominator of the duals. With
        // determinant 2, price 5, one dual numerator 6 and entry 1, the result is (10 - 6) / 2 =
        // 2, the same as 5 - 3 * 1.
        numerator.AddProduct(exact.Determinant(), equations.Price(variable), 0);
        for (int k = 0; k < m(); ++k) {
            numerator.AddProduct(dualNumerators[k], -equations.Entry(k, variable), 0);
        }
        return OverDeterminant(numerator);
    };
    return Decide(floating, exactly);
}

// The constant plus c_B K^-1 b, grouped as prices times basic values in the float path and as
// duals times b in the exact one. Both are in maximising form, so for a minimisation the result is
// the negated objective.
ProvenValue BasisProof::State::ObjectiveValue()
{
    const auto floating = [&] {
        Dyadic center(equations.PriceConstant(), -primal.unit);
        ProofVector spread;
        for (int i = 0; i < m(); ++i) {
            const Extended price = equations.Price(basis.basic[i]);
            center.AddProduct(primal.center[i], price, basis.columnShift[i]);
            spread[i] = ScaledBound(price, basis.columnShift[i]);
        }
        return FromInterval(center, UpperDot(primal.radius, spread, m()), primal.unit);
    };
    const auto exactly = [&]() -> mpq_class {
        Dyadic numerator;
        for (int k = 0; k < m(); ++k) {
            numerator.AddProduct(dualNumerators[k], equations.Rhs(k), 0);
        }
        return OverDeterminant(numerator) + ExactValue(equations.PriceConstant());
    };
    return Decide(floating, exactly);
}

// T[i][j] = -(row i of K^-1) M_j, the row of K^-1 being 2^s_i (row of the
// scaled inverse) 2^r.
ProvenValue BasisProof::State::RowEntry(const RefinedSolution* row, int i, int j)
{
    const int variable = basis.nonbasic[j];
    const auto floating = [&] {
        Dyadic center;
        ProofVector spread;
        for (int l = 0; l < m(); ++l) {
            center.AddProduct(row->center[l], -equations.Entry(l, variable), basis.rowShift[l]);
            spread[l] = ScaledBound(equations.Entry(l, variable), basis.rowShift[l]);
        }
        const ProvenValue fromRow =
            FromInterval(center, UpperDot(row->radius, spread, m()), row->unit + basis.columnShift[i]);
        // This costs a solve for a single entry. Only if the column leaves something open as well
        // does Decide go on to the exact inverse.
        return Decided(fromRow) ? fromRow : ColumnEntry(i, variable, fromRow);
    };
    const auto exactly = [&]() -> mpq_class { return -OverDeterminant(InverseRowTimes(i, variable)); };
    return Decide(floating, exactly);
}

// Entry i of the column of `variable` from the solve of that column: where
// the row of the inverse meets the column in a sum whose terms cancel by
// hundreds of binary orders (as on coefficients spread over 1e-160..1e160),
// the bounds of the row's components, each relative to its own size, leave
// the sum open, while the column's solve bounds the entry itself. The value
// from the row where this one decides less.
ProvenValue BasisProof::State::ColumnEntry(int i, int variable, const ProvenValue& fromRow)
{
    RefinedSolution column;
    RefinedSolve(basis, inverse, System::Basis, ColumnRhs(variable), column);
    Dyadic center = column.center[i];
    center.Negate();
    const ProvenValue fromColumn = FromInterval(center, column.radius[i], column.unit + basis.columnShift[i]);
    // Scores 0 to 2, one point each for a known sign and a proven rounding; on a tie the column's
    // value is taken.
    const auto decides = [](const ProvenValue& v) { return (v.sign != ProvenSign::Unknown) + v.correctlyRounded; };
    return decides(fromColumn) >= decides(fromRow) ? fromColumn : fromRow;
}

// u proportional to row i of K^-1, by a positive factor: the row of the
// scaled inverse times 2^r, from the refined solve (its exact center)...
void BasisProof::State::FloatRowOfInverse(int i, Dyadic* u)
{
    RefinedSolution row;
    RefinedSolve(basis, inverse, System::Transposed, UnitRhs(i), row);
    for (int l = 0; l < m(); ++l) {
        u[l] = Dyadic();
        // The unit and columnShift[i] are the same for the whole row, so leaving them out changes
        // u only by a positive factor. The row shifts differ from one component to the next and
        // must stay.
        u[l].Add(row.center[l], basis.rowShift[l]);
    }
}

// ...or from the exact inverse, times |det|.
void BasisProof::State::ExactRowOfInverse(int i, Dyadic* u)
{
    // The adjugate carries the sign of the determinant, which would turn u around when negative.
    // With determinant -3, an inverse entry of 2 has the numerator -6, and -6 * -1 = 6 is 2 * 3
    // again.
    const Extended sign = sgn(exact.Determinant());
    for (int l = 0; l < m(); ++l) {
        u[l] = Dyadic();
        u[l].AddProduct(exact.Adjugate(i, l), sign, exact.Shift(i, l));
    }
}

// The change of x when the variable of column j grows: 1 for it, T[i][j]
// for a basic xk in row i; up to a positive factor.
void BasisProof::State::FloatDirection(int j, Dyadic* dx)
{
    const int variable = basis.nonbasic[j];
    RefinedSolution column;
    RefinedSolve(basis, inverse, System::Basis, ColumnRhs(variable), column);
    for (int k = 0; k < n(); ++k) {
        // If the growing variable is a slack, no k matches it, and dx holds only the changes of
        // the basic x.
        dx[k] = k == variable ? Dyadic(1, 0) : Dyadic();
    }
    for (int i = 0; i < m(); ++i) {
        if (basis.basic[i] < n()) {
            // Unlike in FloatRowOfInverse, the unit and the column shift must stay: the 1 of the
            // growing variable fixes the scale of the whole direction.
            dx[basis.basic[i]].Add(column.center[i], column.unit + basis.columnShift[i]);
            dx[basis.basic[i]].Negate();
        }
    }
}

void BasisProof::State::ExactDirection(int j, Dyadic* dx)
{
    const int variable = basis.nonbasic[j];
    const Extended sign = sgn(exact.Determinant());
    for (int k = 0; k < n(); ++k) {
        dx[k] = Dyadic();
        if (k == variable) {
            dx[k].AddProduct(mpz_class(abs(exact.Determinant())), 1, 0);
        }
    }
    for (int i = 0; i < m(); ++i) {
        if (basis.basic[i] < n()) {
            dx[basis.basic[i]] = InverseRowTimes(i, variable);
            // T[i][j] * |det| is the numerator times minus the sign of the determinant. With
            // determinant -2 and numerator 6, T[i][j] is -(6 / -2) = 3, and 3 * 2 = 6 is the
            // numerator unchanged; only a positive determinant calls for a negation.
            if (sign > 0) {
                dx[basis.basic[i]].Negate();
            }
        }
    }
}

// An Unknown sign counts as not feasible, so true is a proof while false may only mean undecided.
// The slack of an equality must be exactly zero, since a positive one would break the equation.
bool BasisProof::State::BasicSolutionFeasible() const
{
    for (int i = 0; i < m(); ++i) {
        const ProvenSign sign = constants[i].sign;
        const bool feasible = equations.IsEqualitySlack(basis.basic[i])
            ? sign == ProvenSign::Zero
            : sign == ProvenSign::Zero || sign == ProvenSign::Positive;
        if (!feasible) {
            return false;
        }
    }
    return true;
}

// Defined here because State is complete only in this file, and destroying state_ needs the
// complete type.
BasisProof::BasisProof() = default;
BasisProof::~BasisProof() = default;

// True means that the basis has an inverse to work with, from floating point or exact; single
// constants may still be Unknown. The other methods read state_ and need a Prove that returned
// true.
bool BasisProof::Prove(const Problem& P, const BasisLabels& basis, const int* equalityOfColumn)
{
    const ProofEnvironmentScope environment;
    const int m = P.m();
    state_ = std::make_unique<State>(P);
    State& s = *state_;
    if (!s.basis.Build(s.equations, basis, equalityOfColumn)) {
        return false;
    }
    // If scaling lost a bit, the scaled matrix is no longer K times powers of two, and a proof
    // about it would say nothing of this basis.
    s.floatProven = s.basis.scaledExactly && s.inverse.Compute(s.basis.scaled, m);
    if (!s.floatProven && !s.EnsureExact()) {
        return false;
    }
    if (s.floatProven) {
        RefinedSolve(s.basis, s.inverse, System::Basis, s.PrimalRhs(), s.primal);
    }
    for (int i = 0; i < m; ++i) {
        s.constants[i] = s.Constant(i);
    }
    return true;
}

ProvenValue BasisProof::Constant(int i) const
{
    return state_->constants[i];
}

ProvenValue BasisProof::ObjectiveEntry(int j) const
{
    state_->ProveObjectiveRow();
    return state_->objectiveEntries[j];
}

ProvenValue BasisProof::ObjectiveValue() const
{
    state_->ProveObjectiveRow();
    return state_->objectiveValue;
}

// One solve of K v = M_j serves all rows, and entry i of the tableau column is -v_i, hence the
// negations. Each row is decided by itself, so a single open entry is enough to bring in the exact
// inverse.
void BasisProof::Column(int j, ProvenValue* entries) const
{
    const ProofEnvironmentScope environment;
    State& s = *state_;
    const int variable = s.basis.nonbasic[j];
    RefinedSolution column;
    if (s.floatProven) {
        RefinedSolve(s.basis, s.inverse, System::Basis, s.ColumnRhs(variable), column);
    }
    for (int i = 0; i < s.m(); ++i) {
        const auto floating = [&] {
            Dyadic center = column.center[i];
            center.Negate();
            return FromInterval(center, column.radius[i], column.unit + s.basis.columnShift[i]);
        };
        const auto exactly = [&]() -> mpq_class { return -s.OverDeterminant(s.InverseRowTimes(i, variable)); };
        entries[i] = s.Decide(floating, exactly);
    }
}

// Gives plain values with no claim about sign or rounding, so no verdict may rest on them. Without
// a float proof, Prove has succeeded only through the exact inverse, and Column then supplies the
// values from it.
void BasisProof::ApproximateColumn(int j, Extended* entries) const
{
    const ProofEnvironmentScope environment;
    State& s = *state_;
    if (!s.floatProven) {
        ProvenValue column[MaxConstraints];
        Column(j, column);
        for (int i = 0; i < s.m(); ++i) {
            entries[i] = column[i].value;
        }
        return;
    }
    Extended v[MaxConstraints];
    ApproximateSolve(s.basis, s.inverse, System::Basis, s.ColumnRhs(s.basis.nonbasic[j]), v);
    for (int i = 0; i < s.m(); ++i) {
        entries[i] = -TimesPowerOfTwo(v[i], s.basis.columnShift[i]);
    }
}

// The solve for row i of the inverse is shared by all columns. Without a float proof the row stays
// unsolved, and RowEntry does not read it.
void BasisProof::Row(int i, ProvenValue* entries) const
{
    const ProofEnvironmentScope environment;
    State& s = *state_;
    RefinedSolution row;
    if (s.floatProven) {
        RefinedSolve(s.basis, s.inverse, System::Transposed, s.UnitRhs(i), row);
    }
    for (int j = 0; j < s.n(); ++j) {
        entries[j] = s.RowEntry(&row, i, j);
    }
}

bool BasisProof::ProvesInfeasible(int i) const
{
    const ProofEnvironmentScope environment;
    State& s = *state_;
    Dyadic u[MaxConstraints];
    if (s.floatProven) {
        s.FloatRowOfInverse(i, u);
        // The multipliers are exact numbers and are checked against the equations themselves, so
        // the error of the solve behind them needs no bound: a poor vector can only fail the
        // check, and the exact row is then tried.
        if (ChecksAsFarkas(s.equations, u)) {
            return true;
        }
    }
    if (!s.EnsureExact()) {
        return false;
    }
    s.ExactRowOfInverse(i, u);
    return ChecksAsFarkas(s.equations, u);
}

bool BasisProof::ProvesUnbounded(int j) const
{
    const ProofEnvironmentScope environment;
    State& s = *state_;
    const int variable = s.basis.nonbasic[j];
    // A direction of endless gain proves nothing unless some feasible point exists to start from,
    // so the basic solution must be proven feasible first. The slack of an equality has to stay at
    // 0 and cannot grow at all.
    if (s.equations.IsEqualitySlack(variable) || !s.BasicSolutionFeasible()) {
        return false;
    }
    Dyadic dx[MaxVariables];
    if (s.floatProven) {
        s.FloatDirection(j, dx);
        if (ChecksAsRay(s.equations, dx)) {
            return true;
        }
    }
    if (!s.EnsureExact()) {
        return false;
    }
    s.ExactDirection(j, dx);
    return ChecksAsRay(s.equations, dx);
}

// An attempt that ended over its budget does not count, since no result came from it.
bool BasisProof::UsedExactArithmetic() const
{
    return state_->exactTried && state_->exactOutcome != ExactInverse::Outcome::OverBudget;
}

} // namespace pivora
