#include "solver/proof/outcome_proof.h"

#include <cmath>
#include <memory>

#include "solver/exchange/save_solution.h"
#include "solver/floating_point.h"

namespace pivora {
namespace {

// The slack of an equality is held at 0: label 0, or the label of a
// redundant equality's row.
bool IsEqualitySlack(const Problem& P, int label)
{
    return label == 0 || (label < 0 && P.IsEquality(-label - 1));
}

BasisVerdict VerdictOf(ProvenSign sign, bool allowed)
{
    return sign == ProvenSign::Unknown ? BasisVerdict::Undecided
        : allowed                      ? BasisVerdict::Proven
                                       : BasisVerdict::Refuted;
}

int QuantityOf(Extended label, int n)
{
    const int l = static_cast<int>(label);
    return l >= 0 ? l : n - l;
}

// Solution k of S lies within BasisValueTolerance of the exact one on the
// tableau t of its basis: the optimum against the terms of c.x + c0, a basic
// value against itself, with a floor of 1e-9 of the largest basic value (so
// that a value of 0 may carry the rounding of its neighbours, but no value
// is wiped out by the flush unnoticed). Prices count by their sign alone,
// which the proof of optimality has settled: on an ill-conditioned basis the
// tableau's prices carry errors in their third digit while the solution and
// the optimum are right to the last few bits.
bool CloseTo(const TSolutions& S, const TSolutions& exact, int k, const Problem& P, const Tableau& t)
{
    const int m = t.m;
    const int n = t.n;
    Extended terms = std::fabs(P[m][n]);
    Extended largestValue = 0;
    for (int i = 0; i < m; ++i) {
        const int label = static_cast<int>(t.RowLabel(i));
        if (label > 0) {
            terms += std::fabs(P[m][label - 1] * t.T[i][n]);
        }
        largestValue = std::fmax(largestValue, std::fabs(t.T[i][n]));
    }
    auto close = [&](int q, Extended largest) {
        const Extended scale = std::fabs(exact[q][k - 1]) + 1e-9L * largest;
        return std::fabs(S[q][k - 1] - exact[q][k - 1]) <= BasisValueTolerance * scale;
    };
    bool holds = std::fabs(S[0][k - 1] - exact[0][k - 1]) <= BasisValueTolerance * terms;
    for (int i = 0; i < m; ++i) {
        holds = holds && close(QuantityOf(t.RowLabel(i), n), largestValue);
    }
    return holds;
}

bool ProvesOptimum(const Problem& P, const TSolutions& S, int NSol, const RunCertificate& certificate)
{
    auto exact = std::make_unique<TSolutions>();
    BasisProof proof;
    Tableau t;
    for (int k = 1; k <= NSol; ++k) {
        const BasisLabels& basis = certificate.solutionBasis[k - 1];
        SetLabels(t, P.m(), P.n(), basis);
        if (!proof.Prove(P, basis, certificate.equalityOfColumn)) {
            return false;
        }
        BasisVerdict verdict = FeasibilityOf(proof, P, t);
        if (k == 1) {
            verdict = Both(verdict, OptimalityOf(proof, t));
        }
        if (verdict != BasisVerdict::Proven) {
            return false;
        }
        LoadProvenValues(proof, t);
        SaveSolution(t, P.Sigma(), *exact, k);
        if (!CloseTo(S, *exact, k, P, t)) {
            return false;
        }
    }
    return true;
}

} // namespace

BasisVerdict FeasibilityOf(const BasisProof& proof, const Problem& P, const Tableau& t)
{
    BasisVerdict verdict = BasisVerdict::Proven;
    for (int i = 0; i < t.m; ++i) {
        const ProvenSign sign = proof.Constant(i).sign;
        const bool allowed = IsEqualitySlack(P, static_cast<int>(t.RowLabel(i)))
            ? sign == ProvenSign::Zero
            : sign == ProvenSign::Zero || sign == ProvenSign::Positive;
        verdict = Both(verdict, VerdictOf(sign, allowed));
    }
    return verdict;
}

BasisVerdict OptimalityOf(const BasisProof& proof, const Tableau& t)
{
    BasisVerdict verdict = BasisVerdict::Proven;
    for (int j = 0; j < t.n; ++j) {
        if (t.IsEligible(j)) {
            const ProvenSign sign = proof.ObjectiveEntry(j).sign;
            verdict = Both(verdict, VerdictOf(sign, sign == ProvenSign::Zero || sign == ProvenSign::Negative));
        }
    }
    return verdict;
}

bool RowProvesInfeasibility(const BasisProof& proof, const Problem& P, const Tableau& t, int r)
{
    const ProvenSign constant = proof.Constant(r).sign;
    ProvenValue row[MaxVariables];
    proof.Row(r, row);
    // The row's variable lies on the side of its constant whatever the
    // non-basic variables do, when every eligible entry has that sign or is 0.
    auto staysOnSideOf = [&](ProvenSign side) {
        for (int k = 0; k < t.n; ++k) {
            if (t.IsEligible(k) && row[k].sign != side && row[k].sign != ProvenSign::Zero) {
                return false;
            }
        }
        return true;
    };
    if (constant == ProvenSign::Negative && staysOnSideOf(ProvenSign::Negative)) {
        return true;
    }
    const bool heldAtZero = IsEqualitySlack(P, static_cast<int>(t.RowLabel(r)));
    return heldAtZero && constant == ProvenSign::Positive && staysOnSideOf(ProvenSign::Positive);
}

bool ColumnProvesUnboundedness(const BasisProof& proof, const Problem& P, const Tableau& t, int s)
{
    if (!t.IsEligible(s) || proof.ObjectiveEntry(s).sign != ProvenSign::Positive ||
        FeasibilityOf(proof, P, t) != BasisVerdict::Proven) {
        return false;
    }
    ProvenValue column[MaxConstraints];
    proof.Column(s, column);
    for (int i = 0; i < t.m; ++i) {
        const bool heldAtZero = IsEqualitySlack(P, static_cast<int>(t.RowLabel(i)));
        const ProvenSign sign = column[i].sign;
        if (sign != ProvenSign::Zero && (heldAtZero || sign != ProvenSign::Positive)) {
            return false;
        }
    }
    return true;
}

BasisVerdict Both(BasisVerdict a, BasisVerdict b)
{
    if (a == BasisVerdict::Refuted || b == BasisVerdict::Refuted) {
        return BasisVerdict::Refuted;
    }
    return a == BasisVerdict::Undecided || b == BasisVerdict::Undecided ? BasisVerdict::Undecided
                                                                        : BasisVerdict::Proven;
}

void LoadProvenValues(const BasisProof& proof, Tableau& t)
{
    for (int i = 0; i < t.m; ++i) {
        t.T[i][t.n] = proof.Constant(i).value;
    }
    for (int j = 0; j < t.n; ++j) {
        t.T[t.m][j] = proof.ObjectiveEntry(j).value;
    }
    t.T[t.m][t.n] = proof.ObjectiveValue().value;
}

void LoadRepairTableau(const BasisProof& proof, Tableau& t)
{
    Extended column[MaxConstraints];
    for (int j = 0; j < t.n; ++j) {
        proof.ApproximateColumn(j, column);
        for (int i = 0; i < t.m; ++i) {
            t.T[i][j] = column[i];
        }
    }
    LoadProvenValues(proof, t);
}

void SetLabels(Tableau& t, int m, int n, const BasisLabels& basis)
{
    t.m = m;
    t.n = n;
    for (int i = 0; i < m; ++i) {
        t.RowLabel(i) = basis.rowLabel[i];
    }
    for (int j = 0; j < n; ++j) {
        t.ColumnLabel(j) = basis.columnLabel[j];
    }
    t.T[m][n + 1] = 0;
    t.T[m + 1][n] = 0;
    t.T[m + 1][n + 1] = 0;
}

void RewriteFromBases(const Problem& P, const RunCertificate& certificate, TSolutions& S, int NSol)
{
    if (NSol < 1) {
        return;
    }
    FlagsScope quiet;
    const int m = P.m();
    const int n = P.n();
    const int sigma = P.Sigma();
    BasisProof proof;
    for (int k = 1; k <= NSol; ++k) {
        const BasisLabels& basis = certificate.solutionBasis[k - 1];
        if (!proof.Prove(P, basis, certificate.equalityOfColumn)) {
            continue;
        }
        // Only what the proof rounds correctly replaces what was recorded.
        auto rewrite = [&](int label, const ProvenValue& proven) {
            if (label != 0 && proven.correctlyRounded) {
                S[QuantityOf(label, n)][k - 1] = proven.value;
            }
        };
        for (int i = 0; i < m; ++i) {
            rewrite(basis.rowLabel[i], proof.Constant(i));
        }
        for (int j = 0; j < n; ++j) {
            rewrite(basis.columnLabel[j], proof.ObjectiveEntry(j));
        }
        const ProvenValue optimum = proof.ObjectiveValue();
        if (optimum.correctlyRounded) {
            S[0][k - 1] = sigma * optimum.value;
        }
    }
}

bool BasesProveOutcome(const Problem& P, const TSolutions& S, int NSol, const RunCertificate& certificate)
{
    // Comparing values may overflow on extreme problems; that fails the
    // comparison but is no fault of the run.
    FlagsScope quiet;
    if (NSol >= 1) {
        return ProvesOptimum(P, S, NSol, certificate);
    }
    const int proving = NSol == 0 ? certificate.provingRow : certificate.provingColumn;
    BasisProof proof;
    if (proving < 0 || !proof.Prove(P, certificate.finalBasis, certificate.equalityOfColumn)) {
        return false;
    }
    Tableau t;
    SetLabels(t, P.m(), P.n(), certificate.finalBasis);
    if (NSol == 0) {
        return RowProvesInfeasibility(proof, P, t, proving) || proof.ProvesInfeasible(proving);
    }
    return ColumnProvesUnboundedness(proof, P, t, proving) || proof.ProvesUnbounded(proving);
}

} // namespace pivora
