// Every optimal corner as lines of text: the vertices of the optimal face,
// each with its x and slacks, the report's solutions marked at theirs, and
// the face's unbounded directions; for the window's view and the command
// line alike.
#pragma once

#include "core/all_optima_texts.h"
#include "core/edition_texts.h"
#include "core/solve_records.h"
#include "solver/optimal_face/optimal_face.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pivora {

// A corner or a direction as shown: its values' texts beside the names.
struct ListedPoint {
    std::vector<std::string> x;
    std::vector<std::string> slacks;
    std::vector<int> reportSolutions; // a corner's: the report's solutions at it, from 1
};

struct FaceListing {
    FaceEnd end = FaceEnd::NoOptimum;
    int reportSolutions = 0; // the solutions the report lists (NSol)
    FaceLimits limits;
    std::vector<std::string> xNames;
    std::vector<std::string> slackNames;
    std::vector<ListedPoint> corners;
    std::optional<ListedPoint> linePoint; // a face without corners: one point of it
    std::vector<ListedPoint> directions;
};

// How a point of the face is shown: its x and slack texts.
using PointTexts = std::function<ListedPoint(const FacePoint&)>;

// The listing of `face` by `texts`, each report solution (its point, in the
// report's order; none where its basis has none) marked at the corner it is;
// the report's corners first, in its order.
FaceListing ListingOf(const OptimalFace& face, const FaceLimits& limits,
                      const std::vector<std::optional<FacePoint>>& reportPoints, const PointTexts& texts);

// The count, the proof or the limit, then each corner and each direction.
std::vector<std::string> AllOptimaLines(const EditionTexts& report, const AllOptimaTexts& texts,
                                        const FaceListing& listing);

// The window's problem with each number as typed: x1..xn and y1..ym, values
// in the report's number text with `digits` significant digits. None unless
// the records hold an optimum and its run.
std::optional<FaceListing> WindowFaceListing(const EditionTexts& report, const SolveRecords& records, int digits,
                                             const FaceLimits& limits = {});

} // namespace pivora
