#include "solver/optimal_face/moving_columns.h"

namespace pivora {
namespace {

// The simplex method on the tableau for the sum of the columns in `sought`,
// by Bland's rule (the lowest column that improves enters, the lowest
// column among the tied rows leaves), so that it ends on a degenerate face.
// It stops at the first basis or direction that shows a sought column
// positive and marks every column positive there.
class SumOfColumns {
public:
    SumOfColumns(FaceTableau& t, const std::vector<bool>& candidates, std::vector<bool>& moving)
        : t_(t), candidates_(candidates), moving_(moving), sought_(t.columns(), false)
    {
    }

    // False when a sought column showed itself positive; true when their
    // sum has its maximum 0.
    bool ZeroAtMost(const std::vector<bool>& sought, std::chrono::steady_clock::time_point deadline, bool& late)
    {
        sought_ = sought;
        for (;;) {
            if (std::chrono::steady_clock::now() > deadline) {
                late = true;
                return true;
            }
            const int k = entering();
            if (k < 0)
                return true;
            const int row = leavingRow(k);
            if (row < 0) {
                markDirection(k);
                return false;
            }
            t_.pivot(row, k);
            if (markBasis())
                return false;
        }
    }

    // Marks the basic columns with a positive value; true when one of them
    // is sought.
    bool markBasis()
    {
        bool found = false;
        for (int i = 0; i < t_.rows(); ++i) {
            const int k = t_.basic(i);
            if (t_.entry(i, t_.columns()) > 0 && !moving_[k]) {
                moving_[k] = true;
                found = found || sought_[k];
            }
        }
        return found;
    }

private:
    // The objective row's entry: the sum's change per unit of column k,
    // the basic columns moving along.
    mpq_class rise(int k) const
    {
        mpq_class r = sought_[k] ? 1 : 0;
        for (int i = 0; i < t_.rows(); ++i) {
            if (sought_[t_.basic(i)] && t_.entry(i, k) != 0)
                r -= t_.entry(i, k);
        }
        return r;
    }

    int entering() const
    {
        for (int k = 0; k < t_.columns(); ++k) {
            if (candidates_[k] && !t_.isBasic(k) && rise(k) > 0)
                return k;
        }
        return -1;
    }

    int leavingRow(int k) const
    {
        int best = -1;
        mpq_class bestRatio;
        for (int i = 0; i < t_.rows(); ++i) {
            if (t_.entry(i, k) <= 0)
                continue;
            const mpq_class ratio = t_.entry(i, t_.columns()) / t_.entry(i, k);
            if (best < 0 || ratio < bestRatio || (ratio == bestRatio && t_.basic(i) < t_.basic(best))) {
                best = i;
                bestRatio = ratio;
            }
        }
        return best;
    }

    // Along an unbounded direction column k and every basic column that
    // grows with it are positive.
    void markDirection(int k)
    {
        moving_[k] = true;
        for (int i = 0; i < t_.rows(); ++i) {
            if (t_.entry(i, k) < 0)
                moving_[t_.basic(i)] = true;
        }
    }

    FaceTableau& t_;
    const std::vector<bool>& candidates_;
    std::vector<bool>& moving_;
    std::vector<bool> sought_;
};

} // namespace

std::optional<std::vector<bool>> MovingColumns(FaceTableau& t, const std::vector<bool>& candidates,
                                               std::chrono::steady_clock::time_point deadline)
{
    std::vector<bool> moving(t.columns(), false);
    SumOfColumns sum(t, candidates, moving);
    sum.markBasis();
    for (;;) {
        std::vector<bool> sought(t.columns(), false);
        bool any = false;
        for (int k = 0; k < t.columns(); ++k) {
            sought[k] = candidates[k] && !moving[k];
            any = any || sought[k];
        }
        bool late = false;
        if (!any || sum.ZeroAtMost(sought, deadline, late))
            return late ? std::nullopt : std::optional(moving);
    }
}

} // namespace pivora
