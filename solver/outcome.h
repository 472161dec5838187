// What a Solve ends with: the verdict, the solutions in the form RunSimplex
// hands them on (NSol and the columns of S), and what they rest on: the basis
// of every solution, the row or column that proves "no solution" or
// "unbounded", and which equality's slack each column holds.
#pragma once

#include <atomic>

#include "solver/records.h"

namespace pivora {

// A basis by labels: +j for xj, -i for the slack of constraint i, 0 for the
// slack of an equality that has left the basis.
struct BasisLabels {
    int rowLabel[MaxConstraints];  // basic variable of tableau row i, i = 0..m-1
    int columnLabel[MaxVariables]; // non-basic variable of tableau column j, j = 0..n-1
};

// The quantity of S that the variable of a label is: xj is quantity j and yi
// quantity n+i; label 0 (an equality's slack) names quantity 0, which the
// objective value overwrites last.
inline int QuantityOf(int label, int n)
{
    return label >= 0 ? label : n - label;
}

// What an outcome rests on, for checkers outside the solver: tests and the
// command line's exact report read it; the window never does.
struct Certificate {
    // The basis when the run ended; for NSol = 0 and -1 the one that proved it.
    BasisLabels finalBasis;
    // NSol = 0: the tableau row whose basic variable cannot reach 0, or the
    // equality row that contradicts the others; otherwise -1.
    int provingRow;
    // NSol = -1: the tableau column that no row limits; otherwise -1.
    int provingColumn;
    // NSol >= 1: the basis of solution k in solutionBasis[k-1].
    BasisLabels solutionBasis[MaxSolutions];
    // Label 0 does not say which equality's slack a column holds: for every
    // column j labelled 0 in finalBasis, the constraint i (1..m) whose slack
    // it is; 0 for the other columns. Such a column never enters again, so
    // this holds for every recorded basis.
    int equalityOfColumn[MaxVariables];
    // The outcome of the largest-coefficient rule failed its check against
    // the problem, its bases proved nothing, and the last resort solved the
    // problem again: everything above is then the last resort's.
    bool solvedAgain;

    // No column holds an equality's slack yet: a tableau just set up for n
    // variables.
    void ClearEqualityColumns(int n)
    {
        for (int j = 0; j < n; ++j) {
            equalityOfColumn[j] = 0;
        }
    }
};

// Stopped: the Solve was asked to stop before it had an outcome.
enum class Verdict { NoSolution, Unbounded, Optimum, Stopped };

// A request to stop a Solve, made from another thread by setting the flag
// it watches; without a flag, a request that never comes. Once set, the flag
// must stay set until the Solve has returned. The Solve reads it between
// exchange steps and between the proofs and rounds of its longer steps.
class StopFlag {
public:
    StopFlag() = default;
    explicit StopFlag(const std::atomic<bool>& flag) : flag_(&flag) {}

    bool Raised() const { return flag_ != nullptr && flag_->load(std::memory_order_relaxed); }

private:
    const std::atomic<bool>* flag_ = nullptr;
};

// Written as the run goes: a run stopped by an arithmetic fault leaves what
// RunSimplex reports then (its NSol and the columns written so far).
struct Outcome {
    // 0 no feasible solution, -1 unbounded, 1..50 optimal solutions
    // recorded. While the phases run it is 0, and -1 from phase 2 on.
    int NSol = 0;
    // S[q][k-1] holds quantity q of solution k, for columns 0..columns-1 and
    // quantities 0..n+m; a dropped repeat of solution 1 is among the columns.
    // Nothing else of S is written.
    int columns = 0;
    TSolutions S;
    Certificate certificate;
    // The Solve was asked to stop before it had an outcome: nothing above
    // counts.
    bool stopped = false;

    Verdict verdict() const
    {
        if (stopped) {
            return Verdict::Stopped;
        }
        return NSol > 0 ? Verdict::Optimum : NSol == 0 ? Verdict::NoSolution : Verdict::Unbounded;
    }
};

} // namespace pivora
