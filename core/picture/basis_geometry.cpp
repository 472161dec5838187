/*
 * Derives from a solve's records what a picture in the x1, x2 plane needs: the constraints in
 * conflict, a ray of unbounded growth, or the whole set of optima. Apart from SmallestConflictOf,
 * which relies on WindowConflict, the functions rebuild the problem exactly and start from a basis
 * stored in the certificate. The arithmetic stays rational until a finished point or direction is
 * rounded. A result is empty when the records or the exact computation do not support it.
 */
#include "core/picture/basis_geometry.h"

#include "core/conflict_report.h"
#include "core/exact_problem.h"
#include "solver/optimal_face/optimal_face.h"
#include "solver/proof/exact_values.h"
#include "solver/rational/basis_system.h"

#include <algorithm>

namespace pivora {
namespace {

// A basis of the problem's system: the column of each tableau row's basic
// variable.
class ExactBasis {
public:
    // Column i of matrix_ is the system column basic in tableau row i, so solutions come out in
    // tableau row order. The system is kept by reference and must outlive this object.
    ExactBasis(const BasisSystem& system, const BasisLabels& labels) : system_(system)
    {
        for (int i = 0; i < system.m; ++i)
            columns_.push_back(ColumnOfLabel(labels.rowLabel[i], i, system.n));
        matrix_.assign(system.m, Vector(system.m));
        for (int k = 0; k < system.m; ++k) {
            for (int i = 0; i < system.m; ++i)
                matrix_[k][i] = system.A[k][columns_[i]];
        }
    }

    // The basic variables' values (b), or their change as column q rises
    // (-A_q); none where the basis is singular.
    std::optional<Vector> Solved(const Vector& v) const
    {
        Vector x;
        if (!SolveSystem(matrix_, v, x))
            return std::nullopt;
        return x;
    }

    // x1 and x2 from the basic variables' values, with `entering` (a column
    // of the system, or -1) at `enteringValue`.
    PlanePoint Structural(const Vector& basic, int entering, const mpq_class& enteringValue) const
    {
        // Columns 0 and 1 of the system are x1 and x2. Whichever is neither basic nor entering
        // stays at 0.
        mpq_class x[2] = {0, 0};
        if (entering == 0 || entering == 1)
            x[entering] = enteringValue;
        for (int i = 0; i < system_.m; ++i) {
            if (columns_[i] < 2)
                x[columns_[i]] = basic[i];
        }
        return {RoundedToExtended(x[0]), RoundedToExtended(x[1])};
    }

    // Row r of the basis's inverse: the multipliers of the rows that give
    // tableau row r.
    std::optional<Vector> Multipliers(int r) const
    {
        // Solving with the transposed basis and a unit vector gives one row of the inverse without
        // computing the rest.
        Matrix transposed(system_.m, Vector(system_.m));
        for (int k = 0; k < system_.m; ++k) {
            for (int i = 0; i < system_.m; ++i)
                transposed[i][k] = matrix_[k][i];
        }
        Vector unit(system_.m, 0);
        unit[r] = 1;
        Vector y;
        if (!SolveSystem(transposed, unit, y))
            return std::nullopt;
        return y;
    }

    // Along column q (a system column not in the basis): the ray, where no
    // basic variable falls.
    std::optional<PlaneRay> RayAlong(int q) const
    {
        // Raising column q by t changes the basic variables by t times the solution for -A_q. A
        // single negative change would drive its variable below zero for large t, so there is a
        // ray only if none is negative.
        const std::optional<Vector> values = Solved(system_.rhs);
        Vector column = system_.column(q);
        for (mpq_class& entry : column)
            entry = -entry;
        const std::optional<Vector> change = Solved(column);
        if (!values || !change)
            return std::nullopt;
        for (const mpq_class& c : *change) {
            if (c < 0)
                return std::nullopt;
        }
        const PlaneRay ray{Structural(*values, -1, 0), Structural(*change, q, 1)};
        // Growth in other variables alone does not move the point in the plane, so there is
        // nothing to draw.
        if (ray.direction.x1 == 0 && ray.direction.x2 == 0)
            return std::nullopt;
        return ray;
    }

private:
    const BasisSystem& system_;
    std::vector<int> columns_;
    Matrix matrix_;
};

} // namespace

std::optional<ConflictingConstraints> SmallestConflictOf(const SolveRecords& records)
{
    const std::optional<ConflictSet> set = WindowConflict(records);
    // An unshrunk set is still returned, but with smallest left false.
    if (!set || (set->status != ConflictStatus::Irreducible && set->status != ConflictStatus::Unshrunk))
        return std::nullopt;
    ConflictingConstraints conflict;
    conflict.smallest = set->status == ConflictStatus::Irreducible;
    for (const ConflictMember& member : set->members) {
        if (member.kind == ConflictKind::Row)
            conflict.rows.push_back(member.index);
        else
            (member.index == 0 ? conflict.x1Bound : conflict.x2Bound) = true;
    }
    return conflict;
}

std::optional<ConflictingConstraints> ProofRows(const SolveRecords& records)
{
    const Certificate& certificate = records.run->outcome.certificate;
    // Only a solve without solutions whose certificate names a proving row goes on; its
    // multipliers then show which rows take part.
    if (records.NSol != 0 || certificate.provingRow < 0)
        return std::nullopt;
    const BasisSystem system = SystemOf(ExactProblemOf(records));
    const std::optional<Vector> y = ExactBasis(system, certificate.finalBasis).Multipliers(certificate.provingRow);
    if (!y)
        return std::nullopt;
    ConflictingConstraints conflict;
    for (int i = 0; i < system.m; ++i) {
        if ((*y)[i] != 0)
            conflict.rows.push_back(i);
    }
    // A bound takes part where the rows' combination keeps its variable.
    bool* bound[2] = {&conflict.x1Bound, &conflict.x2Bound};
    // With multipliers 1 and -1 on x1 + x2 <= 1 and x1 >= 2, x1 cancels and x2 stays, so the bound
    // of x2 belongs to the conflict. Exact arithmetic is what lets the test against zero tell the
    // two apart.
    for (int j = 0; j < 2; ++j) {
        mpq_class weight = 0;
        for (int i = 0; i < system.m; ++i)
            weight += (*y)[i] * system.A[i][j];
        *bound[j] = weight != 0;
    }
    return conflict;
}

std::optional<PlaneRay> UnboundedRay(const SolveRecords& records)
{
    const Certificate& certificate = records.run->outcome.certificate;
    if (records.NSol >= 0 || certificate.provingColumn < 0)
        return std::nullopt;
    const int label = certificate.finalBasis.columnLabel[certificate.provingColumn];
    if (label == 0)
        return std::nullopt;
    const BasisSystem system = SystemOf(ExactProblemOf(records));
    // The column is outside the basis, so there is no tableau row to pass and -1 stands in its
    // place.
    return ExactBasis(system, certificate.finalBasis).RayAlong(ColumnOfLabel(label, -1, system.n));
}

std::optional<OptimalSet> EveryOptimum(const SolveRecords& records)
{
    if (records.NSol < 1)
        return std::nullopt;
    const OptimalFace face =
        EnumerateOptimalFace(ExactProblemOf(records), records.run->outcome.certificate.solutionBasis[0]);
    // An incomplete enumeration is dropped rather than shown as the whole set. The vertex test
    // also guarantees that min_element below has something to return.
    if (!face.complete() || face.vertices.empty())
        return std::nullopt;
    auto plane = [](const FacePoint& z) { return PlanePoint{RoundedToExtended(z[0]), RoundedToExtended(z[1])}; };
    OptimalSet set;
    for (const FacePoint& vertex : face.vertices)
        set.vertices.push_back(plane(vertex));
    for (const FacePoint& ray : face.rays) {
        const PlanePoint d = plane(ray);
        if (d.x1 == 0 && d.x2 == 0)
            continue;
        // Each ray starts at the vertex lying furthest back along its direction. With vertices (0,
        // 2) and (3, 2) and direction (1, 0), the products are 0 and 3, so it starts at (0, 2) and
        // runs through the other.
        auto along = [d](PlanePoint p) { return d.x1 * p.x1 + d.x2 * p.x2; };
        const PlanePoint from = *std::min_element(set.vertices.begin(), set.vertices.end(),
                                                  [&](PlanePoint a, PlanePoint b) { return along(a) < along(b); });
        set.rays.push_back({from, d});
    }
    return set;
}

} // namespace pivora
