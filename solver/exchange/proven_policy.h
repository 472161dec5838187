// The proven method: the phases on the proof of each basis rather than on a
// tableau carried from exchange to exchange. Every exchange only names the
// next basis; its constants, objective row and whatever row or column a
// choice needs come from the proof of that basis against P (proof/basis_proof.h),
// so no rounding error is carried along, however widely the coefficients
// spread. Each step costs a proof, far more than an exchange step: this
// repairs what the stable method ends on when its outcome cannot be proven.
// Choices rest on the proven signs (a sign the proof leaves open counts as
// 0: no choice rests on it). Phase 1 raises the lowest infeasible row by
// its largest entry first, phase 2 follows the lowest-label rule; once a
// basis comes back, phase 1 follows it too. A choice whose next basis cannot
// be proven gives way to the next candidate: on coefficients spread over
// hundreds of orders of magnitude some bases are too ill-conditioned for the
// proof while the bases around them are not. That may cost the rule its
// guarantee to end, so the proofs are bounded; the outcome is proven again
// at the end, as every proposal is.
#pragma once

#include <bitset>
#include <memory>

#include "solver/exchange/phases.h"
#include "solver/exchange/pivoting_policy.h"
#include "solver/outcome.h"
#include "solver/problem.h"
#include "solver/proof/basis_proof.h"

namespace pivora {

// Proofs the proven method may make: one for each exchange, one for each
// candidate that led to a basis that could not be proven, and one for each
// row a ratio test chose wrongly.
constexpr int MaxProvenProofs(int m, int n)
{
    return 6 * (m + n);
}

class ProvenPolicy final : public PivotingPolicy {
public:
    // The order in which candidate columns are tried: phase 2 always by the
    // lowest label, phase 1 by the largest entry until a basis comes back.
    enum class Order { LargestEntry, LowestLabel };

    // Starts from the basis of t, proven by `proof` (which the policy takes
    // over); at most MaxProvenProofs proofs of further bases. The phases cannot
    // go on when no candidate of a choice leads to a basis that can be
    // proven, past the bound on proofs, or back at a basis seen before; the
    // caller then turns to the exact method.
    ProvenPolicy(const Problem& P, Tableau& t, const Certificate& certificate, std::unique_ptr<BasisProof> proof,
                 StopFlag stop);

    int Sign(int i, int j) const override;
    int CompareRatios(int a, int b, int s) const override;

    // Phase 1 and phase 2 keep every feasible row feasible; the equality
    // phase before them does not.
    void StartPhase(RunPhase) override { keepFeasible_ = true; }
    Choice EqualityExchange(int r) override;
    Choice RaisingExchange(int r) override;
    Choice ImprovingExchange() override;
    // Every exchange the policy chooses has had its next basis proven by then:
    // the step adopts that proof. It must be the step chosen last.
    Progress Exchange(const Choice& step) override;
    // The proof at the end decides whether the row or column proves it.
    DeadEnd NoColumnRaises(int) override { return DeadEnd::Proof; }
    DeadEnd NoRowLimits(int) override { return DeadEnd::Proof; }
    // The tableau shows the objective row of the basis the phases ended on.
    void PhasesEnded() override { LoadObjectiveRow(); }

private:
    // The constants of the current basis into t, and their signs; the
    // objective row, rows and columns are loaded when a choice needs them.
    void LoadBasis();
    void LoadObjectiveRow() const;
    // Whether the basis an exchange gives could be proven, into next_; or
    // no further proof may be made (past the bound, or asked to stop).
    enum class Proving { Proven, NotProven, NoProofsLeft };
    Proving ProveExchange(int r, int s);
    // The exchange at column s, from row r or, where the basis it gives shows
    // that the ratio test chose wrongly, from the row that basis shows
    // instead, with next_ the proof of its basis; or why there is none.
    struct ProvenStep {
        Proving proving;
        int row;
    };
    ProvenStep ProveStep(int r, int s);
    // A row proven feasible, with an entry proven negative in column s, that
    // is proven infeasible in next_, the basis of exchange (r, s): its true
    // ratio is below that of r. Of several, the one that went furthest below
    // 0 for its entry; -1 when there is none.
    int RowMadeInfeasible(int r, int s) const;
    // The exchange at the first of `count` candidate columns that, at the
    // row `rowFor` gives it, leads to a basis that can be proven; a dead end
    // at a column that no row limits; none when there is no candidate.
    template <class RowFor>
    Choice FirstProvable(const int* candidates, int count, RowFor rowFor);
    void LoadRow(int i) const;
    void LoadColumn(int j) const;
    void Keep(int i, int j, const ProvenValue& v) const;
    // Remembers the basis of t. One seen before turns phase 1 to the
    // lowest-label rule, and ends the steps once it follows that rule.
    Progress Visit();
    bool SeenBefore() const;
    void Remember();

    Problem P_;
    const Certificate& certificate_;
    std::unique_ptr<BasisProof> proof_;
    std::unique_ptr<BasisProof> next_;
    int proofsLeft_;
    StopFlag stop_;
    bool keepFeasible_ = false;
    // Signs of the entries loaded for the current basis: the constants and
    // the objective row always, other entries where their row or column is.
    mutable signed char sign_[TableauSize][TableauSize];
    mutable bool rowLoaded_[MaxConstraints];
    mutable bool columnLoaded_[MaxVariables];
    mutable bool objectiveLoaded_ = false;
    // The bases seen so far, each as the set of its basic variables.
    using BasisSet = std::bitset<MaxVariables + 2 * MaxConstraints>;
    BasisSet CurrentBasis() const;
    Order raisingOrder_ = Order::LargestEntry;
    BasisSet visited_[MaxProvenProofs(MaxConstraints, MaxVariables) + 1];
    int visitedCount_ = 0;
};

// A basis whose matrix was proven, with the equality each column labelled 0
// holds: where the proven method may start.
struct ProvenStart {
    bool known = false;
    BasisLabels basis;
    int equalityOfColumn[MaxVariables];

    void Remember(const Tableau& t, const Certificate& certificate);
};

// The proven method on P from `start`, or, when no basis is known, from the
// basis of the set-up, which always can be proven; into t and the record.
// It cannot go on, either, when its starting basis cannot be proven.
PhasesEnd RunProvenMethod(const Problem& P, const ProvenStart& start, Tableau& t, Recording& run);

} // namespace pivora
