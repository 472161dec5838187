// The optimal face of a small linear program by brute force, for checking
// the search against: every choice of m basic columns solved on its own for
// the vertices, and every set of columns whose solutions form one line for
// the extreme rays. No test framework: a cross-check program shares it.
#pragma once

#include "solver/optimal_face/optimal_face.h"
#include "solver/rational/basis_system.h"
#include "tests/solver/linear_program.h"

#include <set>
#include <string>
#include <vector>

namespace pivora::testing {

// The problem of `lp` in rationals; every number of lp must be an integer.
inline RationalProblem RationalOf(const LinearProgram& lp)
{
    RationalProblem d;
    d.m = lp.m();
    d.n = lp.n();
    for (const Constraint& row : lp.rows) {
        Vector a;
        for (const Extended v : row.a)
            a.push_back(mpq_class(static_cast<long>(v)));
        d.a.push_back(a);
        d.b.push_back(mpq_class(static_cast<long>(row.b)));
        d.relation.push_back(row.code > 0 ? 1 : row.code == 0 ? 0 : -1);
    }
    for (const Extended v : lp.c)
        d.c.push_back(mpq_class(static_cast<long>(v)));
    d.constant = mpq_class(static_cast<long>(lp.constant));
    d.maximize = lp.sense > 0;
    return d;
}

// A direction divided by its first entry that is not 0, so that two
// directions compare equal when one is a positive multiple of the other.
inline FacePoint Scaled(FacePoint d)
{
    mpq_class first = 0;
    for (const mpq_class& v : d) {
        if (v != 0) {
            first = abs(v);
            break;
        }
    }
    for (mpq_class& v : d)
        v /= first;
    return d;
}

// The solutions of M_S w = 0 (M's columns in S) when they form one line:
// the one with w[S[0]] = 1; empty otherwise.
inline Vector OnlyNullDirection(const Matrix& M, const std::vector<int>& S)
{
    const int rows = int(M.size());
    const int width = int(S.size());
    Matrix R(rows, Vector(width));
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < width; ++k)
            R[r][k] = M[r][S[k]];
    }
    std::vector<int> pivotColumn;
    int rank = 0;
    for (int k = 0; k < width && rank < rows; ++k) {
        int p = rank;
        while (p < rows && R[p][k] == 0)
            ++p;
        if (p == rows)
            continue;
        std::swap(R[p], R[rank]);
        const mpq_class pivot = R[rank][k];
        for (mpq_class& v : R[rank])
            v /= pivot;
        for (int r = 0; r < rows; ++r) {
            if (r == rank || R[r][k] == 0)
                continue;
            const mpq_class factor = R[r][k];
            for (int c = 0; c < width; ++c)
                R[r][c] -= factor * R[rank][c];
        }
        pivotColumn.push_back(k);
        ++rank;
    }
    if (width - rank != 1)
        return {};
    std::vector<bool> isPivot(width, false);
    for (const int k : pivotColumn)
        isPivot[k] = true;
    int freeColumn = 0;
    while (isPivot[freeColumn])
        ++freeColumn;
    Vector w(width, 0);
    w[freeColumn] = 1;
    for (int r = 0; r < rank; ++r)
        w[pivotColumn[r]] = -R[r][freeColumn];
    return w;
}

struct BruteFace {
    bool optimum = false;
    mpq_class objective;
    std::set<FacePoint> vertices;
    std::set<FacePoint> rays; // each Scaled
};

// By brute force over the system's columns: exponential, for n + m up to
// about 12.
inline BruteFace BruteForceFace(const RationalProblem& d)
{
    const BasisSystem s = SystemOf(d);
    const int columns = s.n + s.m;
    auto priceOf = [&](const FacePoint& z) {
        mpq_class v = 0;
        for (int q = 0; q < columns; ++q)
            v += s.price[q] * z[q];
        return v;
    };

    std::vector<FacePoint> points;
    for (unsigned set = 0; set < (1u << columns); ++set) {
        if (__builtin_popcount(set) != s.m)
            continue;
        std::vector<int> basic;
        for (int q = 0; q < columns; ++q) {
            if (set & (1u << q))
                basic.push_back(q);
        }
        Matrix B(s.m, Vector(s.m));
        for (int r = 0; r < s.m; ++r) {
            for (int i = 0; i < s.m; ++i)
                B[r][i] = s.A[r][basic[i]];
        }
        Vector values;
        if (!SolveSystem(B, s.rhs, values))
            continue;
        FacePoint z(columns, 0);
        bool feasible = true;
        for (int i = 0; i < s.m; ++i) {
            z[basic[i]] = values[i];
            feasible = feasible && values[i] >= 0 && (s.isVariable(basic[i]) || values[i] == 0);
        }
        if (feasible)
            points.push_back(z);
    }

    // Extreme rays of {A w = 0, w >= 0, equalities' slacks 0}: a support on
    // which the solutions form one line, all of one sign there.
    std::vector<int> variables;
    for (int q = 0; q < columns; ++q) {
        if (s.isVariable(q))
            variables.push_back(q);
    }
    std::vector<FacePoint> rays;
    for (unsigned set = 1; set < (1u << variables.size()); ++set) {
        std::vector<int> support;
        for (size_t k = 0; k < variables.size(); ++k) {
            if (set & (1u << k))
                support.push_back(variables[k]);
        }
        const Vector w = OnlyNullDirection(s.A, support);
        if (w.empty())
            continue;
        bool positive = true;
        bool negative = true;
        for (const mpq_class& v : w) {
            positive = positive && v > 0;
            negative = negative && v < 0;
        }
        if (!positive && !negative)
            continue;
        FacePoint ray(columns, 0);
        for (size_t k = 0; k < support.size(); ++k)
            ray[support[k]] = positive ? w[k] : mpq_class(-w[k]);
        rays.push_back(ray);
    }

    BruteFace face;
    if (points.empty())
        return face;
    for (const FacePoint& ray : rays) {
        if (priceOf(ray) > 0)
            return face; // unbounded
    }
    mpq_class best = priceOf(points[0]);
    for (const FacePoint& z : points)
        best = std::max(best, priceOf(z));
    face.optimum = true;
    face.objective = d.constant + s.sigma * best;
    for (const FacePoint& z : points) {
        if (priceOf(z) == best)
            face.vertices.insert(z);
    }
    for (const FacePoint& ray : rays) {
        if (priceOf(ray) == 0)
            face.rays.insert(Scaled(ray));
    }
    return face;
}

// Whether z (x, then the slacks) meets every constraint of d, its slacks
// those of its x, read from d itself.
inline bool Feasible(const RationalProblem& d, const FacePoint& z)
{
    for (int j = 0; j < d.n; ++j) {
        if (z[j] < 0)
            return false;
    }
    for (int i = 0; i < d.m; ++i) {
        mpq_class activity = 0;
        for (int j = 0; j < d.n; ++j)
            activity += d.a[i][j] * z[j];
        const mpq_class slack = d.relation[i] < 0 ? mpq_class(d.b[i] - activity)
            : d.relation[i] > 0                   ? mpq_class(activity - d.b[i])
                                                  : mpq_class(0);
        if (slack < 0 || z[d.n + i] != slack || (d.relation[i] == 0 && activity != d.b[i]))
            return false;
    }
    return true;
}

inline mpq_class ObjectiveAt(const RationalProblem& d, const FacePoint& z)
{
    mpq_class v = d.constant;
    for (int j = 0; j < d.n; ++j)
        v += d.c[j] * z[j];
    return v;
}

// What is wrong with `face` as the optimal face of d, by the brute force:
// nothing when the search is complete, each listed vertex feasible and
// optimal and listed once, and its vertices and rays are those of the brute
// force.
inline std::vector<std::string> FaceFaults(const RationalProblem& d, const OptimalFace& face)
{
    std::vector<std::string> faults;
    const BruteFace brute = BruteForceFace(d);
    if (!brute.optimum) {
        if (face.end != FaceEnd::NoOptimum)
            faults.push_back("a face listed for a problem without an optimum");
        return faults;
    }
    if (!face.complete())
        faults.push_back("the search did not end complete");
    if (face.objective != brute.objective)
        faults.push_back("objective " + face.objective.get_str() + ", not " + brute.objective.get_str());
    const std::set<FacePoint> listed(face.vertices.begin(), face.vertices.end());
    if (listed.size() != face.vertices.size())
        faults.push_back("a vertex listed twice");
    for (const FacePoint& z : face.vertices) {
        if (!Feasible(d, z))
            faults.push_back("a listed vertex is not feasible");
        else if (ObjectiveAt(d, z) != brute.objective)
            faults.push_back("a listed vertex is not optimal");
    }
    if (listed != brute.vertices) {
        faults.push_back(std::to_string(listed.size()) + " vertices listed of " +
                         std::to_string(brute.vertices.size()));
    }
    std::set<FacePoint> rays;
    for (const FacePoint& ray : face.rays)
        rays.insert(Scaled(ray));
    if (rays.size() != face.rays.size())
        faults.push_back("a ray listed twice");
    if (rays != brute.rays)
        faults.push_back(std::to_string(rays.size()) + " rays listed of " + std::to_string(brute.rays.size()));
    return faults;
}

} // namespace pivora::testing
