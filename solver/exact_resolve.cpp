#include "solver/exact_resolve.h"

#include <memory>

#include <gmpxx.h>

#include "solver/alternative_optima.h"
#include "solver/exact_tableau.h"
#include "solver/selection_rules.h"
#include "solver/set_up.h"

namespace pivora {
namespace {

constexpr int NoProof = -1;

int LowestNonZero(const ExactTableau& e, int r)
{
    for (int j = 0; j < e.n(); ++j) {
        if (e.t.IsEligible(j) && e.Sign(r, j) != 0) {
            return j;
        }
    }
    return -1;
}

int LowestNegativeRow(const ExactTableau& e)
{
    for (int i = 0; i < e.m(); ++i) {
        if (e.Sign(i, e.n()) < 0) {
            return i;
        }
    }
    return -1;
}

// Bland: the eligible column of lowest label with a positive entry in `row`.
int LowestLabelPositive(const ExactTableau& e, int row)
{
    int s = -1;
    for (int j = 0; j < e.n(); ++j) {
        if (e.t.IsEligible(j) && e.Sign(row, j) > 0 && (s < 0 || e.t.ColumnLabel(j) < e.t.ColumnLabel(s))) {
            s = j;
        }
    }
    return s;
}

// Bland: among the candidate rows with a negative entry in column s, the
// smallest |constant / entry|, on ties the lowest label. In phase 1 the
// candidates are the raised row r and the feasible rows; in phase 2 (r < 0)
// every row.
int LowestLabelRatio(const ExactTableau& e, int s, int r)
{
    int best = -1;
    for (int i = 0; i < e.m(); ++i) {
        const bool candidate =
            r < 0 ? e.Sign(i, s) < 0 : i == r || (e.Sign(i, e.n()) >= 0 && e.Sign(i, s) < 0);
        if (!candidate) {
            continue;
        }
        const int order = best < 0 ? -1 : e.CompareRatios(i, best, s);
        if (order < 0 || (order == 0 && e.t.RowLabel(i) < e.t.RowLabel(best))) {
            best = i;
        }
    }
    return best;
}

bool BasicIn(const BasisLabels& basis, int m, int label)
{
    for (int i = 0; i < m; ++i) {
        if (basis.rowLabel[i] == label) {
            return true;
        }
    }
    return false;
}

// Moves toward `start`, the basis the stable method ended on: each row whose
// basic variable is not basic there (an equality's slack never is) exchanges
// it for one that is, through a non-zero entry. The exact exchange steps are
// the costly part of this path, and a start near the end saves most of them;
// the phases below then finish from wherever this leaves the tableau.
void MoveToward(ExactTableau& e, const BasisLabels& start, RunCertificate& certificate)
{
    for (int r = 0; r < e.m(); ++r) {
        const int label = static_cast<int>(e.t.RowLabel(r));
        if (label != 0 && BasicIn(start, e.m(), label)) {
            continue;
        }
        for (int j = 0; j < e.n(); ++j) {
            const int entering = static_cast<int>(e.t.ColumnLabel(j));
            if (entering != 0 && e.Sign(r, j) != 0 && BasicIn(start, e.m(), entering)) {
                if (label == 0) {
                    certificate.equalityOfColumn[j] = r + 1;
                }
                e.Exchange(r, j);
                break;
            }
        }
    }
}

int RemoveEqualitySlacks(ExactTableau& e, RunCertificate& certificate)
{
    for (int r = LowestEqualityRow(e.t); r >= 0; r = LowestEqualityRow(e.t)) {
        const int s = LowestNonZero(e, r);
        if (s >= 0) {
            certificate.equalityOfColumn[s] = r + 1;
            e.Exchange(r, s);
        } else if (e.Sign(r, e.n()) != 0) {
            return r;
        } else {
            e.t.RowLabel(r) = -(r + 1);
        }
    }
    return NoProof;
}

int MakeFeasible(ExactTableau& e)
{
    for (int r = LowestNegativeRow(e); r >= 0; r = LowestNegativeRow(e)) {
        const int s = LowestLabelPositive(e, r);
        if (s < 0) {
            return r;
        }
        e.Exchange(LowestLabelRatio(e, s, r), s);
    }
    return NoProof;
}

int Optimise(ExactTableau& e)
{
    for (int s = LowestLabelPositive(e, e.m()); s >= 0; s = LowestLabelPositive(e, e.m())) {
        const int r = LowestLabelRatio(e, s, -1);
        if (r < 0) {
            return s;
        }
        e.Exchange(r, s);
    }
    return NoProof;
}

// The walk's moves in exact arithmetic: the rules' candidate test, ratio
// test and exchange step without their rounding and flush. The Extended
// tableau receives the rounded outcome of each step, for the record.
class ExactWalk final : public OptimaWalk {
public:
    explicit ExactWalk(ExactTableau& e) : e_(e) {}

    int CandidateColumn(int previous) const override
    {
        for (int j = 0; j < e_.n(); ++j) {
            if (j != previous && e_.t.IsEligible(j) && e_.Sign(e_.m(), j) == 0) {
                return j;
            }
        }
        return -1;
    }

    // As the rules: the smallest |constant / entry| over the rows with a
    // negative entry, counted only below the rules' starting value; on ties
    // the lowest row.
    int LeavingRow(int c) const override
    {
        mpq_class smallest = ExactValue(NoLimitingRow);
        int r = -1;
        for (int i = 0; i < e_.m(); ++i) {
            if (e_.Sign(i, c) < 0) {
                const mpq_class ratio = e_.Ratio(i, c);
                if (ratio < smallest) {
                    smallest = ratio;
                    r = i;
                }
            }
        }
        return r;
    }

    void Exchange(int r, int c) override
    {
        e_.Exchange(r, c);
        e_.RoundInto(e_.t);
    }

private:
    ExactTableau& e_;
};

} // namespace

int SolveExactly(const TProblem& P, int m, int n, const BasisLabels& start, TSolutions& S, int& NSol, Tableau& t,
                 RunCertificate& certificate, RunStatistics& statistics)
{
    const int sigma = SetUp(t, P, m, n);
    auto e = std::make_unique<ExactTableau>(t);
    for (int j = 0; j < n; ++j) {
        certificate.equalityOfColumn[j] = 0;
    }
    certificate.provingColumn = NoProof;
    NSol = 0;
    MoveToward(*e, start, certificate);
    certificate.provingRow = RemoveEqualitySlacks(*e, certificate);
    if (certificate.provingRow == NoProof) {
        certificate.provingRow = MakeFeasible(*e);
    }
    if (certificate.provingRow == NoProof) {
        NSol = -1;
        certificate.provingColumn = Optimise(*e);
    }
    e->RoundInto(t);
    if (NSol == 0 || certificate.provingColumn != NoProof) {
        return 0;
    }
    ExactWalk walk(*e);
    return RecordOptimaAlong(walk, t, sigma, S, NSol, statistics, certificate);
}

} // namespace pivora
