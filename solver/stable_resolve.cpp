#include "solver/stable_resolve.h"

#include <cmath>

#include "solver/alternative_optima.h"
#include "solver/lowest_label_rules.h"
#include "solver/outcome_check.h"
#include "solver/pivot.h"
#include "solver/selection_rules.h"
#include "solver/set_up.h"

namespace pivora {
namespace {

constexpr int NoProof = -1;
// The method gave up: the outcome carries no proof, fails its check, and the
// exact method takes over.
constexpr int GaveUp = -2;

// Bland's rule ends from any tableau, so a phase ends between two resets of
// residue (below); bounding the resets bounds the whole run.
constexpr int MaxResidueResets = MaxConstraints + MaxVariables;

// The eligible column with the largest |T[r][j]|; the lowest on ties.
int LargestMagnitudeColumn(const Tableau& t, int r)
{
    Extended largest = 0;
    int s = -1;
    for (int j = 0; j < t.n; ++j) {
        if (t.IsEligible(j) && std::fabs(t.T[r][j]) > largest) {
            largest = std::fabs(t.T[r][j]);
            s = j;
        }
    }
    return s;
}

// Returns the contradictory equality row, or NoProof.
int RemoveEqualitySlacksStably(Tableau& t, RunCertificate& certificate)
{
    for (int r = LowestEqualityRow(t); r >= 0; r = LowestEqualityRow(t)) {
        const int s = LargestMagnitudeColumn(t, r);
        if (s >= 0) {
            certificate.equalityOfColumn[s] = r + 1;
            StablePivot(t, r, s);
        } else if (t.T[r][t.n] != 0) {
            return r;
        } else {
            t.RowLabel(r) = -(r + 1);
        }
    }
    return NoProof;
}

// Returns the row that no column can raise and that proves, against P, that
// no solution exists; or NoProof; or GaveUp. A row that no column can raise
// but that proves nothing has a negative constant that is what rounding left
// of a 0: it becomes 0.
int MakeFeasibleStably(const TProblem& P, Tableau& t, const RunCertificate& certificate, int& resetsLeft)
{
    for (int r = LowestInfeasibleRow(t); r >= 0; r = LowestInfeasibleRow(t)) {
        const int s = LowestLabelPositiveColumn(t, r);
        if (s >= 0) {
            StablePivot(t, FeasibilityKeepingRow(t, r, s), s);
        } else if (RowProvesInfeasibility(P, t, certificate, r)) {
            return r;
        } else if (resetsLeft-- == 0) {
            return GaveUp;
        } else {
            t.T[r][t.n] = 0;
        }
    }
    return NoProof;
}

// Returns the column that no row limits and that is, against P, a direction
// of unbounded rise; or NoProof; or GaveUp. A column that no row limits but
// that is no such direction has an objective entry that is what rounding
// left of a 0: it becomes 0.
int OptimiseStably(const TProblem& P, Tableau& t, int& resetsLeft)
{
    for (int s = LowestLabelPositiveColumn(t, t.m); s >= 0; s = LowestLabelPositiveColumn(t, t.m)) {
        const int r = LowestLabelRatioRow(t, s);
        if (r >= 0) {
            StablePivot(t, r, s);
        } else if (ColumnProvesUnboundedness(P, t, s)) {
            return s;
        } else if (resetsLeft-- == 0) {
            return GaveUp;
        } else {
            t.T[t.m][s] = 0;
        }
    }
    return NoProof;
}

} // namespace

int SolveStably(const TProblem& P, int m, int n, TSolutions& S, int& NSol, Tableau& t,
                 RunCertificate& certificate, RunStatistics& statistics)
{
    const int sigma = SetUp(t, P, m, n);
    for (int j = 0; j < n; ++j) {
        certificate.equalityOfColumn[j] = 0;
    }
    certificate.provingColumn = NoProof;
    int resetsLeft = MaxResidueResets;
    NSol = 0;
    certificate.provingRow = RemoveEqualitySlacksStably(t, certificate);
    if (certificate.provingRow == NoProof) {
        certificate.provingRow = MakeFeasibleStably(P, t, certificate, resetsLeft);
    }
    if (certificate.provingRow != NoProof) {
        return 0;
    }
    NSol = -1;
    certificate.provingColumn = OptimiseStably(P, t, resetsLeft);
    if (certificate.provingColumn != NoProof) {
        return 0;
    }
    return RecordOptima(t, sigma, S, NSol, statistics, certificate);
}

} // namespace pivora
