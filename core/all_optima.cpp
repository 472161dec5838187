/*
 * Lists the corners and directions of an optimal face and turns the listing into report lines.
 * WindowFaceListing enumerates the face in rational arithmetic from the first solution's basis,
 * ListingOf matches its corners to the reported solutions and orders them, and AllOptimaLines
 * writes the text. Points are compared as exact numbers and become text only through the callback
 * given to ListingOf. That function leaves the variable and slack names empty, so its caller has
 * to fill them before the lines are made.
 */
#include "core/all_optima.h"

#include "core/exact_problem.h"
#include "core/number_text.h"
#include "core/text_table.h"
#include "solver/proof/exact_values.h"

#include <algorithm>
#include <limits>

namespace pivora {
namespace {

// Joins the numbers with commas: 1 and 3 give "1, 3".
std::string Numbers(const std::vector<int>& numbers)
{
    std::string text;
    for (const int k : numbers)
        text += (text.empty() ? "" : ", ") + FormatWholeNumber(k);
    return text;
}

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

std::string ItemsLine(const EditionTexts& report, std::string_view start, const std::vector<std::string>& names,
                      const std::vector<std::string>& values)
{
    std::string line(start);
    // The loop runs over the names and indexes the values, so there must be at least as many
    // values as names.
    for (size_t k = 0; k < names.size(); ++k)
        line += (k > 0 ? std::string(report.itemSeparator) : "") + names[k] + std::string(report.equals) + values[k];
    return line;
}

void AddPoint(std::vector<std::string>& lines, const EditionTexts& report, const FaceListing& listing,
              const ListedPoint& point)
{
    lines.push_back(ItemsLine(report, report.variableLineStart, listing.xNames, point.x));
    // With no slack names the whole line is dropped, not written empty. Corners, the line point
    // and directions all pass through here.
    if (!listing.slackNames.empty())
        lines.push_back(ItemsLine(report, report.slackLineStart, listing.slackNames, point.slacks));
}

std::string Heading(const AllOptimaTexts& texts, int number, const std::vector<int>& reportSolutions)
{
    const std::string k = FormatWholeNumber(number);
    // A corner that no reported solution reached gets the plain heading; the others name their
    // solutions, with separate texts for one and for several.
    if (reportSolutions.empty())
        return Filled(texts.cornerHeading, {k});
    return Filled(reportSolutions.size() == 1 ? texts.cornerOfSolution : texts.cornerOfSolutions,
                  {k, Numbers(reportSolutions)});
}

} // namespace

FaceListing ListingOf(const OptimalFace& face, const FaceLimits& limits,
                      const std::vector<std::optional<FacePoint>>& reportPoints, const PointTexts& texts)
{
    FaceListing listing;
    listing.end = face.end;
    listing.reportSolutions = int(reportPoints.size());
    listing.limits = limits;
    for (const FacePoint& z : face.vertices) {
        ListedPoint corner = texts(z);
        for (size_t k = 0; k < reportPoints.size(); ++k) {
            // An empty optional equals no point, so a solution without an exact point matches no
            // corner. Several solutions can match one corner, as when different bases give the
            // same point; all their numbers, counted from 1, are kept.
            if (reportPoints[k] == z)
                corner.reportSolutions.push_back(int(k) + 1);
        }
        listing.corners.push_back(std::move(corner));
    }
    // The report's corners first, in its order; then the others as found.
    const auto firstInReport = [](const ListedPoint& p) {
        // The numbers were added in rising order, so the front is the smallest. Corners without
        // one get the largest int and sort to the end.
        return p.reportSolutions.empty() ? std::numeric_limits<int>::max() : p.reportSolutions.front();
    };
    // Stability keeps the unreported corners in the order found. If A has no solution, B has 2 and
    // C has 1, the result is C, B, A.
    std::stable_sort(listing.corners.begin(), listing.corners.end(),
                     [&](const ListedPoint& a, const ListedPoint& b) { return firstInReport(a) < firstInReport(b); });
    for (const FacePoint& d : face.rays)
        listing.directions.push_back(texts(d));
    return listing;
}

std::vector<std::string> AllOptimaLines(const EditionTexts& report, const AllOptimaTexts& texts,
                                        const FaceListing& listing)
{
    // Returns before any corner is counted. The text depends on whether the run reported
    // solutions, in which case it is the exact optimum that is missing.
    if (listing.end == FaceEnd::NoOptimum)
        return SplitLines(listing.reportSolutions > 0 ? texts.noExactOptimum : texts.noOptimum);
    const std::string found = FormatWholeNumber(int(listing.corners.size()));
    const std::string reported = FormatWholeNumber(listing.reportSolutions);
    std::vector<std::string> lines;
    switch (listing.end) {
    case FaceEnd::Complete:
        lines.push_back(Filled(listing.corners.size() == 1 ? texts.oneCorner : texts.corners, {found, reported}));
        Append(lines, SplitLines(texts.complete));
        break;
    case FaceEnd::VertexLimit:
        // The enumeration stopped at a limit, so the count found is only a lower bound.
        lines.push_back(Filled(texts.atLeastCorners, {found, reported}));
        lines.push_back(Filled(texts.vertexLimit, {FormatWholeNumber(listing.limits.vertices)}));
        break;
    case FaceEnd::TimeLimit:
        lines.push_back(Filled(texts.atLeastCorners, {found, reported}));
        // The cast drops fractions of a second: a limit of 2500 ms is printed as 2.
        lines.push_back(Filled(
            texts.timeLimit,
            {FormatWholeNumber(int(std::chrono::duration_cast<std::chrono::seconds>(listing.limits.time).count()))}));
        break;
    case FaceEnd::NoOptimum:
        break;
    }
    for (size_t k = 0; k < listing.corners.size(); ++k) {
        lines.push_back("");
        lines.push_back(Heading(texts, int(k) + 1, listing.corners[k].reportSolutions));
        AddPoint(lines, report, listing, listing.corners[k]);
    }
    if (listing.linePoint) {
        lines.push_back("");
        Append(lines, SplitLines(texts.linePoint));
        AddPoint(lines, report, listing, *listing.linePoint);
    }
    if (listing.directions.empty())
        return lines;
    lines.push_back("");
    // Both branches must have the same type, so the fixed text is converted to a string to match
    // the filled one.
    Append(lines,
           SplitLines(listing.directions.size() == 1
                          ? std::string(texts.oneDirection)
                          : Filled(texts.directions, {FormatWholeNumber(int(listing.directions.size()))})));
    for (size_t k = 0; k < listing.directions.size(); ++k) {
        lines.push_back("");
        lines.push_back(Filled(texts.directionHeading, {FormatWholeNumber(int(k) + 1)}));
        AddPoint(lines, report, listing, listing.directions[k]);
    }
    return lines;
}

std::optional<FaceListing> WindowFaceListing(const EditionTexts& report, const SolveRecords& records, int digits,
                                             const FaceLimits& limits)
{
    // The bases come from the run, so records without one cannot be listed even if they count
    // solutions.
    if (records.NSol < 1 || !records.run)
        return std::nullopt;
    const Certificate& certificate = records.run->outcome.certificate;
    const RationalProblem problem = ExactProblemOf(records);
    const OptimalFace face = EnumerateOptimalFace(problem, certificate.solutionBasis[0], limits);
    std::vector<std::optional<FacePoint>> reportPoints;
    // Kept in the order of the solutions, because ListingOf takes a point's position as its
    // solution number.
    for (int k = 0; k < records.NSol; ++k)
        reportPoints.push_back(PointOfBasis(problem, certificate.solutionBasis[k]));
    const int n = records.n;
    const int m = records.m;
    // Rounding happens here, for printing only. Corners that differ exactly can therefore print
    // alike and still be listed separately.
    const auto write = [digits](const mpq_class& v) { return FormatNumber(RoundedToExtended(v), digits, '.'); };
    FaceListing listing = ListingOf(face, limits, reportPoints, [&](const FacePoint& z) {
        ListedPoint point;
        for (int j = 0; j < n; ++j)
            point.x.push_back(write(z[j]));
        // A point holds the n variables first and then the m slacks: with n = 3 and m = 2 the
        // slacks are z[3] and z[4].
        for (int i = 0; i < m; ++i)
            point.slacks.push_back(write(z[n + i]));
        return point;
    });
    // Names are made for every variable and slack in the same order as the values above, since
    // ItemsLine pairs them by position.
    for (int j = 1; j <= n; ++j)
        listing.xNames.push_back(std::string(report.variableLetter) + FormatWholeNumber(j));
    for (int i = 1; i <= m; ++i)
        listing.slackNames.push_back(std::string(report.slackLetter) + FormatWholeNumber(i));
    return listing;
}

} // namespace pivora
