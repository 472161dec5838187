#include "solver/rational/rational_simplex.h"

namespace pivora {
namespace {

// A dense tableau over the system's columns and one artificial column per
// row; each row is turned so that its right-hand side is not negative.
class ExactSimplex {
public:
    explicit ExactSimplex(const BasisSystem& s) : s_(s), m_(s.m), columns_(s.n + s.m), flip_(s.m, 1)
    {
        T_.assign(m_, Vector(columns_ + m_ + 1, 0));
        for (int i = 0; i < m_; ++i) {
            flip_[i] = s.rhs[i] < 0 ? -1 : 1;
            for (int q = 0; q < columns_; ++q)
                T_[i][q] = flip_[i] * s.A[i][q];
            T_[i][columns_ + i] = 1;
            T_[i][rhs()] = flip_[i] * s.rhs[i];
            basic_.push_back(columns_ + i);
        }
    }

    ExactEnd solve()
    {
        // Phase 1: maximise minus the sum of the artificial columns.
        Vector cost(columns_ + m_, 0);
        for (int i = 0; i < m_; ++i)
            cost[columns_ + i] = -1;
        setCosts(cost);
        run();
        ExactEnd end;
        if (R_[rhs()] < 0) {
            end.verdict = ExactStatus::Infeasible;
            // The duals of phase 1 (R on an artificial column is its dual
            // plus one), turned back to the rows as written.
            for (int i = 0; i < m_; ++i)
                end.farkas.push_back(flip_[i] * (R_[columns_ + i] - 1));
            return end;
        }
        driveOutArtificials();
        Vector price(columns_ + m_, 0);
        for (int q = 0; q < columns_; ++q)
            price[q] = s_.price[q];
        setCosts(price);
        end.entering = run();
        end.verdict = end.entering >= 0 ? ExactStatus::Unbounded : ExactStatus::Optimal;
        // An artificial column left in the basis (its row depends on the
        // others) stands for the row's own slack, at 0.
        for (int i = 0; i < m_; ++i)
            end.basic.push_back(basic_[i] >= columns_ ? s_.n + (basic_[i] - columns_) : basic_[i]);
        return end;
    }

private:
    int rhs() const { return columns_ + m_; }

    bool mayEnter(int q) const { return q < columns_ && s_.isVariable(q); }

    // R_q = c_B . T_q - c_q for every column and the right-hand side.
    void setCosts(const Vector& cost)
    {
        R_.assign(rhs() + 1, 0);
        for (int q = 0; q <= rhs(); ++q) {
            mpq_class r = q < rhs() ? mpq_class(-cost[q]) : mpq_class(0);
            for (int i = 0; i < m_; ++i) {
                if (cost[basic_[i]] != 0 && T_[i][q] != 0)
                    r += cost[basic_[i]] * T_[i][q];
            }
            R_[q] = r;
        }
    }

    // Bland's rule: the lowest column that improves enters, the lowest
    // basic column among the tied ratios leaves. Returns a column that no
    // row limits, or -1 at the optimum.
    int run()
    {
        for (;;) {
            int q = 0;
            while (q < columns_ && !(mayEnter(q) && R_[q] < 0))
                ++q;
            if (q == columns_)
                return -1;
            int r = -1;
            mpq_class best;
            for (int i = 0; i < m_; ++i) {
                if (T_[i][q] <= 0)
                    continue;
                const mpq_class ratio = T_[i][rhs()] / T_[i][q];
                if (r < 0 || ratio < best || (ratio == best && basic_[i] < basic_[r])) {
                    r = i;
                    best = ratio;
                }
            }
            if (r < 0)
                return q;
            pivot(r, q);
        }
    }

    void pivot(int r, int q)
    {
        const mpq_class p = T_[r][q];
        for (mpq_class& v : T_[r])
            v /= p;
        auto eliminate = [&](Vector& row) {
            const mpq_class factor = row[q];
            if (factor == 0)
                return;
            for (int k = 0; k <= rhs(); ++k) {
                if (T_[r][k] != 0)
                    row[k] -= factor * T_[r][k];
            }
        };
        for (int i = 0; i < m_; ++i) {
            if (i != r)
                eliminate(T_[i]);
        }
        eliminate(R_);
        basic_[r] = q;
    }

    // After phase 1 every artificial column in the basis is 0; it leaves
    // for any variable with a non-zero entry in its row.
    void driveOutArtificials()
    {
        for (int i = 0; i < m_; ++i) {
            if (basic_[i] < columns_)
                continue;
            for (int q = 0; q < columns_; ++q) {
                if (mayEnter(q) && T_[i][q] != 0) {
                    pivot(i, q);
                    break;
                }
            }
        }
    }

    const BasisSystem& s_;
    int m_;
    int columns_;
    std::vector<int> flip_;
    Matrix T_;
    Vector R_; // the objective row
    std::vector<int> basic_;
};

} // namespace

ExactEnd SolveRationally(const BasisSystem& s)
{
    return ExactSimplex(s).solve();
}

} // namespace pivora
