// Which columns of the optimal face's tableau are positive somewhere on the
// face, and which are 0 all over it although their reduced cost is 0. Such a
// column, held at 0 where many rows meet, would otherwise make the search
// stand on every one of the many bases of a degenerate vertex.
#pragma once

#include "solver/optimal_face/face_tableau.h"

#include <chrono>
#include <optional>
#include <vector>

namespace pivora {

// For each column of t, whether it is positive at some point of the face;
// `candidates` are the columns that may be (the others are held at 0). Each
// question is a maximisation of the columns not yet seen positive, by
// exchanges that stay on the face: 0 at its end proves them 0 all over it.
// None when the deadline comes first.
std::optional<std::vector<bool>> MovingColumns(FaceTableau& t, const std::vector<bool>& candidates,
                                               std::chrono::steady_clock::time_point deadline);

} // namespace pivora
