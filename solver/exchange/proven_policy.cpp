#include "solver/exchange/proven_policy.h"

#include <cmath>
#include <iterator>
#include <utility>

#include "solver/exchange/lowest_label_rule.h"
#include "solver/set_up.h"
#include "solver/floating_point.h"
#include "solver/proof/outcome_proof.h"

namespace pivora {
namespace {

// The proven sign; 0 where the proof left it open, so that no choice rests
// on it.
signed char SignToChooseBy(const ProvenValue& v)
{
    switch (v.sign) {
    case ProvenSign::Negative:
        return -1;
    case ProvenSign::Positive:
        return 1;
    case ProvenSign::Zero:
    case ProvenSign::Unknown:
        break;
    }
    return 0;
}

} // namespace

ProvenPolicy::ProvenPolicy(const Problem& P, Tableau& t, const Certificate& certificate,
                           std::unique_ptr<BasisProof> proof, StopFlag stop)
    : PivotingPolicy(t), P_(P), certificate_(certificate), proof_(std::move(proof)),
      next_(std::make_unique<BasisProof>()), proofsLeft_(MaxProvenProofs(P.m(), P.n())), stop_(stop)
{
    Remember();
    LoadBasis();
}

// The largest entry takes fewer steps than the lowest label (on wide-range
// problems whose phase 1 ends infeasible, 3 instead of 7 of 60 at 20 x 20
// went on to the exact method) but may come back to a basis; the
// lowest-label rule then goes on from there and, on proven signs, never
// comes back to one. A sign the proof leaves open, counted as 0, can still
// make it alternate between two bases (measured on a 25 x 25 problem whose
// coefficients span 1e-160..1e160): that ends the steps.
Progress ProvenPolicy::Visit()
{
    if (SeenBefore()) {
        if (raisingOrder_ == Order::LowestLabel) {
            return Progress::CannotGoOn;
        }
        raisingOrder_ = Order::LowestLabel;
        visitedCount_ = 0;
    }
    Remember();
    return Progress::GoOn;
}

bool ProvenPolicy::SeenBefore() const
{
    const BasisSet basis = CurrentBasis();
    for (int k = 0; k < visitedCount_; ++k) {
        if (visited_[k] == basis) {
            return true;
        }
    }
    return false;
}

void ProvenPolicy::Remember()
{
    if (visitedCount_ < static_cast<int>(std::size(visited_))) {
        visited_[visitedCount_++] = CurrentBasis();
    }
}

ProvenPolicy::BasisSet ProvenPolicy::CurrentBasis() const
{
    BasisSet basis;
    for (int i = 0; i < t.m; ++i) {
        const int label = static_cast<int>(t.RowLabel(i));
        // x_j, the slack of row k, or the slack of this row's own equality.
        basis.set(label > 0 ? label - 1 : label < 0 ? MaxVariables - label - 1 : MaxVariables + MaxConstraints + i);
    }
    return basis;
}

void ProvenPolicy::Keep(int i, int j, const ProvenValue& v) const
{
    t.T[i][j] = v.value;
    sign_[i][j] = SignToChooseBy(v);
}

void ProvenPolicy::LoadBasis()
{
    for (int i = 0; i < t.m; ++i) {
        rowLoaded_[i] = false;
    }
    for (int j = 0; j < t.n; ++j) {
        columnLoaded_[j] = false;
    }
    objectiveLoaded_ = false;
    for (int i = 0; i < t.m; ++i) {
        Keep(i, t.n, proof_->Constant(i));
    }
}

void ProvenPolicy::LoadObjectiveRow() const
{
    if (objectiveLoaded_) {
        return;
    }
    objectiveLoaded_ = true;
    for (int j = 0; j < t.n; ++j) {
        Keep(t.m, j, proof_->ObjectiveEntry(j));
    }
    Keep(t.m, t.n, proof_->ObjectiveValue());
}

void ProvenPolicy::LoadRow(int i) const
{
    if (rowLoaded_[i]) {
        return;
    }
    rowLoaded_[i] = true;
    ProvenValue row[MaxVariables];
    proof_->Row(i, row);
    for (int j = 0; j < t.n; ++j) {
        Keep(i, j, row[j]);
    }
}

void ProvenPolicy::LoadColumn(int j) const
{
    if (columnLoaded_[j]) {
        return;
    }
    columnLoaded_[j] = true;
    ProvenValue column[MaxConstraints];
    proof_->Column(j, column);
    for (int i = 0; i < t.m; ++i) {
        Keep(i, j, column[i]);
    }
}

// Every choice loads the row or column it reads first; an entry of neither
// the constants nor the objective row is loaded with its column otherwise,
// the objective row when it is first read.
int ProvenPolicy::Sign(int i, int j) const
{
    if (i == t.m) {
        LoadObjectiveRow();
    } else if (j < t.n && !rowLoaded_[i]) {
        LoadColumn(j);
    }
    return sign_[i][j];
}

// The best values' quotients; one beyond the Extended range counts as
// infinite and leaves no status flag behind.
int ProvenPolicy::CompareRatios(int a, int b, int s) const
{
    const FlagsScope quiet;
    const Extended ratioA = std::fabs(t.T[a][t.n] / t.T[a][s]);
    const Extended ratioB = std::fabs(t.T[b][t.n] / t.T[b][s]);
    return ratioA < ratioB ? -1 : ratioA > ratioB ? 1 : 0;
}

ProvenPolicy::Proving ProvenPolicy::ProveExchange(int r, int s)
{
    if (proofsLeft_ == 0 || stop_.Raised()) {
        return Proving::NoProofsLeft;
    }
    --proofsLeft_;
    // An equality's slack leaving row r will sit in column s.
    int equalityOfColumn[MaxVariables];
    for (int j = 0; j < t.n; ++j) {
        equalityOfColumn[j] = certificate_.equalityOfColumn[j];
    }
    if (t.RowLabel(r) == 0) {
        equalityOfColumn[s] = r + 1;
    }
    std::swap(t.RowLabel(r), t.ColumnLabel(s));
    const BasisLabels basis = t.Labels();
    std::swap(t.RowLabel(r), t.ColumnLabel(s));
    return next_->Prove(P_, basis, equalityOfColumn) ? Proving::Proven : Proving::NotProven;
}

int ProvenPolicy::RowMadeInfeasible(int r, int s) const
{
    const FlagsScope quiet;
    int worst = -1;
    Extended furthest = 0;
    for (int i = 0; i < t.m; ++i) {
        const ProvenSign was = proof_->Constant(i).sign;
        const bool keptFeasible = was == ProvenSign::Zero || was == ProvenSign::Positive;
        if (i == r || !keptFeasible || sign_[i][s] >= 0 || next_->Constant(i).sign != ProvenSign::Negative) {
            continue;
        }
        const Extended below = next_->Constant(i).value / std::fabs(t.T[i][s]);
        if (worst < 0 || below < furthest) {
            worst = i;
            furthest = below;
        }
    }
    return worst;
}

// The ratio test compares quotients of rounded values: two rows whose true
// ratios agree to more than 64 bits may be taken in the wrong order, and the
// row left behind goes below 0. The proof of the next basis shows it; that
// row's ratio is truly smaller, so the retries end.
ProvenPolicy::ProvenStep ProvenPolicy::ProveStep(int r, int s)
{
    LoadColumn(s);
    for (;;) {
        const Proving proving = ProveExchange(r, s);
        if (proving != Proving::Proven) {
            return {proving, r};
        }
        const int instead = keepFeasible_ ? RowMadeInfeasible(r, s) : -1;
        if (instead < 0) {
            return {Proving::Proven, r};
        }
        r = instead;
    }
}

template <class RowFor>
Choice ProvenPolicy::FirstProvable(const int* candidates, int count, RowFor rowFor)
{
    for (int k = 0; k < count; ++k) {
        const int s = candidates[k];
        LoadColumn(s);
        const int r = rowFor(s);
        if (r < 0) {
            return Choice::DeadEndAtColumn(s);
        }
        const ProvenStep step = ProveStep(r, s);
        if (step.proving == Proving::NoProofsLeft) {
            return Choice::CannotGoOn();
        }
        if (step.proving == Proving::Proven) {
            return Choice::ExchangeAt(step.row, s);
        }
    }
    return count > 0 ? Choice::CannotGoOn() : Choice::NoneLeft();
}

namespace {

// Adds column j to the `count` candidates kept in order by `before`.
template <class Before>
void Insert(int j, int* columns, int& count, Before before)
{
    int k = count++;
    for (; k > 0 && before(j, columns[k - 1]); --k) {
        columns[k] = columns[k - 1];
    }
    columns[k] = j;
}

// The eligible columns whose entry in `row` is positive, in `order`.
int PositiveColumns(const SignedTableau& view, int row, ProvenPolicy::Order order, int* columns)
{
    const Tableau& t = view.tableau();
    const auto before = [&t, row, order](int a, int b) {
        return order == ProvenPolicy::Order::LowestLabel ? t.ColumnLabel(a) < t.ColumnLabel(b)
                                                         : std::fabs(t.T[row][a]) > std::fabs(t.T[row][b]);
    };
    int count = 0;
    for (int j = 0; j < t.n; ++j) {
        if (t.IsEligible(j) && view.Sign(row, j) == 1) {
            Insert(j, columns, count, before);
        }
    }
    return count;
}

} // namespace

// The eligible columns with a non-zero entry in row r, largest first.
Choice ProvenPolicy::EqualityExchange(int r)
{
    LoadRow(r);
    int columns[MaxVariables];
    int count = 0;
    for (int j = 0; j < t.n; ++j) {
        if (t.IsEligible(j) && Sign(r, j) != 0) {
            Insert(j, columns, count, [&](int a, int b) { return std::fabs(t.T[r][a]) > std::fabs(t.T[r][b]); });
        }
    }
    const Choice step = FirstProvable(columns, count, [r](int) { return r; });
    return step.kind == Choice::Kind::None ? Choice::DeadEndAtRow(r) : step;
}

Choice ProvenPolicy::RaisingExchange(int r)
{
    LoadRow(r);
    int columns[MaxVariables];
    const int count = PositiveColumns(*this, r, raisingOrder_, columns);
    const Choice step = FirstProvable(columns, count, [&](int s) { return FeasibilityKeepingRow(*this, r, s); });
    return step.kind == Choice::Kind::None ? Choice::DeadEndAtRow(r) : step;
}

Choice ProvenPolicy::ImprovingExchange()
{
    int columns[MaxVariables];
    const int count = PositiveColumns(*this, t.m, Order::LowestLabel, columns);
    return FirstProvable(columns, count, [&](int s) { return LowestLabelRatioRow(*this, s); });
}

Progress ProvenPolicy::Exchange(const Choice& step)
{
    std::swap(t.RowLabel(step.row), t.ColumnLabel(step.column));
    std::swap(proof_, next_);
    if (Visit() == Progress::CannotGoOn) {
        return Progress::CannotGoOn;
    }
    LoadBasis();
    return Progress::GoOn;
}

void ProvenStart::Remember(const Tableau& t, const Certificate& certificate)
{
    known = true;
    basis = t.Labels();
    for (int j = 0; j < t.n; ++j) {
        equalityOfColumn[j] = certificate.equalityOfColumn[j];
    }
}

PhasesEnd RunProvenMethod(const Problem& P, const ProvenStart& start, Tableau& t, Recording& run)
{
    Certificate& certificate = run.outcome.certificate;
    SetUp(t, P);
    certificate.ClearEqualityColumns(P.n());
    if (start.known) {
        t.Relabel(P.m(), P.n(), start.basis);
        for (int j = 0; j < P.n(); ++j) {
            certificate.equalityOfColumn[j] = start.equalityOfColumn[j];
        }
    }
    auto proof = std::make_unique<BasisProof>();
    if (!proof->Prove(P, t.Labels(), certificate.equalityOfColumn)) {
        return PhasesEnd::CannotGoOn;
    }
    ProvenPolicy policy(P, t, certificate, std::move(proof), run.stop);
    return RunPhases(policy, run);
}

} // namespace pivora
