#include "solver/check/outcome_check.h"

#include <cmath>

#include "solver/floating_point.h"

namespace pivora {
namespace {

// A deviation counts as rounding when it is within the tolerance of the
// magnitude of the terms that made it. Written so that a NaN fails.
struct Measure {
    // A basic solution lies on the constraints whose slacks are non-basic:
    // checked only where the values must be right to the last few bits.
    enum class NonBasicSlacks { Unchecked, AtZero };

    Extended tolerance;
    NonBasicSlacks nonBasicSlacks = NonBasicSlacks::Unchecked;

    bool Within(Extended deviation, Extended magnitude) const { return std::fabs(deviation) <= tolerance * magnitude; }

    bool AtLeastZero(Extended value, Extended magnitude) const { return value >= -tolerance * magnitude; }
};

// A basic solution: the values of x1..xn and of the basic slacks.
struct Point {
    Extended x[MaxVariables];
    Extended slack[MaxConstraints];
    bool slackBasic[MaxConstraints];
};

// Basic variable of row i (label rowLabel[i]) has the value rowValue[i];
// every non-basic variable is 0.
void SetPoint(Point& p, const int* rowLabel, const Extended* rowValue, int m, int n)
{
    for (int j = 0; j < n; ++j) {
        p.x[j] = 0;
    }
    for (int i = 0; i < m; ++i) {
        p.slack[i] = 0;
        p.slackBasic[i] = false;
    }
    for (int i = 0; i < m; ++i) {
        const int label = rowLabel[i];
        if (label > 0) {
            p.x[label - 1] = rowValue[i];
        } else if (label < 0) {
            p.slack[-label - 1] = rowValue[i];
            p.slackBasic[-label - 1] = true;
        }
    }
}

// x >= 0, every constraint met, and every basic slack the one that P gives.
bool PointIsFeasible(const Problem& P, const Point& p, const Measure& measure)
{
    const int m = P.m();
    const int n = P.n();
    Extended largest = 0;
    for (int j = 0; j < n; ++j) {
        largest = std::fmax(largest, std::fabs(p.x[j]));
    }
    for (int j = 0; j < n; ++j) {
        if (!measure.AtLeastZero(p.x[j], largest)) {
            return false;
        }
    }
    for (int i = 0; i < m; ++i) {
        Extended lhs = 0;
        Extended magnitude = std::fabs(P[i][n]);
        for (int j = 0; j < n; ++j) {
            const Extended term = P[i][j] * p.x[j];
            lhs += term;
            magnitude += std::fabs(term);
        }
        const Extended slack = P.Side(i) * (P[i][n] - lhs);
        const bool met = P.IsEquality(i) ? measure.Within(slack, magnitude) : measure.AtLeastZero(slack, magnitude);
        const Extended expected = p.slackBasic[i] ? p.slack[i] : 0;
        const bool checked = p.slackBasic[i] || measure.nonBasicSlacks == Measure::NonBasicSlacks::AtZero;
        if (!met || (checked && !measure.Within(slack - expected, magnitude + std::fabs(expected)))) {
            return false;
        }
    }
    return true;
}

// c.x + c0 at the point equals the reported value.
bool ObjectiveIs(const Problem& P, const Point& p, Extended reported, const Measure& measure)
{
    const int m = P.m();
    const int n = P.n();
    Extended value = P[m][n];
    Extended magnitude = std::fabs(P[m][n]) + std::fabs(reported);
    for (int j = 0; j < n; ++j) {
        const Extended term = P[m][j] * p.x[j];
        value += term;
        magnitude += std::fabs(term);
    }
    return measure.Within(value - reported, magnitude);
}

bool SolutionsHold(const Problem& P, const Outcome& outcome, const Measure& measure)
{
    const TSolutions& S = outcome.S;
    const Certificate& certificate = outcome.certificate;
    const int m = P.m();
    const int n = P.n();
    Point p;
    Extended rowValue[MaxConstraints];
    for (int k = 1; k <= outcome.NSol; ++k) {
        const BasisLabels& basis = certificate.solutionBasis[k - 1];
        for (int i = 0; i < m; ++i) {
            rowValue[i] = S[QuantityOf(basis.rowLabel[i], n)][k - 1];
        }
        SetPoint(p, basis.rowLabel, rowValue, m, n);
        if (!PointIsFeasible(P, p, measure) || !ObjectiveIs(P, p, S[0][k - 1], measure)) {
            return false;
        }
    }
    return true;
}

// The price of every variable in the final objective row: 0 for the basic
// ones, the objective entry of its column for the others. An equality's
// slack is named by the certificate, since its label 0 names none.
// Returns false when an eligible column has a positive entry.
bool CollectPrices(const Tableau& t, const Certificate& certificate, Extended* priceOfX, Extended* priceOfSlack)
{
    for (int j = 0; j < t.n; ++j) {
        priceOfX[j] = 0;
    }
    for (int i = 0; i < t.m; ++i) {
        priceOfSlack[i] = 0;
    }
    for (int k = 0; k < t.n; ++k) {
        const int label = static_cast<int>(t.ColumnLabel(k));
        const Extended price = t.T[t.m][k];
        if (label > 0) {
            priceOfX[label - 1] = price;
        } else if (label < 0) {
            priceOfSlack[-label - 1] = price;
        } else if (certificate.equalityOfColumn[k] > 0) {
            priceOfSlack[certificate.equalityOfColumn[k] - 1] = price;
        } else {
            return false;
        }
        if (label != 0 && !(price <= 0)) {
            return false;
        }
    }
    return true;
}

// The objective row states sigma (c.x + c0) = z* + sum of price * variable
// for every x, the slacks y_i = side_i (b_i - a_i.x) included. Checks that
// identity against P coefficient by coefficient: with every price of an
// inequality <= 0, no feasible x beats z*, the reported optimum.
// The prices are held to CheckTolerance only: the flush leaves them off by
// more than the values. The optimum they give is held to `measure`, as the
// values are: a feasible point whose objective lies off the prices' bound is
// no optimum, however well its prices fit the columns.
bool DualHolds(const Problem& P, const Tableau& t, const Certificate& certificate, Extended optimum,
               const Measure& measure)
{
    const Measure prices{CheckTolerance};
    const int m = t.m;
    const int n = t.n;
    Extended priceOfX[MaxVariables];
    Extended priceOfSlack[MaxConstraints];
    if (!CollectPrices(t, certificate, priceOfX, priceOfSlack)) {
        return false;
    }
    const Extended sigma = P.Sigma();
    for (int j = 0; j < n; ++j) {
        Extended residual = sigma * P[m][j] - priceOfX[j];
        Extended magnitude = std::fabs(P[m][j]) + std::fabs(priceOfX[j]);
        for (int i = 0; i < m; ++i) {
            const Extended term = priceOfSlack[i] * P.Side(i) * P[i][j];
            residual += term;
            magnitude += std::fabs(term);
        }
        if (!prices.Within(residual, magnitude)) {
            return false;
        }
    }
    Extended dualValue = sigma * P[m][n];
    Extended magnitude = std::fabs(P[m][n]) + std::fabs(optimum);
    for (int i = 0; i < m; ++i) {
        const Extended term = priceOfSlack[i] * P.Side(i) * P[i][n];
        dualValue -= term;
        magnitude += std::fabs(term);
    }
    return measure.Within(dualValue - sigma * optimum, magnitude);
}

// G(x) = u(x) - sum over columns of T[r][k] w_k(x), rewritten through P as
// K + sum rho_j x_j. In exact arithmetic G is the constant T[r][n].
struct Combination {
    Extended rho[MaxVariables];
    Extended rhoMagnitude[MaxVariables];
    Extended K = 0;
    Extended KMagnitude = 0;
};

void AddVariable(Combination& g, const Problem& P, int label, int equality, Extended weight)
{
    const int n = P.n();
    if (label > 0) {
        g.rho[label - 1] += weight;
        g.rhoMagnitude[label - 1] += std::fabs(weight);
        return;
    }
    const int i = label < 0 ? -label - 1 : equality - 1;
    const Extended side = P.Side(i);
    for (int j = 0; j < n; ++j) {
        const Extended term = -(weight * side * P[i][j]);
        g.rho[j] += term;
        g.rhoMagnitude[j] += std::fabs(term);
    }
    const Extended constant = weight * side * P[i][n];
    g.K += constant;
    g.KMagnitude += std::fabs(constant);
}

// Row r proves that no x >= 0 is feasible. For feasible x every term of G
// is >= 0: u >= 0, -T[r][k] >= 0 on every eligible column, and an
// equality's slack is 0; so G >= 0, which K < 0 with every rho_j <= 0
// rules out. A contradictory equality (u its own slack, every eligible
// entry 0) makes G = 0 for feasible x, which K != 0 with rho = 0 rules out.
bool InfeasibilityHolds(const Problem& P, const Tableau& t, const Certificate& certificate, int r,
                        const Measure& measure)
{
    const int n = t.n;
    const int u = static_cast<int>(t.RowLabel(r));
    const bool equalityRow = u == 0;
    Combination g;
    for (int j = 0; j < n; ++j) {
        g.rho[j] = 0;
        g.rhoMagnitude[j] = 0;
    }
    AddVariable(g, P, u, r + 1, 1);
    for (int k = 0; k < n; ++k) {
        const Extended entry = t.T[r][k];
        if (t.IsEligible(k) && (equalityRow ? entry != 0 : !(entry <= 0))) {
            return false;
        }
        AddVariable(g, P, static_cast<int>(t.ColumnLabel(k)), certificate.equalityOfColumn[k], -entry);
    }
    for (int j = 0; j < n; ++j) {
        const bool vanishes = equalityRow ? measure.Within(g.rho[j], g.rhoMagnitude[j])
                                          : g.rho[j] <= measure.tolerance * g.rhoMagnitude[j];
        if (!vanishes) {
            return false;
        }
    }
    const Extended margin = measure.tolerance * g.KMagnitude;
    return equalityRow ? !measure.Within(g.K, g.KMagnitude) : g.K < -margin;
}

// The basic solution of t meets every constraint with x >= 0.
bool BasicSolutionIsFeasible(const Problem& P, const Tableau& t, const Measure& measure)
{
    int rowLabel[MaxConstraints];
    Extended rowValue[MaxConstraints];
    for (int i = 0; i < t.m; ++i) {
        rowLabel[i] = static_cast<int>(t.RowLabel(i));
        rowValue[i] = t.T[i][t.n];
    }
    Point p{};
    SetPoint(p, rowLabel, rowValue, t.m, t.n);
    return PointIsFeasible(P, p, measure);
}

// The change of x when the variable of column s rises by 1, the basic ones
// following the column; true when no x falls.
bool RisingAlong(const Tableau& t, int s, Extended* dx)
{
    for (int j = 0; j < t.n; ++j) {
        dx[j] = 0;
    }
    for (int i = 0; i < t.m; ++i) {
        const int label = static_cast<int>(t.RowLabel(i));
        if (label > 0) {
            dx[label - 1] = t.T[i][s];
        }
    }
    const int entering = static_cast<int>(t.ColumnLabel(s));
    if (entering > 0) {
        dx[entering - 1] = 1;
    }
    for (int j = 0; j < t.n; ++j) {
        if (!(dx[j] >= 0)) {
            return false;
        }
    }
    return true;
}

// Moving along dx keeps every constraint met: an equality's left-hand side
// stays, an inequality's slack does not fall.
bool KeepsEveryConstraint(const Problem& P, const Extended* dx, const Measure& measure)
{
    for (int i = 0; i < P.m(); ++i) {
        Extended change = 0;
        Extended magnitude = 0;
        for (int j = 0; j < P.n(); ++j) {
            const Extended term = P[i][j] * dx[j];
            change += term;
            magnitude += std::fabs(term);
        }
        const Extended slackChange = -(P.Side(i) * change);
        const bool kept =
            P.IsEquality(i) ? measure.Within(change, magnitude) : measure.AtLeastZero(slackChange, magnitude);
        if (!kept) {
            return false;
        }
    }
    return true;
}

// Moving along dx raises the objective in the user's sense.
bool RaisesTheObjective(const Problem& P, const Extended* dx, const Measure& measure)
{
    const Extended sigma = P.Sigma();
    Extended gain = 0;
    Extended magnitude = 0;
    for (int j = 0; j < P.n(); ++j) {
        const Extended term = sigma * P[P.m()][j] * dx[j];
        gain += term;
        magnitude += std::fabs(term);
    }
    return gain > measure.tolerance * magnitude;
}

// The basic solution of t is feasible, and moving along column s (its
// variable rising, the basic ones following the column) keeps every
// constraint met and x >= 0 while the objective rises.
bool UnboundednessHolds(const Problem& P, const Tableau& t, int s, const Measure& measure)
{
    Extended dx[MaxVariables];
    return BasicSolutionIsFeasible(P, t, measure) && RisingAlong(t, s, dx) && KeepsEveryConstraint(P, dx, measure) &&
        RaisesTheObjective(P, dx, measure);
}

bool Holds(const Problem& P, const Outcome& outcome, const Tableau& t, const Measure& measure)
{
    const Certificate& certificate = outcome.certificate;
    if (outcome.NSol >= 1) {
        return SolutionsHold(P, outcome, measure) && DualHolds(P, t, certificate, outcome.S[0][0], measure);
    }
    if (outcome.NSol == 0) {
        return certificate.provingRow >= 0 && InfeasibilityHolds(P, t, certificate, certificate.provingRow, measure);
    }
    return certificate.provingColumn >= 0 && UnboundednessHolds(P, t, certificate.provingColumn, measure);
}

} // namespace

bool RowProvesInfeasibility(const Problem& P, const Tableau& t, const Certificate& certificate, int r)
{
    const FlagsScope quiet;
    return InfeasibilityHolds(P, t, certificate, r, {CheckTolerance});
}

bool ColumnProvesUnboundedness(const Problem& P, const Tableau& t, int s)
{
    const FlagsScope quiet;
    return UnboundednessHolds(P, t, s, {CheckTolerance});
}

bool SolutionsMeetProblem(const Problem& P, const Outcome& outcome, Extended tolerance)
{
    const FlagsScope quiet;
    return SolutionsHold(P, outcome, {tolerance, Measure::NonBasicSlacks::AtZero});
}

bool OutcomeHolds(const Problem& P, const Outcome& outcome, const Tableau& t)
{
    // The check's own arithmetic may overflow on extreme problems; that makes
    // it fail (NaN and infinity compare false) but is no fault of the run.
    const FlagsScope quiet;
    return Holds(P, outcome, t, {KeepTolerance});
}

} // namespace pivora
