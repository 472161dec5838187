// Proof of what one basis of a linear program gives, from the problem
// itself: the last resort of the solver proposes a basis in floating point,
// and this says which of its tableau entries are proven, to which sign and
// whether to the correctly rounded Extended, and checks certificates of
// infeasibility and unboundedness exactly against the problem.
//
// The basis is named by tableau labels (BasisLabels). With K the m x m
// matrix of the basic columns of M = [A | D] (RunSimplex's equations
// a_i.x + d_i y_i = b_i, d_i = -1 for ">=" rows and +1 otherwise), M_j the
// column of the non-basic variable of tableau column j, and cbar the
// objective in maximising form (sigma * c for x, 0 for slacks), the tableau
// of the basis in exact arithmetic is
//   T[i][j] = -(K^-1 M_j)_i,          T[i][n] = (K^-1 b)_i,
//   T[m][j] = cbar_j - cbar_B K^-1 M_j, T[m][n] = cbar_B K^-1 b + sigma c0.
//
// How it is proven: K is scaled by powers of two, R ~ K^-1 is computed in
// floating point and ||I - R K|| is bounded rigorously with directed
// rounding; values are refined against exact residuals and carry a
// rigorous error bound (refined_solve.h). What the bounds leave open (an
// interval around 0, a value too close to a rounding boundary) or a K whose
// bound fails is decided in exact integer arithmetic (exact_inverse.h)
// within a budget; beyond it, it stays unproven.
//
// Every call leaves the caller's floating-point status flags, rounding mode
// and trap masks as it found them; an overflow inside makes a quantity
// unproven, never an error.
#pragma once

#include <memory>

#include "solver/outcome.h"
#include "solver/problem.h"
#include "solver/records.h"

namespace pivora {

enum class ProvenSign { Negative, Zero, Positive, Unknown };

struct ProvenValue {
    Extended value;        // correctly rounded exact value when correctlyRounded, else best approximation
    ProvenSign sign;       // proven sign of the exact value, or Unknown
    bool correctlyRounded; // value == the Extended nearest to the exact value (ties to even)
};

class BasisProof {
public:
    BasisProof();
    ~BasisProof();
    BasisProof(const BasisProof&) = delete;
    BasisProof& operator=(const BasisProof&) = delete;

    // False when K cannot be proven non-singular (nothing else may then be
    // asked). equalityOfColumn[j] names the constraint (1..m) whose slack a
    // column labelled 0 holds. P must outlive the proof.
    bool Prove(const Problem& P, const BasisLabels& basis, const int* equalityOfColumn);

    ProvenValue Constant(int i) const;              // T[i][n]
    ProvenValue ObjectiveEntry(int j) const;        // T[m][j]
    ProvenValue ObjectiveValue() const;             // T[m][n]
    void Column(int j, ProvenValue* entries) const; // T[i][j], i = 0..m-1
    void Row(int i, ProvenValue* entries) const;    // T[i][k], k = 0..n-1
    // T[i][j], i = 0..m-1, from the approximate inverse alone: unproven.
    void ApproximateColumn(int j, Extended* entries) const;

    // Each builds one combination from the basis and checks it exactly
    // against P, whatever the basis. Row i: multipliers u (row i of K^-1)
    // with u_k >= 0 for "<=", <= 0 for ">=", free for "=", u^T A >= 0 and
    // u^T b < 0 (or all mirrored): no x >= 0 meets the constraints.
    bool ProvesInfeasible(int i) const;
    // Column j: the basic solution is proven feasible, and the direction dx
    // in which the variable of column j grows has dx >= 0, a_i.dx <= 0 for
    // "<=", >= 0 for ">=", = 0 for "=", and sigma c.dx > 0.
    bool ProvesUnbounded(int j) const;

    // The exact elimination ran (for this basis, so far).
    bool UsedExactArithmetic() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace pivora
