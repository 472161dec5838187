#include "solver/proof/refined_solve.h"

#include <cfenv>
#include <climits>
#include <cmath>

#include "solver/floating_point.h"
#include "solver/proof/structural_zeros.h"

namespace pivora {
namespace {

// Refinement stops once a correction is below 2^-90 of the value it
// corrects (it then stays inside the error bound, far below half an
// Extended unit), or after UsualCorrections. Past those it goes on, up to
// MaxCorrections, only while some component not yet settled still
// converges: its correction smaller than the larger of the last two. On
// entries spread over hundreds of orders of magnitude, a component far below
// its neighbours holds only their rounding error until that error, shrinking
// with every correction, falls below the component itself: until then its
// correction stays about as large as its value, and only the correction's
// own size shows that it is getting there. It shrinks unevenly, at times
// twice in a row by the same size (measured: 2^-652, 2^-652, 2^-675, ...,
// 2^-930, 2^-930), hence the last two. Measured on wide-range problems,
// asking the correction to shrink relative to the value left 11 of 100 at
// 20 x 20 and 16 of 60 at 18 x 18 to the exact method; shrinking below the
// last correction, 2 and 6; below the larger of the last two, 1 and 2; with
// `sum` (below) the exact center's, 0 and 0. An exact 0 that the pattern of
// zeros does not show looks the same and costs the corrections up to the
// bound.
constexpr int UsualCorrections = 4;
constexpr int MaxCorrections = 24;
constexpr Extended Negligible = 0x1p-90L;
// Rounds that tighten the error bound component by component: they go on
// while a round still halves some bound, up to this many.
constexpr int MaxTighteningRounds = 40;

// out = R x (or R^T x for the transposed system), rounded to nearest; 0
// where the solution is 0 exactly, so that no rounding error of R lands
// there.
void TimesApproximateInverse(const VerifiedInverse& inverse, System system, const bool* zero, const ProofVector& x,
                             ProofVector& out)
{
    const int m = inverse.m;
    for (int i = 0; i < m; ++i) {
        Extended s = 0;
        for (int j = 0; j < m && !zero[i]; ++j) {
            s += (system == System::Transposed ? inverse.R[j][i] : inverse.R[i][j]) * x[j];
        }
        out[i] = s;
    }
}

struct Refinement {
    const ScaledBasis& K;
    const VerifiedInverse& inverse;
    System system;
    int m;
    Dyadic residual[ProofSize]; // w - S (sum of terms), exactly
    // The terms' exact sum, approximately: where the terms cancel (a
    // correction undoing most of the first term), their rounded running sum
    // would keep the rounding error of the large ones, orders of magnitude
    // above the value, which then looks settled long before it is.
    ProofVector sum;
    ProofVector lastCorrection;    // |last correction|
    ProofVector earlierCorrection; // |the one before it|
    bool zero[ProofSize];          // components that are 0 exactly

    Extended Approximate(int i, int j) const
    {
        return system == System::Transposed ? inverse.R[j][i] : inverse.R[i][j];
    }
    void ApplyInverse(const ProofVector& x, ProofVector& out) const
    {
        TimesApproximateInverse(inverse, system, zero, x, out);
    }
    // An upper bound of |C| at (i, j), C the iteration matrix of the solve.
    Extended Contraction(int i, int j) const
    {
        return system == System::Transposed ? inverse.rightMagnitude[j][i] : inverse.leftMagnitude[i][j];
    }

    // residual -= S term, exactly; the term joins the sum.
    void Take(const ProofVector& term, RefinedSolution& solution)
    {
        for (int i = 0; i < m; ++i) {
            ProductSum products;
            for (int j = 0; j < m; ++j) {
                products.Add(K.Entry(i, j, system), -term[j], K.Shift(i, j, system));
            }
            residual[i].Add(products);
            solution.center[i].Add(term[i], 0);
            sum[i] = solution.center[i].Approximation();
        }
    }

    bool AllFinite(const ProofVector& x) const
    {
        for (int i = 0; i < m; ++i) {
            if (!std::isfinite(x[i])) {
                return false;
            }
        }
        return true;
    }

    bool ResidualIsZero() const
    {
        for (int i = 0; i < m; ++i) {
            if (!residual[i].IsZero()) {
                return false;
            }
        }
        return true;
    }

    // A correction negligible next to the value it corrects (false for NaN).
    bool Settles(int i, Extended correction) const { return std::fabs(correction) <= Negligible * std::fabs(sum[i]); }

    // Records each component's correction; true when one that does not yet
    // settle its value is smaller than the larger of the last two.
    bool StillConverging(const ProofVector& correction)
    {
        bool converging = false;
        for (int i = 0; i < m; ++i) {
            const Extended size = std::fabs(correction[i]);
            const Extended before = std::fmax(lastCorrection[i], earlierCorrection[i]);
            converging = converging || (!Settles(i, correction[i]) && size < before);
            earlierCorrection[i] = lastCorrection[i];
            lastCorrection[i] = size;
        }
        return converging;
    }

    bool IsNegligible(const ProofVector& correction) const
    {
        for (int i = 0; i < m; ++i) {
            if (!Settles(i, correction[i])) {
                return false;
            }
        }
        return true;
    }
};

// The exponent that brings the largest |w[i]| near 1; 0 when w is 0.
long UnitOf(const ExactRhs& w, int m)
{
    long unit = LONG_MIN;
    for (int i = 0; i < m; ++i) {
        if (w.value[i] != 0) {
            const long e = ExponentOf(w.value[i]) + w.shift[i];
            unit = e > unit ? e : unit;
        }
    }
    return unit == LONG_MIN ? 0 : unit;
}

// Weights shaped like the solution itself, so that the bound of each
// component is relative to its own size: |sum|, with 0 replaced by the
// smallest other magnitude (1 when all are 0).
void SolutionWeights(const Refinement& refinement, ProofVector& weight)
{
    Extended smallest = 0;
    for (int i = 0; i < refinement.m; ++i) {
        const Extended size = std::fabs(refinement.sum[i]);
        smallest = size != 0 && (smallest == 0 || size < smallest) ? size : smallest;
    }
    for (int i = 0; i < refinement.m; ++i) {
        const Extended size = std::fabs(refinement.sum[i]);
        weight[i] = size != 0 ? size : smallest != 0 ? smallest : 1;
    }
}

// What an error bound is taken in: positive weights w of the maximum norm
// max_i |x_i| / w_i, the spread |C| w, and a = ||C|| for them.
struct ErrorNorm {
    const Extended* weight;
    const Extended* spread;
    Extended contraction;
};

// radius = |R r| + (|C| w) ||R r|| / (1 - a), all rounded up, from upper
// bounds of |r|. Out of line so that no arithmetic crosses the change of
// mode.
[[gnu::noinline]] void ErrorBound(const Refinement& refinement, const ErrorNorm& norm, const ProofVector& residualBound,
                                  ProofVector& radius)
{
    const int m = refinement.m;
    const Extended* weight = norm.weight;
    const Extended* spread = norm.spread;
    const Extended contraction = norm.contraction;
    volatile Extended oneMinusContraction;
    {
        const RoundingScope rounding(FE_DOWNWARD);
        oneMinusContraction = 1 - contraction;
    }
    const RoundingScope rounding(FE_UPWARD);
    ProofVector correction;
    Extended largest = 0;
    for (int i = 0; i < m; ++i) {
        Extended s = 0;
        for (int j = 0; j < m; ++j) {
            s += std::fabs(refinement.Approximate(i, j)) * residualBound[j];
        }
        correction[i] = s;
        const Extended weighted = s / weight[i];
        largest = weighted > largest || std::isnan(weighted) ? weighted : largest;
    }
    const Extended errorNorm = largest / oneMinusContraction;
    for (int i = 0; i < m; ++i) {
        radius[i] = correction[i] + spread[i] * errorNorm;
        if (std::isnan(radius[i])) {
            radius[i] = INFINITY;
        }
    }
    // Any bound b >= |e| gives another, |R r| + |C| b, which is shaped by
    // the solution rather than by the weights: where the solution's
    // components span many orders of magnitude, the norm's bound of a small
    // component is far too wide, and each round shrinks that excess by the
    // factor |C|. Measured on wide-range problems, three rounds left small
    // components open that a dozen more decide.
    for (int round = 0; round < MaxTighteningRounds; ++round) {
        ProofVector tighter;
        for (int i = 0; i < m; ++i) {
            Extended s = correction[i];
            for (int j = 0; j < m; ++j) {
                s += refinement.Contraction(i, j) * radius[j];
            }
            tighter[i] = s;
        }
        bool halved = false;
        for (int i = 0; i < m; ++i) {
            halved = halved || tighter[i] <= 0.5L * radius[i];
            radius[i] = tighter[i] < radius[i] ? tighter[i] : radius[i];
        }
        if (!halved) {
            break;
        }
    }
}

// The bound with the weights of the solution where their norm is small
// enough, else with those of the verified inverse.
void BoundError(const Refinement& refinement, const ProofVector& residualBound, ProofVector& radius)
{
    const VerifiedInverse& inverse = refinement.inverse;
    const bool right = refinement.system == System::Transposed;
    ProofVector weight;
    ProofVector spread;
    SolutionWeights(refinement, weight);
    const Extended norm = inverse.Norm(refinement.system, weight, spread);
    if (norm < MaxContraction) {
        ErrorBound(refinement, {weight, spread, norm}, residualBound, radius);
    } else {
        const ErrorNorm inverses{right ? inverse.rightWeight : inverse.leftWeight,
                                 right ? inverse.rightSpread : inverse.leftSpread,
                                 right ? inverse.rightNorm : inverse.leftNorm};
        ErrorBound(refinement, inverses, residualBound, radius);
    }
}

// The first term of the solution, R w, with the residual and the sum it
// leaves; false when it is not finite.
bool TakeFirstTerm(Refinement& refinement, const ExactRhs& w, RefinedSolution& solution)
{
    const int m = refinement.m;
    solution.unit = UnitOf(w, m);
    ProofVector approximateRhs;
    for (int i = 0; i < m; ++i) {
        solution.center[i] = Dyadic();
        refinement.sum[i] = 0;
        refinement.lastCorrection[i] = INFINITY;
        refinement.earlierCorrection[i] = INFINITY;
        refinement.residual[i] = Dyadic(w.value[i], w.shift[i] - solution.unit);
        approximateRhs[i] = TimesPowerOfTwo(w.value[i], w.shift[i] - solution.unit);
    }
    StructuralZeros(refinement.K, refinement.system, w.value, refinement.zero);
    ProofVector term;
    refinement.ApplyInverse(approximateRhs, term);
    if (!refinement.AllFinite(term)) {
        return false;
    }
    refinement.Take(term, solution);
    return true;
}

// Corrections R r from the exact residual r, while they still matter.
void Correct(Refinement& refinement, RefinedSolution& solution)
{
    ProofVector term;
    for (int step = 0; step < MaxCorrections && !refinement.ResidualIsZero(); ++step) {
        ProofVector residual;
        for (int i = 0; i < refinement.m; ++i) {
            residual[i] = refinement.residual[i].Approximation();
        }
        refinement.ApplyInverse(residual, term);
        if (!refinement.AllFinite(term) || refinement.IsNegligible(term)) {
            break;
        }
        if (!refinement.StillConverging(term) && step >= UsualCorrections) {
            break;
        }
        refinement.Take(term, solution);
    }
}

// The radius of every component, from the residual left.
void Bound(const Refinement& refinement, RefinedSolution& solution)
{
    ProofVector residualBound;
    for (int i = 0; i < refinement.m; ++i) {
        residualBound[i] = refinement.residual[i].MagnitudeBound();
    }
    BoundError(refinement, residualBound, solution.radius);
    // The center is 0 there, and so is the solution, whatever the bound says.
    for (int i = 0; i < refinement.m; ++i) {
        if (refinement.zero[i]) {
            solution.radius[i] = 0;
        }
    }
}

} // namespace

void ApproximateSolve(const ScaledBasis& K, const VerifiedInverse& inverse, System system, const ExactRhs& w,
                      Extended* v)
{
    const int m = K.m;
    const long unit = UnitOf(w, m);
    ProofVector approximateRhs;
    for (int i = 0; i < m; ++i) {
        approximateRhs[i] = TimesPowerOfTwo(w.value[i], w.shift[i] - unit);
    }
    bool zero[ProofSize];
    StructuralZeros(K, system, w.value, zero);
    ProofVector term;
    TimesApproximateInverse(inverse, system, zero, approximateRhs, term);
    for (int i = 0; i < m; ++i) {
        v[i] = TimesPowerOfTwo(term[i], unit);
    }
}

[[gnu::noinline]] Extended UpperDot(const ProofVector& a, const ProofVector& b, int m)
{
    volatile Extended bound;
    {
        const RoundingScope rounding(FE_UPWARD);
        Extended sum = 0;
        for (int i = 0; i < m; ++i) {
            sum += a[i] * b[i];
        }
        bound = std::isnan(sum) ? INFINITY : sum;
    }
    return bound;
}

void RefinedSolve(const ScaledBasis& K, const VerifiedInverse& inverse, System system, const ExactRhs& w,
                  RefinedSolution& solution)
{
    Refinement refinement{K, inverse, system, K.m, {}, {}, {}, {}, {}};
    if (!TakeFirstTerm(refinement, w, solution)) {
        for (int i = 0; i < K.m; ++i) {
            solution.radius[i] = INFINITY;
        }
        return;
    }
    Correct(refinement, solution);
    Bound(refinement, solution);
}

} // namespace pivora
