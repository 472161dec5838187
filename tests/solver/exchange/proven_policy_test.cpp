// The proven method on a problem where floating point alone chooses wrongly.
#include <memory>

#include <gtest/gtest.h>

#include "solver/exchange/phases.h"
#include "solver/exchange/proven_policy.h"
#include "solver/set_up.h"
#include "solver/proof/outcome_proof.h"
#include "tests/solver/solver_fixtures.h"

namespace pivora::testing {
namespace {

// Max x1 subject to a x1 <= b in two rows whose ratios b / a agree to more
// than 64 bits: both quotients round to the same Extended, and on that tie
// the lowest label names row 2, whose true ratio is the larger. The proof of
// the basis that gives shows row 1 below 0; the step goes to row 1 instead,
// and the phases end on the optimum rather than on an infeasible basis.
TEST(ProvenPolicy, TakesTheTrulySmallestRatioWhereRoundedRatiosTie)
{
    const Extended a1 = 2897927553747846723.0L;
    const Extended b1 = 4265758687810098733.0L;
    const Extended a2 = 2897927553747846301.0L;
    const Extended b2 = 4265758687810098112.0L;
    ASSERT_EQ(b1 / a1, b2 / a2); // b1 a2 < b2 a1 all the same
    const LinearProgram lp{{{{a1}, Le, b1}, {{a2}, Le, b2}}, {1}, Max};
    const TProblem matrix = lp.Matrix();
    const Problem P(matrix, 2, 1);
    Tableau t;
    auto record = std::make_unique<Outcome>();
    ExchangeRecord log;
    Recording run{*record, log, {}};
    ASSERT_EQ(RunProvenMethod(P, ProvenStart{}, t, run), PhasesEnd::Optimal);
    EXPECT_EQ(t.RowLabel(0), 1);
    BasisProof end;
    ASSERT_TRUE(end.Prove(P, t.Labels(), record->certificate.equalityOfColumn));
    EXPECT_EQ(VerdictOn({Claim::Kind::Optimal}, end, P, t), BasisVerdict::Proven);
}

} // namespace
} // namespace pivora::testing
