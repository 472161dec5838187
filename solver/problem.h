// A linear program as RunSimplex receives it, and what the solver reads from
// it: coefficients, right-hand sides and objective by P[i][j] as in the
// records, whether it maximises, and the relation of each constraint. A view
// of the caller's P, as cheap to pass as a pointer; P must outlive it.
#pragma once

#include "solver/records.h"

namespace pivora {

// What a constraint row says of a.x and b. A relation code (or the sense
// flag) is read by its sign alone: > 0 is ">=" (maximise); an exact 0 is
// "="; anything else, whatever its size, "<=" (minimise).
enum class Relation { AtMost, AtLeast, Equal };

class Problem {
public:
    Problem(const TProblem& P, int m, int n) : P_(&P), m_(m), n_(n) {}
    // A view of a temporary would dangle.
    Problem(const TProblem&& P, int m, int n) = delete;

    int m() const { return m_; }
    int n() const { return n_; }

    // Row i of P: constraint i (0..m-1) or the objective (m).
    const std::array<Extended, 52>& operator[](int i) const { return (*P_)[i]; }
    const TProblem& Matrix() const { return *P_; }

    // +1 to maximise, -1 to minimise.
    int Sigma() const { return (*P_)[m_][n_ + 1] > 0 ? 1 : -1; }

    Relation RelationOf(int i) const
    {
        const Extended code = (*P_)[i][n_ + 1];
        return code > 0 ? Relation::AtLeast : code == 0 ? Relation::Equal : Relation::AtMost;
    }
    bool IsEquality(int i) const { return RelationOf(i) == Relation::Equal; }
    // The slack of constraint i is Side(i) * (b_i - a_i.x): -1 for ">=", +1
    // for "<=" and "=", so that it is never negative at a feasible point.
    int Side(int i) const { return RelationOf(i) == Relation::AtLeast ? -1 : 1; }

private:
    const TProblem* P_;
    int m_;
    int n_;
};

} // namespace pivora
