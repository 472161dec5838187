// The dual problem of a linear program in the window's form (every x >= 0,
// each row "<=", ">=" or "="): one variable u per constraint, signed by its
// relation, and one constraint per variable x. Its optimal solution comes
// from the shadow prices of solution 1's basis, the surplus v of each of its
// constraints from the reduced costs; W = b.u (+ the objective's constant)
// equals the primal's optimum, and complementary slackness pairs each slack
// y with its u and each x with its v.
#pragma once

#include "core/dual_texts.h"
#include "core/edition_texts.h"
#include "core/integer_tableau.h"
#include "core/solve_records.h"
#include "solver/problem.h"
#include "solver/rational/rational_problem.h"

#include <string>
#include <vector>

namespace pivora {

enum class DualSign { AtLeastZero, AtMostZero, Free };

// A maximisation's "<=" row (a minimisation's ">=") has u >= 0, the other
// inequality u <= 0, an equality u free. Every dual constraint is ">=" for
// a maximisation and "<=" for a minimisation, and the dual's sense the
// other.
DualSign SignOfDual(int relation, bool maximize);

// u for each constraint, v for each variable, W.
template <class Number>
struct DualSolution {
    std::vector<Number> u;
    std::vector<Number> v;
    Number objective{};
};

// From the exact tableau of the optimal basis.
DualSolution<mpq_class> ExactDualSolution(const RationalProblem& d, const IntegerTableau& t);

// From the 80-bit tableau of an optimal basis, rebuilt by exchange steps.
DualSolution<Extended> DualSolutionOf(const Problem& P, const BasisLabels& basis);

// The dual written out, its numbers as text: a[i][j] of the primal's row i
// and column j, the dual's objective b (with the primal's constant, empty
// when 0), its right-hand sides c; with an optimum its solution and the
// primal's quantities for the pairs.
struct DualContent {
    std::vector<std::string> note;            // under the heading
    std::vector<std::string> variableNames;   // u of each constraint
    std::vector<std::string> constraintNames; // each primal variable
    std::vector<std::string> slackNames;      // each constraint's slack
    std::vector<std::string> surplusNames;    // v of each dual constraint
    std::vector<std::vector<std::string>> a;
    std::vector<std::string> b;
    std::vector<std::string> c;
    std::string constant;
    std::vector<DualSign> sign;
    bool primalMaximizes = true;
    int NSol = 0;
    std::vector<std::string> u;
    std::vector<std::string> v;
    std::string objective;
    std::string primalOptimum;
    std::vector<std::string> x;     // the primal's values at solution 1
    std::vector<std::string> slack; // its slacks
};

std::vector<std::string> DualLines(const EditionTexts& texts, const DualTexts& dualTexts, const DualContent& content);

// The names of the primal's variables and slacks, and of the dual's
// variables and surpluses.
struct DualNames {
    std::vector<std::string> variables;
    std::vector<std::string> slacks;
    std::vector<std::string> duals;
    std::vector<std::string> surpluses;
};

// The dual of P (`exact` is P as typed) and, with an optimum, its solution
// from the basis of the outcome's solution 1: in fractions of the numbers as
// typed, or in decimals of `digits` digits with the run's values (also where
// the fractions take longer than 2 seconds, with a note).
DualContent DualContentOf(Edition edition, const Problem& P, const RationalProblem& exact, const Outcome& outcome,
                          const DualNames& names, bool fractions, int digits);

// The window's: x1..xn, y1..ym, u1..um, v1..vn; records must hold their run.
DualContent WindowDual(Edition edition, const SolveRecords& records, bool fractions, int digits);

} // namespace pivora
