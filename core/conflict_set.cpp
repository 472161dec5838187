#include "core/conflict_set.h"

#include "core/integer_tableau.h"

#include <algorithm>
#include <optional>

namespace pivora {
namespace {

using Clock = std::chrono::steady_clock;

// a / b compared with c / d, for b and d above 0.
int CompareQuotients(const mpz_class& a, const mpz_class& b, const mpz_class& c, const mpz_class& d)
{
    return cmp(a * d, c * b);
}

// What an exact proof ends with: a feasible basis, or a row whose basic
// variable cannot reach its bound (negated: an equality's slack that cannot
// come down to 0), or the deadline.
struct Proof {
    enum Kind { Feasible, Infeasible, Stopped } kind = Stopped;
    int row = -1;
    bool negated = false;
};

// The members of a set, the rows of the problem first: row i is member i,
// the bound of variable j member m + j.
struct Members {
    std::vector<bool> in;

    bool Has(int k) const { return in[size_t(k)]; }
};

// A subsystem of the problem in its tableau: the rows and bounds left out
// make their slacks and variables free, and a free variable once basic
// leaves its row behind (nothing limits it), so that row goes.
class Subsystem {
public:
    Subsystem(const RationalProblem& d, Clock::time_point deadline)
        : d_(&d), t_(d), free_(size_t(d.n + d.m), false), deadline_(deadline)
    {
    }

    const IntegerTableau& tableau() const { return t_; }
    IntegerTableau& tableau() { return t_; }

    // Member k leaves the system.
    void Remove(int k)
    {
        const int m = d_->m;
        free_[size_t(k < m ? d_->n + k : k - m)] = true;
    }

    // Exchange steps until the basis is feasible or a row proves that none
    // is: the free variables enter, the equalities' slacks leave, then the
    // lowest infeasible row rises, the rows that are feasible kept so, by
    // Bland's rule (which ends).
    Proof Prove()
    {
        for (;;) {
            if (Clock::now() > deadline_)
                return {};
            if (TakeInFreeVariable() || TakeOutEqualitySlack())
                continue;
            if (const std::optional<Proof> contradiction = ContradictingEquality())
                return *contradiction;
            const int r = LowestInfeasibleRow();
            if (r < 0)
                return {Proof::Feasible};
            const int s = EnteringColumn(r);
            if (s < 0)
                return {Proof::Infeasible, r, false};
            t_.Pivot(LeavingRow(r, s), s);
        }
    }

private:
    int IndexOf(int variable) const { return variable > 0 ? variable - 1 : d_->n - variable - 1; }
    bool IsFree(int variable) const { return free_[size_t(IndexOf(variable))]; }
    // An equality's slack, still in the system, is 0.
    bool IsFixed(int variable) const
    {
        return variable < 0 && d_->relation[size_t(-variable - 1)] == 0 && !IsFree(variable);
    }
    bool MayEnter(int j) const
    {
        const int v = t_.ColumnVariable(j);
        return !IsFree(v) && !IsFixed(v);
    }
    const mpz_class& Constant(int i) const { return t_.Numerator(i, t_.n()); }

    bool TakeInFreeVariable()
    {
        for (int i = 0; i < t_.m(); ++i) {
            if (IsFree(t_.RowVariable(i))) {
                t_.DropRow(i);
                return true;
            }
        }
        for (int j = 0; j < t_.n(); ++j) {
            if (!IsFree(t_.ColumnVariable(j)))
                continue;
            int r = 0;
            while (r < t_.m() && t_.Sign(r, j) == 0)
                ++r;
            if (r < t_.m())
                t_.Pivot(r, j);
            else
                t_.DropColumn(j);
            return true;
        }
        return false;
    }

    bool TakeOutEqualitySlack()
    {
        for (int i = 0; i < t_.m(); ++i) {
            if (!IsFixed(t_.RowVariable(i)))
                continue;
            for (int j = 0; j < t_.n(); ++j) {
                if (MayEnter(j) && t_.Sign(i, j) != 0) {
                    t_.Pivot(i, j);
                    return true;
                }
            }
        }
        return false;
    }

    // An equality's slack that no column can move and that is not 0.
    std::optional<Proof> ContradictingEquality() const
    {
        for (int i = 0; i < t_.m(); ++i) {
            if (IsFixed(t_.RowVariable(i)) && sgn(Constant(i)) != 0)
                return Proof{Proof::Infeasible, i, sgn(Constant(i)) > 0};
        }
        return std::nullopt;
    }

    int LowestInfeasibleRow() const
    {
        for (int i = 0; i < t_.m(); ++i) {
            if (!IsFixed(t_.RowVariable(i)) && sgn(Constant(i)) < 0)
                return i;
        }
        return -1;
    }

    // Bland's rule: of the columns that raise row r, the lowest variable.
    int EnteringColumn(int r) const
    {
        int s = -1;
        for (int j = 0; j < t_.n(); ++j) {
            if (MayEnter(j) && t_.Sign(r, j) > 0 &&
                (s < 0 || IndexOf(t_.ColumnVariable(j)) < IndexOf(t_.ColumnVariable(s))))
                s = j;
        }
        return s;
    }

    // Row r leaves once it reaches 0, unless a feasible row would turn
    // negative first; of those that would, the one first there, the lowest
    // variable on ties.
    int LeavingRow(int r, int s) const
    {
        int leaving = -1;
        for (int i = 0; i < t_.m(); ++i) {
            if (IsFixed(t_.RowVariable(i)) || sgn(Constant(i)) < 0 || t_.Sign(i, s) >= 0)
                continue;
            const int order = leaving < 0
                ? -1
                : CompareQuotients(Constant(i), -t_.Numerator(i, s), Constant(leaving), -t_.Numerator(leaving, s));
            if (order < 0 || (order == 0 && IndexOf(t_.RowVariable(i)) < IndexOf(t_.RowVariable(leaving))))
                leaving = i;
        }
        if (leaving < 0)
            return r;
        const int rowFirst =
            CompareQuotients(-Constant(r), t_.Numerator(r, s), Constant(leaving), -t_.Numerator(leaving, s));
        return rowFirst <= 0 ? r : leaving;
    }

    const RationalProblem* d_;
    IntegerTableau t_;
    std::vector<bool> free_; // by variable: x1..xn, then the slacks
    Clock::time_point deadline_;
};

int SideOf(const RationalProblem& d, int i)
{
    return d.relation[size_t(i)] > 0 ? -1 : 1;
}

// The multipliers that row r of the tableau gives: its basic variable minus
// the row's entries times the non-basic ones is the row's constant, below 0,
// whatever the point; every slack or variable that takes part is a member.
ConflictSet ConflictOfRow(const RationalProblem& d, const IntegerTableau& t, const Proof& proof,
                          const std::vector<bool>& held)
{
    std::vector<mpz_class> weight(size_t(d.n + d.m), 0); // by variable: x1..xn, then the slacks
    const auto index = [&](int variable) { return size_t(variable > 0 ? variable - 1 : d.n - variable - 1); };
    const int sign = proof.negated ? -1 : 1;
    weight[index(t.RowVariable(proof.row))] = sign * t.Denominator() * t.RowScale(proof.row);
    for (int j = 0; j < t.n(); ++j)
        weight[index(t.ColumnVariable(j))] = -sign * t.Numerator(proof.row, j) * t.ColumnScale(j);
    mpz_class divisor = 0;
    for (const mpz_class& w : weight)
        mpz_gcd(divisor.get_mpz_t(), divisor.get_mpz_t(), w.get_mpz_t());
    ConflictSet set;
    set.status = ConflictStatus::Irreducible;
    for (int i = 0; i < d.m; ++i) {
        const mpz_class& w = weight[size_t(d.n + i)];
        if (w != 0) {
            set.members.push_back({ConflictKind::Row, i, mpq_class(SideOf(d, i) * w / divisor)});
            set.sum += set.members.back().multiplier * d.b[size_t(i)];
        }
    }
    for (int j = 0; j < d.n; ++j) {
        const mpz_class& w = weight[size_t(j)];
        if (w != 0 && !(j < int(held.size()) && held[size_t(j)]))
            set.members.push_back({ConflictKind::Bound, j, mpq_class(-w / divisor)});
    }
    return set;
}

Members MembersOf(const RationalProblem& d, const ConflictSet& set)
{
    Members members{std::vector<bool>(size_t(d.m + d.n), false)};
    for (const ConflictMember& member : set.members)
        members.in[size_t(member.kind == ConflictKind::Row ? member.index : d.m + member.index)] = true;
    return members;
}

} // namespace

std::vector<int> ConflictSet::Rows() const
{
    std::vector<int> rows;
    for (const ConflictMember& member : members) {
        if (member.kind == ConflictKind::Row)
            rows.push_back(member.index);
    }
    return rows;
}

// The deletion filter: each member in turn leaves; where the rest is still
// infeasible, the new multipliers' members are the set (never more than
// before), and where it is feasible, the member stays. A set only shrinks, so
// every member that stayed is still needed at the end.
ConflictSet SmallestConflict(const RationalProblem& d, const ConflictSearch& search)
{
    const Clock::time_point deadline = Clock::now() + search.deadline;
    const int members = d.m + d.n;
    const auto isHeld = [&](int k) {
        return k >= d.m && k - d.m < int(search.heldBounds.size()) && search.heldBounds[size_t(k - d.m)];
    };
    ConflictSet best;
    Members kept;
    int proofs = 0;
    // The proof's members become the set, and the system keeps no others;
    // proven again without them, it may need fewer still. False at the
    // deadline.
    const auto settle = [&](Subsystem& system, Proof proof) {
        for (;;) {
            best = ConflictOfRow(d, system.tableau(), proof, search.heldBounds);
            const Members before = kept;
            kept = MembersOf(d, best);
            if (kept.in == before.in)
                return true;
            for (int k = 0; k < members; ++k) {
                if (!kept.Has(k) && !isHeld(k))
                    system.Remove(k);
            }
            ++proofs;
            proof = system.Prove();
            if (proof.kind != Proof::Infeasible)
                return proof.kind != Proof::Stopped;
        }
    };

    Subsystem system(d, deadline);
    if (!search.startBasis.empty() && !system.tableau().MoveToBasis(search.startBasis, deadline))
        system = Subsystem(d, deadline);
    Proof proof = system.Prove();
    proofs = 1;
    if (proof.kind != Proof::Infeasible) {
        best.status = proof.kind == Proof::Feasible ? ConflictStatus::Feasible : ConflictStatus::NotFound;
        best.proofs = proofs;
        return best;
    }
    bool inTime = settle(system, proof);
    for (int k = 0; k < members && inTime; ++k) {
        if (!kept.Has(k))
            continue;
        Subsystem without = system;
        without.Remove(k);
        ++proofs;
        proof = without.Prove();
        inTime = proof.kind != Proof::Stopped;
        if (proof.kind == Proof::Infeasible) {
            inTime = settle(without, proof);
            system = std::move(without);
        }
    }
    best.proofs = proofs;
    best.status = inTime ? ConflictStatus::Irreducible : ConflictStatus::Unshrunk;
    return best;
}

bool ProvesConflict(const RationalProblem& d, const ConflictSet& set, const std::vector<bool>& held)
{
    Vector combined(size_t(d.n), 0);
    mpq_class sum = 0;
    for (const ConflictMember& member : set.members) {
        if (member.kind == ConflictKind::Bound) {
            if (member.multiplier > 0)
                return false;
            combined[size_t(member.index)] += member.multiplier;
            continue;
        }
        const int relation = d.relation[size_t(member.index)];
        if ((relation < 0 && member.multiplier < 0) || (relation > 0 && member.multiplier > 0))
            return false;
        for (int j = 0; j < d.n; ++j)
            combined[size_t(j)] += member.multiplier * d.a[size_t(member.index)][size_t(j)];
        sum += member.multiplier * d.b[size_t(member.index)];
    }
    // What is left of a held bound's variable may stay, with a positive
    // coefficient: x >= 0 takes it.
    for (int j = 0; j < d.n; ++j) {
        const bool isHeld = j < int(held.size()) && held[size_t(j)];
        if (combined[size_t(j)] < 0 || (combined[size_t(j)] > 0 && !isHeld))
            return false;
    }
    return sum < 0 && sum == set.sum;
}

} // namespace pivora
