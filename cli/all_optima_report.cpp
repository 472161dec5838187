/*
 * Carries the optimal face of a solved program from the solver's columns back to the model's, and
 * prints it. ModelOptimalFace rebuilds the problem in rationals, has the face enumerated from the
 * first solution's basis, drops what exists only because free columns were split, and reads the
 * rest back through InModel. From there on a point is a flat vector, the model's columns first and
 * then one place per row, and the listing and the JSON both index it that way.
 */
#include "cli/all_optima_report.h"

#include "cli/json_report.h"
#include "cli/model_solution.h"
#include "core/model/rational_form.h"
#include "core/number_text.h"
#include "solver/proof/exact_values.h"
#include "solver/rational/basis_system.h"

namespace pivora {
namespace {

// The rank of A's columns `columns`, by elimination.
int RankOfColumns(const Matrix& A, const std::vector<int>& columns)
{
    // Each chosen column becomes a row of M, so A stays untouched. Columns (1, 2) and (2, 4) leave
    // (0, 0) in the second place after the first pivot: rank 1. No columns give rank 0.
    Matrix M;
    for (const int q : columns) {
        Vector column;
        for (const Vector& row : A)
            column.push_back(row[q]);
        M.push_back(column);
    }
    int rank = 0;
    const size_t rows = A.size();
    for (size_t r = 0; r < rows && rank < int(M.size()); ++r) {
        size_t p = size_t(rank);
        while (p < M.size() && M[p][r] == 0)
            ++p;
        if (p == M.size())
            continue;
        std::swap(M[p], M[size_t(rank)]);
        for (size_t k = size_t(rank) + 1; k < M.size(); ++k) {
            if (M[k][r] == 0)
                continue;
            // Rationals cancel exactly, so the tests against 0 need no tolerance.
            const mpq_class factor = M[k][r] / M[size_t(rank)][r];
            for (size_t c = r; c < rows; ++c)
                M[k][c] -= factor * M[size_t(rank)][c];
        }
        ++rank;
    }
    return rank;
}

// A free column is split into two of the solver's, z - zMinus, and a point
// of the solver's face with both 0 is a vertex there but perhaps none of the
// model's (x = 0 inside -1 <= x <= 1). In the model the free column counts
// whatever its value: a point is a corner when the columns that are not 0
// or free are independent, a direction extreme when they leave it one line
// along the face.
class FreeColumns {
public:
    // Keeps a reference to `s`, which must outlive this object.
    FreeColumns(const SolverForm& form, const BasisSystem& s) : s_(s)
    {
        for (const ColumnMap& map : form.columns) {
            if (map.form == ColumnForm::Split)
                pairs_.push_back({map.z, map.zMinus});
        }
    }

    bool any() const { return !pairs_.empty(); }

    bool isCorner(const FacePoint& z) const { return freedom(z) == 0; }

    bool isExtreme(const FacePoint& d) const { return freedom(d) == 1; }

private:
    // The dimension of the solutions of A w = 0 over the columns a point or
    // direction spreads over in the model: those not 0, and one of each free
    // pair. (At an optimum no such solution changes the objective, or it
    // would be unbounded.)
    int freedom(const FacePoint& z) const
    {
        std::vector<bool> in(z.size(), false);
        for (size_t q = 0; q < z.size(); ++q)
            in[q] = z[q] != 0;
        for (const auto& [plus, minus] : pairs_) {
            // A free column at 0 can still move both ways, so one of its pair joins; either would
            // do, the two being opposite columns. With x + s1 = 1 and -x + s2 = 1, x = 0 gives
            // three columns of rank 2, freedom 1 and no corner; x = 1 has s1 = 0, which leaves two
            // columns of rank 2: a corner.
            if (!in[size_t(plus)] && !in[size_t(minus)])
                in[size_t(plus)] = true;
        }
        std::vector<int> columns;
        for (size_t q = 0; q < in.size(); ++q) {
            if (in[q])
                columns.push_back(int(q));
        }
        return int(columns.size()) - RankOfColumns(s_.A, columns);
    }

    const BasisSystem& s_;
    std::vector<std::pair<int, int>> pairs_;
};

// A solver point or direction in the model's layout; a direction's offsets
// are 0.
FacePoint InModel(const SolverForm& form, const FacePoint& z, bool direction)
{
    std::vector<Entry<mpq_class>> entries(1 + z.size());
    for (size_t q = 0; q < z.size(); ++q)
        entries[1 + q].value = z[q];
    const ModelSolution<mpq_class> solution = ReadBack<mpq_class>(
        form, entries, [direction](const FileNumber& v) { return direction ? mpq_class(0) : ExactOf(v); });
    FacePoint point;
    for (const auto& column : solution.columns)
        point.push_back(column.value);
    // A row that constrains nothing still takes a place, or later rows would no longer sit at
    // columns + i.
    for (const auto& row : solution.rows)
        point.push_back(row.present ? row.value : mpq_class(0));
    return point;
}

bool IsZero(const FacePoint& d)
{
    for (const mpq_class& v : d) {
        if (v != 0)
            return false;
    }
    return true;
}

std::string JsonValue(const mpq_class& v, bool exact)
{
    // A fraction such as 1/3 has no JSON number, so exact values go out as strings; the others are
    // rounded to an Extended first.
    return exact ? JsonString(v.get_str()) : JsonNumber(RoundedToExtended(v));
}

std::string PointJson(const LpModel& model, const ModelFace& face, const FacePoint& z, bool exact)
{
    const size_t columns = model.columns.size();
    std::string x = "{";
    for (size_t j = 0; j < columns; ++j)
        x += (j > 0 ? ", " : "") + JsonString(model.columnName(j)) + ": " + JsonValue(z[j], exact);
    std::string slack = "{";
    for (size_t i = 0; i < model.rows.size(); ++i) {
        // Skipped rows make i useless for placing commas: a length above 1 tells that something
        // already follows the opening brace.
        if (face.presentRows[i])
            slack +=
                (slack.size() > 1 ? ", " : "") + JsonString(model.rowName(i)) + ": " + JsonValue(z[columns + i], exact);
    }
    return "{\"x\": " + x + "}, \"slack\": " + slack + "}}";
}

std::string PointsJson(const LpModel& model, const ModelFace& face, const std::vector<FacePoint>& points, bool exact)
{
    std::string out = "[";
    for (size_t k = 0; k < points.size(); ++k)
        out += (k > 0 ? ", " : "") + PointJson(model, face, points[k], exact);
    return out + "]";
}

const char* StopName(FaceEnd end)
{
    switch (end) {
    case FaceEnd::VertexLimit:
        return "vertex limit";
    case FaceEnd::TimeLimit:
        return "time limit";
    case FaceEnd::NoOptimum:
        return "no exact optimum";
    case FaceEnd::Complete:
        break;
    }
    return "";
}

} // namespace

ModelFace ModelOptimalFace(const LpModel& model, const SolverForm& form, int NSol, const Certificate& certificate)
{
    const RationalProblem problem = RationalFormOf(model, form);
    const BasisSystem s = SystemOf(problem);
    const FreeColumns free(form, s);
    const OptimalFace face = EnumerateOptimalFace(problem, certificate.solutionBasis[0]);

    ModelFace result;
    for (const RowMap& map : form.rows)
        result.presentRows.push_back(map.lowerRow >= 0 || map.upperRow >= 0);
    result.face.end = face.end;
    result.face.objective = face.objective;
    result.face.basesExamined = face.basesExamined;
    for (const FacePoint& z : face.vertices) {
        // The test needs z in the solver's columns, so it comes before InModel. Without free
        // columns each vertex is kept and no rank is computed.
        if (!free.any() || free.isCorner(z))
            result.face.vertices.push_back(InModel(form, z, false));
    }
    // Minimizing y >= 0 beside a free x of cost 0 gives the solver the vertex x = 0, but the model
    // a whole line: the vertex is dropped above and serves here as the line's point.
    if (result.face.vertices.empty() && !face.vertices.empty())
        result.linePoint = InModel(form, face.vertices.front(), false);
    for (const FacePoint& d : face.rays) {
        const FacePoint direction = InModel(form, d, true);
        // A free pair that grows by the same amount in both halves is a ray to the solver yet no
        // movement in the model. Its freedom is 1, so isExtreme alone would let it through.
        if (!IsZero(direction) && (!free.any() || free.isExtreme(d)))
            result.face.rays.push_back(direction);
    }
    for (int k = 0; k < NSol; ++k) {
        // A basis that yields no point keeps its place as an empty entry, so entry k stays with
        // solution k + 1 of the report.
        const std::optional<FacePoint> z = PointOfBasis(problem, certificate.solutionBasis[k]);
        result.reportPoints.push_back(z ? std::optional(InModel(form, *z, false)) : std::nullopt);
    }
    return result;
}

FaceListing ModelFaceListing(const LpModel& model, const ModelFace& face, int digits, bool exact, bool slacks)
{
    const size_t columns = model.columns.size();
    const auto write = [&](const mpq_class& v) {
        return exact ? v.get_str() : FormatNumber(RoundedToExtended(v), digits, '.');
    };
    const PointTexts texts = [&](const FacePoint& z) {
        ListedPoint point;
        for (size_t j = 0; j < columns; ++j)
            point.x.push_back(write(z[j]));
        for (size_t i = 0; i < model.rows.size(); ++i) {
            if (slacks && face.presentRows[i])
                point.slacks.push_back(write(z[columns + i]));
        }
        return point;
    };
    FaceListing listing = ListingOf(face.face, {}, face.reportPoints, texts);
    if (face.linePoint)
        listing.linePoint = texts(*face.linePoint);
    for (size_t j = 0; j < columns; ++j)
        listing.xNames.push_back(model.columnName(j));
    for (size_t i = 0; i < model.rows.size(); ++i) {
        if (slacks && face.presentRows[i])
            listing.slackNames.push_back(model.rowName(i));
    }
    return listing;
}

// The text opens with a comma, to be added after an earlier member of the caller's object. Rays go
// through the same writer as vertices, so their "x" and "slack" hold changes, not values.
std::string AllOptimaJson(const LpModel& model, const ModelFace* face, bool exact)
{
    if (face == nullptr)
        return ", \"all_optima\": null";
    std::string out = ", \"all_optima\": {\"vertices\": " + PointsJson(model, *face, face->face.vertices, exact) +
        ", \"rays\": " + PointsJson(model, *face, face->face.rays, exact) +
        ", \"complete\": " + (face->face.complete() ? "true" : "false");
    if (face->linePoint)
        out += ", \"point\": " + PointJson(model, *face, *face->linePoint, exact);
    if (!face->face.complete())
        out += std::string(", \"stopped_by\": ") + JsonString(StopName(face->face.end));
    return out + "}";
}

} // namespace pivora
