#include "solver/optimal_face/optimal_face.h"

#include "solver/optimal_face/face_tableau.h"
#include "solver/optimal_face/moving_columns.h"
#include "solver/rational/rational_simplex.h"

#include <set>
#include <unordered_set>

namespace pivora {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<int> BasicColumns(const BasisLabels& basis, int m, int n)
{
    std::vector<int> basic;
    for (int i = 0; i < m; ++i)
        basic.push_back(ColumnOfLabel(basis.rowLabel[i], i, n));
    return basic;
}

std::optional<Matrix> InverseOfBasis(const BasisSystem& s, const std::vector<int>& basic)
{
    Matrix B(s.m, Vector(s.m));
    for (int i = 0; i < s.m; ++i) {
        for (int r = 0; r < s.m; ++r)
            B[r][i] = s.A[r][basic[i]];
    }
    return Inverse(B);
}

// An optimal basis to search from, with what the search needs of it.
struct Start {
    std::vector<int> basic;
    Matrix inverse;
    FacePoint point;
    Vector reducedCost; // of every system column: 0 for the basic ones, <= 0 for the others
};

// `basic` with its values, when it is feasible and optimal exactly.
std::optional<Start> OptimalBasis(const BasisSystem& s, std::vector<int> basic)
{
    std::optional<Matrix> inverse = InverseOfBasis(s, basic);
    if (!inverse)
        return std::nullopt;
    Start start{std::move(basic), std::move(*inverse), FacePoint(s.n + s.m, 0), Vector(s.n + s.m, 0)};
    Vector y(s.m, 0); // the duals: y = price_B B^-1
    for (int i = 0; i < s.m; ++i) {
        const int q = start.basic[i];
        mpq_class value = 0;
        for (int r = 0; r < s.m; ++r) {
            value += start.inverse[i][r] * s.rhs[r];
            y[r] += s.price[q] * start.inverse[i][r];
        }
        if (value < 0 || (!s.isVariable(q) && value != 0))
            return std::nullopt;
        start.point[q] = value;
    }
    for (int q = 0; q < s.n + s.m; ++q) {
        mpq_class reduced = s.price[q];
        for (int r = 0; r < s.m; ++r)
            reduced -= y[r] * s.A[r][q];
        if (s.isVariable(q) && reduced > 0)
            return std::nullopt;
        start.reducedCost[q] = reduced;
    }
    return start;
}

// The columns that may leave 0 on the optimal face: the basic ones and every
// variable whose reduced cost is 0. Any point of the face has the optimum
// plus the sum of reduced cost times value: the other columns stay 0.
std::vector<int> FreeColumns(const BasisSystem& s, const Start& start)
{
    std::vector<bool> basic(s.n + s.m, false);
    for (const int q : start.basic)
        basic[q] = true;
    std::vector<int> columns;
    for (int q = 0; q < s.n + s.m; ++q) {
        if (basic[q] || (s.isVariable(q) && start.reducedCost[q] == 0))
            columns.push_back(q);
    }
    return columns;
}

// A direction scaled so that its x are coprime integers (it has some x that
// is not 0: A d = 0 with the slacks' unit columns).
FacePoint Primitive(FacePoint d, int n)
{
    mpz_class denominators = 1;
    for (int j = 0; j < n; ++j)
        denominators = lcm(denominators, d[j].get_den());
    mpz_class numerators = 0;
    for (int j = 0; j < n; ++j)
        numerators = gcd(numerators, mpz_class(d[j] * denominators));
    const mpq_class scale(denominators, numerators);
    for (mpq_class& v : d)
        v *= scale;
    return d;
}

// A search in depth over the bases that the ordered ratio test reaches: at
// each, every free column not in the basis enters once; a basis not seen
// before is stood on, its vertex listed if new, and left again by the
// exchange back. When it ends, every basis next to one stood on has been
// examined: the list is complete.
class FaceSearch {
public:
    FaceSearch(const BasisSystem& s, FaceTableau& t, const std::vector<bool>& moving, int vertexLimit,
               Clock::time_point deadline, OptimalFace& face)
        : s_(s), t_(t), moving_(moving), vertexLimit_(vertexLimit), deadline_(deadline), face_(face)
    {
    }

    // False when the vertex is new and the list already full.
    bool list(FacePoint z)
    {
        if (listed_.count(z) > 0)
            return true;
        if (int(face_.vertices.size()) == vertexLimit_)
            return false;
        face_.vertices.push_back(std::move(z));
        listed_.insert(face_.vertices.size() - 1);
        return true;
    }

    FaceEnd run()
    {
        seen_.insert(t_.key());
        if (!standOn())
            return FaceEnd::VertexLimit;
        std::vector<Step> path{{0, -1, -1}};
        while (!path.empty()) {
            if (Clock::now() > deadline_)
                return FaceEnd::TimeLimit;
            const int k = nextEntering(path.back().next);
            if (k == t_.columns()) {
                const Step done = path.back();
                if (done.row >= 0)
                    t_.pivot(done.row, done.left);
                path.pop_back();
                continue;
            }
            path.back().next = k + 1;
            const int row = t_.leavingRow(k);
            if (row < 0) {
                addRay(t_.direction(k, s_.n, s_.m));
                continue;
            }
            BasisKey next = t_.key();
            next.reset(size_t(t_.column(t_.basic(row))));
            next.set(size_t(t_.column(k)));
            if (!seen_.insert(next).second)
                continue;
            const int left = t_.basic(row);
            t_.pivot(row, k);
            if (!standOn())
                return FaceEnd::VertexLimit;
            path.push_back({0, row, left});
        }
        return FaceEnd::Complete;
    }

private:
    // Where a basis is stood on: the next column to try, and the exchange
    // (row, column that left) that leads back to the basis before it.
    struct Step {
        int next;
        int row;
        int left;
    };

    // Only the columns that move on the face enter.
    int nextEntering(int from) const
    {
        int k = from;
        while (k < t_.columns() && (t_.isBasic(k) || !moving_[k]))
            ++k;
        return k;
    }

    bool standOn()
    {
        ++face_.basesExamined;
        return list(t_.point(s_.n, s_.m));
    }

    void addRay(const FacePoint& d)
    {
        FacePoint ray = Primitive(d, s_.n);
        if (rays_.insert(ray).second)
            face_.rays.push_back(std::move(ray));
    }

    const BasisSystem& s_;
    FaceTableau& t_;
    const std::vector<bool>& moving_;
    int vertexLimit_;
    Clock::time_point deadline_;
    OptimalFace& face_;
    std::unordered_set<BasisKey> seen_;
    // The listed vertices by their place in the list, ordered by value.
    struct ByPoint {
        using is_transparent = void;
        const std::vector<FacePoint>& points;
        bool operator()(size_t a, size_t b) const { return points[a] < points[b]; }
        bool operator()(size_t a, const FacePoint& z) const { return points[a] < z; }
        bool operator()(const FacePoint& z, size_t b) const { return z < points[b]; }
    };
    std::set<size_t, ByPoint> listed_{ByPoint{face_.vertices}};
    std::set<FacePoint> rays_;
};

// A basic column held at 0 (an equality's slack, or a column 0 all over the
// face) would be let grow by the ratio test: it leaves for any column that
// may move with an entry in its row, an exchange at 0 that moves nothing. One
// that stays has no such entry: its row never changes again.
void DriveOutHeldColumns(FaceTableau& t, const std::vector<bool>& mayMove)
{
    for (int i = 0; i < t.rows(); ++i) {
        if (mayMove[t.basic(i)])
            continue;
        for (int k = 0; k < t.columns(); ++k) {
            if (mayMove[k] && !t.isBasic(k) && t.entry(i, k) != 0) {
                t.pivot(i, k);
                break;
            }
        }
    }
}

} // namespace

std::optional<FacePoint> PointOfBasis(const RationalProblem& problem, const BasisLabels& basis)
{
    const BasisSystem s = SystemOf(problem);
    const std::vector<int> basic = BasicColumns(basis, s.m, s.n);
    const std::optional<Matrix> inverse = InverseOfBasis(s, basic);
    if (!inverse)
        return std::nullopt;
    FacePoint z(s.n + s.m, 0);
    for (int i = 0; i < s.m; ++i) {
        for (int r = 0; r < s.m; ++r)
            z[basic[i]] += (*inverse)[i][r] * s.rhs[r];
    }
    return z;
}

OptimalFace EnumerateOptimalFace(const RationalProblem& problem, const BasisLabels& start, FaceLimits limits)
{
    const Clock::time_point deadline = Clock::now() + limits.time;
    const BasisSystem s = SystemOf(problem);
    std::optional<Start> optimal = OptimalBasis(s, BasicColumns(start, s.m, s.n));
    if (!optimal) {
        const ExactEnd end = SolveRationally(s);
        if (end.verdict == ExactStatus::Optimal)
            optimal = OptimalBasis(s, end.basic);
    }
    OptimalFace face;
    if (!optimal)
        return face;
    face.objective = problem.constant;
    for (int j = 0; j < s.n; ++j)
        face.objective += problem.c[j] * optimal->point[j];

    // The tableau over the columns free on the face; the equalities' slacks
    // and then the columns found 0 all over it held at 0; the search from
    // there, the start's vertex listed first.
    FaceTableau t(s, FreeColumns(s, *optimal), optimal->basic, optimal->inverse);
    std::vector<bool> variables(t.columns());
    for (int k = 0; k < t.columns(); ++k)
        variables[k] = s.isVariable(t.column(k));
    DriveOutHeldColumns(t, variables);
    const std::optional<std::vector<bool>> moving = MovingColumns(t, variables, deadline);
    if (!moving) {
        face.vertices.push_back(optimal->point);
        face.end = FaceEnd::TimeLimit;
        return face;
    }
    DriveOutHeldColumns(t, *moving);
    t.takeAsReference();
    FaceSearch search(s, t, *moving, limits.vertices, deadline, face);
    search.list(optimal->point);
    face.end = search.run();
    return face;
}

} // namespace pivora
