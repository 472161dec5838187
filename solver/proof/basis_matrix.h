// A linear program as the equations M z = b over z = (x1..xn, y1..ym), and
// the matrix K of one basis of it, scaled by powers of two for the floating
// point part of the proof.
#pragma once

#include "solver/outcome.h"
#include "solver/problem.h"
#include "solver/proof/verified_inverse.h"

namespace pivora {

// Variables are numbered 0..n-1 for x1..xn and n..n+m-1 for y1..ym. Row i of
// M is constraint i+1: a_i.x + d_i y_i = b_i with d_i = -1 for ">=" and +1
// otherwise, so y_i is the slack the tableau keeps (b - a.x, or a.x - b).
// The objective in maximising form prices xj at sigma*cj and slacks at 0.
class ProblemEquations {
public:
    explicit ProblemEquations(const Problem& P);

    int m() const { return P_.m(); }
    int n() const { return P_.n(); }
    Extended Entry(int i, int variable) const; // M[i][variable]
    Extended Rhs(int i) const { return P_[i][n()]; }
    Extended Price(int variable) const;
    Extended PriceConstant() const { return sigma_ * P_[m()][n()]; }
    int Side(int i) const { return P_.Side(i); }
    bool IsEquality(int i) const { return P_.IsEquality(i); }
    bool IsEqualitySlack(int variable) const { return variable >= n() && IsEquality(variable - n()); }
    // The variable a tableau label names; a 0 names the slack of `equality`
    // (1..m).
    int VariableOf(int label, int equality) const;

private:
    Problem P_;
    Extended sigma_;
};

// K[i][j] = M[i][basic[j]]: the columns of the basic variables in the order
// of the tableau rows. scaled = 2^rowShift K 2^columnShift, scaled on the
// matching of largest product (matching_scaling.h): its entries in [1, 2),
// every other entry below 2.
struct ScaledBasis {
    int m = 0;
    int basic[MaxConstraints];
    int nonbasic[MaxVariables];
    ProofMatrix K;
    long rowShift[MaxConstraints];
    long columnShift[MaxConstraints];
    ProofMatrix scaled;
    // The matching: column j of K pairs with row rowOfColumn[j], row i with
    // column columnOfRow[i]; no entry of it is 0.
    int rowOfColumn[MaxConstraints];
    int columnOfRow[MaxConstraints];
    // No entry of `scaled` lost a bit below the range of Extended.
    bool scaledExactly = true;

    // False when every permutation meets a zero of K (K is then singular).
    bool Build(const ProblemEquations& M, const BasisLabels& basis, const int* equalityOfColumn);
    // Entry (i, j) of the scaled matrix of the system, K or its transpose, is
    // Entry(..) * 2^Shift(..), exactly.
    Extended Entry(int i, int j, System system) const { return system == System::Transposed ? K[j][i] : K[i][j]; }
    long Shift(int i, int j, System system) const
    {
        return system == System::Transposed ? rowShift[j] + columnShift[i] : rowShift[i] + columnShift[j];
    }
    // The column that row i of the system's matrix pairs with in the matching.
    int MatchedColumn(int i, System system) const
    {
        return system == System::Transposed ? rowOfColumn[i] : columnOfRow[i];
    }
};

} // namespace pivora
