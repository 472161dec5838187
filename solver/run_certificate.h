// What a run ended on, for checkers outside the solver: the basis of every
// recorded solution, and for the outcomes 0 and -1 the row or column that
// proved them. Tests and tools use it; the window never does.
#pragma once

#include "solver/exchange/tableau.h"
#include "solver/records.h"

namespace pivora {

// A basis by labels: +j for xj, -i for the slack of constraint i, 0 for the
// slack of an equality that has left the basis.
struct BasisLabels {
    int rowLabel[MaxConstraints];  // basic variable of tableau row i, i = 0..m-1
    int columnLabel[MaxVariables]; // non-basic variable of tableau column j, j = 0..n-1
};

struct RunCertificate {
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
    // the problem, its bases proved nothing, and the run was solved again by
    // the last resort: everything above is then the re-solve's.
    bool solvedAgain;
};

// No column holds an equality's slack yet: the certificate of a tableau just
// set up for n variables.
void ClearEqualityColumns(RunCertificate& certificate, int n);

// The labels of tableau t, as whole numbers.
void CopyBasis(const Tableau& t, BasisLabels& basis);

// RunSimplex, also filling the certificate.
void RunSimplexWithCertificate(const TProblem& P, const int& m, const int& n, TSolutions& S, int& NSol,
                               RunCertificate& certificate);

} // namespace pivora
