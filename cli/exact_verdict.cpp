/*
 * Decides whether a linear model is optimal, infeasible or unbounded and backs the answer with
 * rational evidence. ProveVerdict looks for crossed bounds first, then tries the bases of the
 * earlier run, and solves the system anew only if those prove nothing. Both paths turn a basis or
 * multipliers into solutions, a Farkas certificate or a ray in terms of the model's rows and
 * columns. Certificates and rays count as proven only after they are checked against the model
 * itself, so that proof does not rest on the solver form.
 */
#include "cli/exact_verdict.h"

#include <optional>

namespace pivora {
namespace {

mpq_class SideOf(const RowSide& side)
{
    return SideValue<mpq_class>(side, ExactOf);
}

// Runs over the length of a, so b must be at least as long. Zero factors are skipped to spare
// rational products.
mpq_class Dot(const Vector& a, const Vector& b)
{
    mpq_class sum = 0;
    for (size_t k = 0; k < a.size(); ++k) {
        if (a[k] != 0 && b[k] != 0)
            sum += a[k] * b[k];
    }
    return sum;
}

// The basis of the columns basic, with its inverse.
struct Basis {
    std::vector<int> basic;
    // Row i belongs to basic[i]: its product with the right-hand side is the value of that basic
    // column, so the order of basic must not change without the rows.
    Matrix inverse;

    Vector solve(const Vector& v) const
    {
        Vector x(basic.size(), 0);
        for (size_t i = 0; i < basic.size(); ++i)
            x[i] = Dot(inverse[i], v);
        return x;
    }
};

std::optional<Basis> BasisOf(const BasisSystem& s, std::vector<int> basic)
{
    Matrix B(s.m, Vector(s.m, 0));
    for (int r = 0; r < s.m; ++r) {
        for (int i = 0; i < s.m; ++i)
            B[r][i] = s.A[r][basic[i]];
    }
    std::optional<Matrix> inverse = Inverse(B);
    if (!inverse)
        return std::nullopt;
    return Basis{std::move(basic), std::move(*inverse)};
}

std::vector<int> ColumnsOf(const BasisSystem& s, const BasisLabels& labels)
{
    std::vector<int> basic(s.m);
    for (int i = 0; i < s.m; ++i)
        basic[i] = ColumnOfLabel(labels.rowLabel[i], i, s.n);
    return basic;
}

// Builds labels that SolveBasisExactly can read: structural columns count up from 1, slacks down
// from -1. With n = 3, column 0 becomes 1 and column 4, the second slack, becomes -(4 - 3 + 1) =
// -2.
BasisLabels LabelsOf(const BasisSystem& s, const std::vector<int>& basic)
{
    BasisLabels labels{};
    for (int i = 0; i < s.m; ++i)
        labels.rowLabel[i] = basic[i] < s.n ? basic[i] + 1 : -(basic[i] - s.n + 1);
    return labels;
}

// y.A_q >= 0 on every variable q and y.rhs < 0.
bool IsSystemFarkas(const BasisSystem& s, const Vector& y)
{
    for (int q = 0; q < s.n + s.m; ++q) {
        if (s.isVariable(q) && Dot(y, s.column(q)) < 0)
            return false;
    }
    return Dot(y, s.rhs) < 0;
}

// A row of the basis inverse, or its negative, that is a Farkas vector: the
// 80-bit run ends "no solution" on a row that no exchange can make feasible.
std::optional<Vector> FarkasOfBasis(const BasisSystem& s, const Basis& basis)
{
    // A row times the system's columns is a tableau row, and times the right-hand side the basic
    // value. The row itself fits a negative value. The negated row can pass only where the basic
    // column is no variable, because a row times its own basic column is 1 and the negative would
    // give -1.
    for (const Vector& row : basis.inverse) {
        Vector negated(row.size());
        for (size_t k = 0; k < row.size(); ++k)
            negated[k] = -row[k];
        if (IsSystemFarkas(s, row))
            return row;
        if (IsSystemFarkas(s, negated))
            return negated;
    }
    return std::nullopt;
}

// The system's point and a ray from a feasible basis: a column q that no
// basic quantity limits and whose price improves the objective.
struct SystemRay {
    Vector x;
    Vector d;
};

std::optional<SystemRay> RayOfBasis(const BasisSystem& s, const Basis& basis)
{
    const int size = s.n + s.m;
    const Vector xB = basis.solve(s.rhs);
    SystemRay ray{Vector(size, 0), Vector(size, 0)};
    std::vector<bool> isBasic(size, false);
    for (int i = 0; i < s.m; ++i) {
        const int b = basis.basic[i];
        // A ray needs a feasible start: variables must be non-negative and the slacks of
        // equalities exactly zero.
        if (s.isVariable(b) ? xB[i] < 0 : xB[i] != 0)
            return std::nullopt;
        ray.x[b] = xB[i];
        isBasic[b] = true;
    }
    for (int q = 0; q < size; ++q) {
        if (isBasic[q] || !s.isVariable(q))
            continue;
        // When column q rises by t, basic quantity i falls by t * step[i]. A variable therefore
        // limits the move only if step[i] > 0, but a quantity held at zero limits it for any
        // nonzero step.
        const Vector step = basis.solve(s.column(q));
        bool limited = false;
        mpq_class gain = s.price[q];
        for (int i = 0; i < s.m && !limited; ++i) {
            const int b = basis.basic[i];
            limited = s.isVariable(b) ? step[i] > 0 : step[i] != 0;
            gain -= s.price[b] * step[i];
        }
        // The loop above stops at the first limit, so gain is complete only when limited is false,
        // and it is used only then. With price 3 for q, one basic price 1 and step -2, gain is 3 +
        // 2 = 5.
        if (limited || gain <= 0)
            continue;
        ray.d.assign(size, 0);
        ray.d[q] = 1;
        // The direction is 1 for q and -step for the basic columns, which leaves A.d = 0; a step
        // of -2 makes that quantity grow by 2.
        for (int i = 0; i < s.m; ++i)
            ray.d[basis.basic[i]] = -step[i];
        return ray;
    }
    return std::nullopt;
}

// A column's value from the solver variables: its offset and its variables.
mpq_class ColumnValue(const ColumnMap& map, const Vector& z, bool withOffset)
{
    // A point takes the offset, a direction must not. With offset 10 and z = 4 a mirrored column
    // has the value 6, but as a direction -4; a fixed column has direction 0.
    const mpq_class offset = withOffset ? ExactOf(map.offset) : mpq_class(0);
    switch (map.form) {
    case ColumnForm::Shifted:
        return offset + z[map.z];
    case ColumnForm::Mirrored:
        return offset - z[map.z];
    case ColumnForm::Split:
        return z[map.z] - z[map.zMinus];
    case ColumnForm::Fixed:
        return offset;
    }
    return 0;
}

RayCertificate ModelRay(const SolverForm& form, const SystemRay& ray)
{
    RayCertificate c;
    for (const ColumnMap& map : form.columns) {
        c.x.push_back(ColumnValue(map, ray.x, true));
        c.d.push_back(ColumnValue(map, ray.d, false));
    }
    return c;
}

// The system's multipliers y, one per solver row, turned onto the rows as
// written ("a.z <= b" or ">= b"), summed over the solver rows of each model
// row; z_j makes y.A + z = 0.
FarkasCertificate ModelFarkas(const LpModel& model, const SolverForm& form, const BasisSystem& s, const Vector& y)
{
    FarkasCertificate c;
    c.rows.assign(model.rows.size(), 0);
    c.columns.assign(model.columns.size(), 0);
    for (size_t r = 0; r < model.rows.size(); ++r) {
        for (const int i : {form.rows[r].lowerRow, form.rows[r].upperRow}) {
            if (i >= 0)
                c.rows[r] += s.side[i] * y[i];
        }
        // The column multipliers are defined as what cancels y.A, so a row multiplier of 2 on a
        // coefficient of 3 contributes -6. Whether each one meets a finite bound is left to
        // IsFarkasCertificate.
        for (const auto& [j, a] : model.rows[r].entries)
            c.columns[j] -= c.rows[r] * ExactOf(a);
    }
    return c;
}

// Bounds or sides that cross prove infeasibility by themselves; no
// multipliers can say so in the form above.
bool FindCrossings(const LpModel& model, ExactVerdict& v)
{
    for (size_t j = 0; j < model.columns.size(); ++j) {
        const ModelColumn& c = model.columns[j];
        // Equal bounds do not cross, they only fix the column. Infinite ones are tested first and
        // never converted.
        if (c.lower.finite() && c.upper.finite() && ExactOf(c.lower) > ExactOf(c.upper))
            v.crossedColumns.push_back(static_cast<int>(j));
    }
    for (size_t r = 0; r < model.rows.size(); ++r) {
        const ModelRow& row = model.rows[r];
        if (row.lower.finite() && row.upper.finite() && SideOf(row.lower) > SideOf(row.upper))
            v.crossedRows.push_back(static_cast<int>(r));
    }
    return !v.crossedColumns.empty() || !v.crossedRows.empty();
}

// Every solution whose basis is proven optimal for the decimals stands;
// one such proves the verdict, and all share its optimum.
void ProveOptimal(const LpModel& model, const SolverForm& form, std::vector<BasisLabels> bases, ExactVerdict& v)
{
    // The reason is filled in before the outcome is known and counts only while proven is false.
    // Comparing optima exactly is sound here because they are rationals: any difference at all
    // means the proofs contradict each other.
    v.verdict = ExactStatus::Optimal;
    for (size_t k = 0; k < bases.size(); ++k) {
        ExactSolution e = SolveBasisExactly(model, form, bases[k]);
        if (e.proven)
            v.solutions.push_back(std::move(e));
        else
            v.leftOut.push_back(static_cast<int>(k + 1));
    }
    v.proven = !v.solutions.empty();
    v.reason = "no solution's basis is optimal for the file's decimals";
    for (const ExactSolution& e : v.solutions) {
        if (e.objective != v.solutions.front().objective) {
            v.proven = false;
            v.reason = "two proven solutions differ in their optimum";
        }
    }
}

void ProveInfeasible(const LpModel& model, const SolverForm& form, const BasisSystem& s, const Vector& y,
                     ExactVerdict& v)
{
    v.verdict = ExactStatus::Infeasible;
    v.farkas = ModelFarkas(model, form, s, y);
    // The certificate stays in v even if the check fails; proven alone tells whether it holds.
    v.proven = IsFarkasCertificate(model, v.farkas);
    if (!v.proven)
        v.reason = "the multipliers found do not prove it";
}

void ProveUnbounded(const LpModel& model, const SolverForm& form, const SystemRay& ray, ExactVerdict& v)
{
    v.verdict = ExactStatus::Unbounded;
    v.ray = ModelRay(form, ray);
    v.proven = IsRayCertificate(model, v.ray);
    if (!v.proven)
        v.reason = "the ray found does not prove it";
}

// The 80-bit run's own bases, taken as proofs for the decimals.
ExactVerdict FromTheRun(const LpModel& model, const SolverForm& form, const BasisSystem& s, int NSol,
                        const Certificate& certificate)
{
    ExactVerdict v;
    // A positive NSol is the number of solution bases to read, zero claims infeasibility and a
    // negative value unboundedness. If nothing is found in the last two cases, verdict keeps its
    // default and only proven = false is meaningful.
    if (NSol >= 1) {
        ProveOptimal(model, form, std::vector<BasisLabels>(certificate.solutionBasis, certificate.solutionBasis + NSol),
                     v);
        return v;
    }
    const std::optional<Basis> basis = BasisOf(s, ColumnsOf(s, certificate.finalBasis));
    v.reason = "its basis proves nothing";
    if (!basis)
        return v;
    if (NSol == 0) {
        if (const std::optional<Vector> y = FarkasOfBasis(s, *basis))
            ProveInfeasible(model, form, s, *y, v);
    } else if (const std::optional<SystemRay> ray = RayOfBasis(s, *basis)) {
        ProveUnbounded(model, form, *ray, v);
    }
    return v;
}

ExactVerdict SolvedAgain(const LpModel& model, const SolverForm& form, const BasisSystem& s)
{
    // Starts from an empty verdict, so solutions and left-out numbers from the run's attempt do
    // not mix with the new ones.
    ExactVerdict v;
    v.solvedAgain = true;
    const ExactEnd end = SolveRationally(s);
    if (end.verdict == ExactStatus::Infeasible) {
        ProveInfeasible(model, form, s, end.farkas, v);
        return v;
    }
    if (end.verdict == ExactStatus::Optimal) {
        ProveOptimal(model, form, {LabelsOf(s, end.basic)}, v);
        return v;
    }
    v.verdict = ExactStatus::Unbounded;
    v.reason = "the basis of the exact method is singular";
    // The final basis must yield the ray by itself. If it is singular or gives no ray, the verdict
    // remains Unbounded but unproven.
    if (const std::optional<Basis> basis = BasisOf(s, end.basic)) {
        if (const std::optional<SystemRay> ray = RayOfBasis(s, *basis))
            ProveUnbounded(model, form, *ray, v);
    }
    return v;
}

} // namespace

ExactVerdict ProveVerdict(const LpModel& model, const SolverForm& form, int NSol, const Certificate& certificate)
{
    ExactVerdict v;
    if (FindCrossings(model, v)) {
        v.verdict = ExactStatus::Infeasible;
        v.proven = true;
        return v;
    }
    const BasisSystem s = SystemOf(RationalFormOf(model, form));
    v = FromTheRun(model, form, s, NSol, certificate);
    return v.proven ? v : SolvedAgain(model, form, s);
}

// For a feasible x, y.Ax + z.x is at most total, while y.A + z = 0 makes it zero; a negative total
// is thus a contradiction. With rows x <= 2 and x >= 5, y = (1, -1) cancels x and total is 2 - 5 =
// -3.
bool IsFarkasCertificate(const LpModel& model, const FarkasCertificate& c)
{
    if (c.rows.size() != model.rows.size() || c.columns.size() != model.columns.size())
        return false;
    Vector combined = c.columns;
    mpq_class total = 0;
    for (size_t r = 0; r < model.rows.size(); ++r) {
        const ModelRow& row = model.rows[r];
        const mpq_class& y = c.rows[r];
        for (const auto& [j, a] : row.entries)
            combined[j] += y * ExactOf(a);
        if (y == 0)
            continue;
        // A positive multiplier uses the row as "<=", a negative one as ">=". An infinite side
        // gives no inequality to use, so it voids the certificate, unless the multiplier is zero
        // and the row was skipped.
        const RowSide& side = y > 0 ? row.upper : row.lower;
        if (!side.finite())
            return false;
        total += y * SideOf(side);
    }
    for (size_t j = 0; j < model.columns.size(); ++j) {
        const mpq_class& z = c.columns[j];
        if (combined[j] != 0)
            return false;
        if (z == 0)
            continue;
        const FileNumber& bound = z > 0 ? model.columns[j].upper : model.columns[j].lower;
        if (!bound.finite())
            return false;
        total += z * ExactOf(bound);
    }
    return total < 0;
}

bool IsRayCertificate(const LpModel& model, const RayCertificate& c)
{
    if (c.x.size() != model.columns.size() || c.d.size() != model.columns.size())
        return false;
    // value within [lower, upper] where they are finite; the step keeps
    // within them for ever.
    auto within = [](const mpq_class& value, const mpq_class& step, bool hasLower, const mpq_class& lower,
                     bool hasUpper, const mpq_class& upper) {
        // With both limits finite the step must be zero: an activity between 3 and 8 may not move
        // at all, whereas with only the lower limit it may rise.
        return (!hasLower || (value >= lower && step >= 0)) && (!hasUpper || (value <= upper && step <= 0));
    };
    for (const ModelRow& row : model.rows) {
        mpq_class activity = 0;
        mpq_class step = 0;
        for (const auto& [j, a] : row.entries) {
            activity += ExactOf(a) * c.x[j];
            step += ExactOf(a) * c.d[j];
        }
        const bool hasLower = row.lower.finite();
        const bool hasUpper = row.upper.finite();
        if (!within(activity, step, hasLower, hasLower ? SideOf(row.lower) : mpq_class(0), hasUpper,
                    hasUpper ? SideOf(row.upper) : mpq_class(0)))
            return false;
    }
    mpq_class gain = 0;
    for (size_t j = 0; j < model.columns.size(); ++j) {
        const ModelColumn& column = model.columns[j];
        const bool hasLower = column.lower.finite();
        const bool hasUpper = column.upper.finite();
        if (!within(c.x[j], c.d[j], hasLower, hasLower ? ExactOf(column.lower) : mpq_class(0), hasUpper,
                    hasUpper ? ExactOf(column.upper) : mpq_class(0)))
            return false;
        gain += ExactOf(column.cost) * c.d[j];
    }
    // The objective must change strictly in the wanted direction; a ray with gain 0 stays feasible
    // but does not show unboundedness.
    return model.maximize ? gain > 0 : gain < 0;
}

} // namespace pivora
