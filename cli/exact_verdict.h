// The verdict proven from the file's decimals in rational arithmetic, with
// its certificate in the model's own terms: the optimal solutions, or
// multipliers that show no point can be feasible (Farkas), or a feasible
// point and a ray along which the objective improves without end. The 80-bit
// run's bases are tried first; where they prove nothing about the decimals,
// the model is solved again exactly.
#pragma once

#include "cli/exact_solution.h"
#include "solver/rational/rational_simplex.h"

#include <string>
#include <vector>

namespace pivora {

// y over the model's rows and z over its columns with y.A + z = 0 and
// sum y_r * (upper side if y_r > 0, lower side if y_r < 0) + sum z_j *
// (upper bound if z_j > 0, lower bound if z_j < 0) < 0, on finite sides and
// bounds only: no point meets every row and bound.
struct FarkasCertificate {
    Vector rows;
    Vector columns;
};

// x meets every row and bound; along d it meets every finite side and bound
// for ever, and the objective improves.
struct RayCertificate {
    Vector x;
    Vector d;
};

struct ExactVerdict {
    ExactStatus verdict = ExactStatus::Optimal;
    bool proven = false;
    std::string reason;                   // when not proven
    bool solvedAgain = false;             // the 80-bit run's bases did not prove it for the decimals
    std::vector<ExactSolution> solutions; // Optimal: those of the run's solutions that are proven
    std::vector<int> leftOut;             // Optimal: the numbers (1..) of the run's solutions that are not
    FarkasCertificate farkas;             // Infeasible, unless bounds or sides cross
    std::vector<int> crossedColumns;      // Infeasible: columns whose lower bound lies above the upper
    std::vector<int> crossedRows;         // Infeasible: rows whose lower side lies above the upper
    RayCertificate ray;                   // Unbounded
};

// NSol and certificate are the 80-bit run's.
ExactVerdict ProveVerdict(const LpModel& model, const SolverForm& form, int NSol, const Certificate& certificate);

// The checks of the certificates against the model as the file writes it.
bool IsFarkasCertificate(const LpModel& model, const FarkasCertificate& c);
bool IsRayCertificate(const LpModel& model, const RayCertificate& c);

} // namespace pivora
