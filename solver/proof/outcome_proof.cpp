#include "solver/proof/outcome_proof.h"

#include <cmath>
#include <memory>

#include "solver/floating_point.h"
#include "solver/save_solution.h"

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

// Refuted if either is, Undecided if either is, Proven if both are.
BasisVerdict Both(BasisVerdict a, BasisVerdict b)
{
    if (a == BasisVerdict::Refuted || b == BasisVerdict::Refuted) {
        return BasisVerdict::Refuted;
    }
    return a == BasisVerdict::Undecided || b == BasisVerdict::Undecided ? BasisVerdict::Undecided
                                                                        : BasisVerdict::Proven;
}

// Every eligible objective-row entry <= 0.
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

// Row r proves that no solution exists: its basic variable, held >= 0 (or at
// 0, an equality's slack), is by the proven signs of the row below 0 (or
// away from 0) for every choice of the non-basic variables >= 0.
bool SignsProveNoSolution(const BasisProof& proof, const Problem& P, const Tableau& t, int r)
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

// The basis is proven feasible and column s an improving direction that no
// row limits, by the proven signs of the column and its objective entry.
bool SignsProveUnbounded(const BasisProof& proof, const Problem& P, const Tableau& t, int s)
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
        holds = holds && close(QuantityOf(static_cast<int>(t.RowLabel(i)), n), largestValue);
    }
    return holds;
}

// Every solution's basis proven feasible (solution 1's optimal), and every
// recorded value close to the exact one of its basis: the outcome; solution
// 1's basis proven optimal, but not all of that: the first optimum.
BasesProve WhatBasesProveOfOptimum(const Problem& P, const Outcome& outcome, StopFlag stop)
{
    const Certificate& certificate = outcome.certificate;
    auto exact = std::make_unique<TSolutions>();
    BasisProof proof;
    Tableau t;
    BasesProve proven = BasesProve::Nothing;
    for (int k = 1; k <= outcome.NSol; ++k) {
        if (stop.Raised()) {
            return BasesProve::Nothing;
        }
        const BasisLabels& basis = certificate.solutionBasis[k - 1];
        t.Relabel(P.m(), P.n(), basis);
        if (!proof.Prove(P, basis, certificate.equalityOfColumn)) {
            return proven;
        }
        const Claim claim{k == 1 ? Claim::Kind::Optimal : Claim::Kind::Feasible};
        if (VerdictOn(claim, proof, P, t) != BasisVerdict::Proven) {
            return proven;
        }
        proven = BasesProve::FirstOptimum;
        LoadProvenValues(proof, t);
        SaveSolution(t, P.Sigma(), *exact, k);
        if (!CloseTo(outcome.S, *exact, k, P, t)) {
            return proven;
        }
    }
    return BasesProve::Outcome;
}

} // namespace

BasisVerdict VerdictOn(const Claim& claim, const BasisProof& proof, const Problem& P, const Tableau& t)
{
    switch (claim.kind) {
    case Claim::Kind::Optimal: {
        const BasisVerdict feasible = FeasibilityOf(proof, P, t);
        return Both(feasible, OptimalityOf(proof, t));
    }
    case Claim::Kind::Feasible:
        return FeasibilityOf(proof, P, t);
    case Claim::Kind::NoSolution: {
        const int r = claim.at;
        const bool proven = r >= 0 && (SignsProveNoSolution(proof, P, t, r) || proof.ProvesInfeasible(r));
        return proven ? BasisVerdict::Proven : BasisVerdict::Undecided;
    }
    case Claim::Kind::Unbounded: {
        const int s = claim.at;
        const bool proven = s >= 0 && (SignsProveUnbounded(proof, P, t, s) || proof.ProvesUnbounded(s));
        return proven ? BasisVerdict::Proven : BasisVerdict::Undecided;
    }
    case Claim::Kind::Nothing:
        break;
    }
    return BasisVerdict::Undecided;
}

BasesProve WhatBasesProve(const Problem& P, const Outcome& outcome, StopFlag stop)
{
    // Comparing values may overflow on extreme problems; that fails the
    // comparison but is no fault of the run.
    FlagsScope quiet;
    if (outcome.NSol >= 1) {
        return WhatBasesProveOfOptimum(P, outcome, stop);
    }
    const Certificate& certificate = outcome.certificate;
    const Claim claim = outcome.NSol == 0 ? Claim{Claim::Kind::NoSolution, certificate.provingRow}
                                          : Claim{Claim::Kind::Unbounded, certificate.provingColumn};
    BasisProof proof;
    if (claim.at < 0 || !proof.Prove(P, certificate.finalBasis, certificate.equalityOfColumn)) {
        return BasesProve::Nothing;
    }
    Tableau t;
    t.Relabel(P.m(), P.n(), certificate.finalBasis);
    return VerdictOn(claim, proof, P, t) == BasisVerdict::Proven ? BasesProve::Outcome : BasesProve::Nothing;
}

void RewriteFromBases(const Problem& P, Outcome& outcome, StopFlag stop)
{
    const int NSol = outcome.NSol;
    if (NSol < 1) {
        return;
    }
    const Certificate& certificate = outcome.certificate;
    TSolutions& S = outcome.S;
    FlagsScope quiet;
    const int m = P.m();
    const int n = P.n();
    const int sigma = P.Sigma();
    BasisProof proof;
    for (int k = 1; k <= NSol && !stop.Raised(); ++k) {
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

} // namespace pivora
