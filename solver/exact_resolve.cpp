#include "solver/exact_resolve.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include <gmpxx.h>

#include "solver/alternative_optima.h"
#include "solver/selection_rules.h"
#include "solver/set_up.h"

namespace pivora {
namespace {

constexpr int NoProof = -1;

// The numeric part of the tableau in exact arithmetic; the labels stay in
// the Extended tableau, which only swaps them.
struct ExactTableau {
    Tableau& t;
    std::array<std::array<mpq_class, TableauSize>, TableauSize> Q;

    int m() const { return t.m; }
    int n() const { return t.n; }
};

// The exact value of a finite Extended: its 64-bit significand times a
// power of two.
mpq_class ExactValue(Extended v)
{
    if (v == 0) {
        return 0;
    }
    int exponent = 0;
    const Extended fraction = std::frexp(std::fabs(v), &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    mpz_class integer;
    mpz_import(integer.get_mpz_t(), 1, 1, sizeof significand, 0, 0, &significand);
    mpq_class value(integer);
    const int shift = exponent - 64;
    if (shift >= 0) {
        mpq_mul_2exp(value.get_mpq_t(), value.get_mpq_t(), shift);
    } else {
        mpq_div_2exp(value.get_mpq_t(), value.get_mpq_t(), -shift);
    }
    return v < 0 ? mpq_class(-value) : value;
}

// The Extended nearest to q (ties to even), for q within Extended's range.
Extended Rounded(const mpq_class& q)
{
    if (q == 0) {
        return 0;
    }
    mpz_class numerator = abs(q.get_num());
    mpz_class denominator = q.get_den();
    // Scale so that the quotient has exactly 64 bits: 2^63 <= N / D < 2^64.
    long shift = 64 - static_cast<long>(mpz_sizeinbase(numerator.get_mpz_t(), 2)) +
                 static_cast<long>(mpz_sizeinbase(denominator.get_mpz_t(), 2));
    const auto quotientAt = [&](long k, mpz_class& remainder) {
        mpz_class scaledNumerator = numerator;
        mpz_class scaledDenominator = denominator;
        if (k >= 0) {
            mpz_mul_2exp(scaledNumerator.get_mpz_t(), scaledNumerator.get_mpz_t(), k);
        } else {
            mpz_mul_2exp(scaledDenominator.get_mpz_t(), scaledDenominator.get_mpz_t(), -k);
        }
        mpz_class quotient;
        mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), scaledNumerator.get_mpz_t(),
                    scaledDenominator.get_mpz_t());
        remainder *= 2;
        const int half = cmp(remainder, scaledDenominator);
        if (half > 0 || (half == 0 && mpz_odd_p(quotient.get_mpz_t()))) {
            ++quotient;
        }
        return quotient;
    };
    mpz_class remainder;
    mpz_class quotient = quotientAt(shift, remainder);
    while (mpz_sizeinbase(quotient.get_mpz_t(), 2) > 64) {
        quotient = quotientAt(--shift, remainder);
    }
    while (mpz_sizeinbase(quotient.get_mpz_t(), 2) < 64) {
        quotient = quotientAt(++shift, remainder);
    }
    std::uint64_t significand = 0;
    mpz_export(&significand, nullptr, 1, sizeof significand, 0, 0, quotient.get_mpz_t());
    const Extended magnitude = std::ldexp(static_cast<Extended>(significand), static_cast<int>(-shift));
    return q < 0 ? -magnitude : magnitude;
}

// The exchange step in the order of Pivot, exact, and so with no flush.
void ExactPivot(ExactTableau& e, int r, int s)
{
    const int m = e.m();
    const int n = e.n();
    const mpq_class p = e.Q[r][s];
    for (int j = 0; j <= n; ++j) {
        e.Q[r][j] = -e.Q[r][j] / p;
    }
    for (int i = 0; i <= m; ++i) {
        if (i == r || e.Q[i][s] == 0) {
            continue;
        }
        for (int j = 0; j <= n; ++j) {
            if (j != s) {
                e.Q[i][j] += e.Q[i][s] * e.Q[r][j];
            }
        }
    }
    for (int i = 0; i <= m; ++i) {
        e.Q[i][s] /= p;
    }
    e.Q[r][s] = 1 / p;
    const Extended rowLabel = e.t.RowLabel(r);
    e.t.RowLabel(r) = e.t.ColumnLabel(s);
    e.t.ColumnLabel(s) = rowLabel;
}

int LowestNonZero(const ExactTableau& e, int r)
{
    for (int j = 0; j < e.n(); ++j) {
        if (e.t.IsEligible(j) && e.Q[r][j] != 0) {
            return j;
        }
    }
    return -1;
}

int LowestNegativeRow(const ExactTableau& e)
{
    for (int i = 0; i < e.m(); ++i) {
        if (e.Q[i][e.n()] < 0) {
            return i;
        }
    }
    return -1;
}

// Bland: the eligible column of lowest label with a positive entry in `row`.
int LowestLabelPositive(const ExactTableau& e, int row)
{
    int s = -1;
    for (int j = 0; j < e.n(); ++j) {
        if (e.t.IsEligible(j) && e.Q[row][j] > 0 && (s < 0 || e.t.ColumnLabel(j) < e.t.ColumnLabel(s))) {
            s = j;
        }
    }
    return s;
}

// Bland: among the candidate rows with a negative entry in column s, the
// smallest |constant / entry|, on ties the lowest label. In phase 1 the
// candidates are the raised row r and the feasible rows; in phase 2 (r < 0)
// every row.
int LowestLabelRatio(const ExactTableau& e, int s, int r)
{
    int best = -1;
    mpq_class bestRatio;
    for (int i = 0; i < e.m(); ++i) {
        const bool candidate = r < 0 ? e.Q[i][s] < 0 : i == r || (e.Q[i][e.n()] >= 0 && e.Q[i][s] < 0);
        if (!candidate) {
            continue;
        }
        const mpq_class ratio = abs(e.Q[i][e.n()] / e.Q[i][s]);
        if (best < 0 || ratio < bestRatio ||
            (ratio == bestRatio && e.t.RowLabel(i) < e.t.RowLabel(best))) {
            best = i;
            bestRatio = ratio;
        }
    }
    return best;
}

bool BasicIn(const BasisLabels& basis, int m, int label)
{
    for (int i = 0; i < m; ++i) {
        if (basis.rowLabel[i] == label) {
            return true;
        }
    }
    return false;
}

// Moves toward `start`, the basis the stable method ended on: each row whose
// basic variable is not basic there (an equality's slack never is) exchanges
// it for one that is, through a non-zero entry. The exact exchange steps are
// the costly part of this path, and a start near the end saves most of them;
// the phases below then finish from wherever this leaves the tableau.
void MoveToward(ExactTableau& e, const BasisLabels& start, RunCertificate& certificate)
{
    for (int r = 0; r < e.m(); ++r) {
        const int label = static_cast<int>(e.t.RowLabel(r));
        if (label != 0 && BasicIn(start, e.m(), label)) {
            continue;
        }
        for (int j = 0; j < e.n(); ++j) {
            const int entering = static_cast<int>(e.t.ColumnLabel(j));
            if (entering != 0 && e.Q[r][j] != 0 && BasicIn(start, e.m(), entering)) {
                if (label == 0) {
                    certificate.equalityOfColumn[j] = r + 1;
                }
                ExactPivot(e, r, j);
                break;
            }
        }
    }
}

int RemoveEqualitySlacks(ExactTableau& e, RunCertificate& certificate)
{
    for (int r = LowestEqualityRow(e.t); r >= 0; r = LowestEqualityRow(e.t)) {
        const int s = LowestNonZero(e, r);
        if (s >= 0) {
            certificate.equalityOfColumn[s] = r + 1;
            ExactPivot(e, r, s);
        } else if (e.Q[r][e.n()] != 0) {
            return r;
        } else {
            e.t.RowLabel(r) = -(r + 1);
        }
    }
    return NoProof;
}

int MakeFeasible(ExactTableau& e)
{
    for (int r = LowestNegativeRow(e); r >= 0; r = LowestNegativeRow(e)) {
        const int s = LowestLabelPositive(e, r);
        if (s < 0) {
            return r;
        }
        ExactPivot(e, LowestLabelRatio(e, s, r), s);
    }
    return NoProof;
}

int Optimise(ExactTableau& e)
{
    for (int s = LowestLabelPositive(e, e.m()); s >= 0; s = LowestLabelPositive(e, e.m())) {
        const int r = LowestLabelRatio(e, s, -1);
        if (r < 0) {
            return s;
        }
        ExactPivot(e, r, s);
    }
    return NoProof;
}

void RoundInto(const ExactTableau& e, Tableau& t)
{
    for (int i = 0; i <= e.m(); ++i) {
        for (int j = 0; j <= e.n(); ++j) {
            t.T[i][j] = Rounded(e.Q[i][j]);
        }
    }
}

// The walk's moves in exact arithmetic: the rules' candidate test, ratio
// test and exchange step without their rounding and flush. The Extended
// tableau receives the rounded outcome of each step, for the record.
class ExactWalk final : public OptimaWalk {
public:
    explicit ExactWalk(ExactTableau& e) : e_(e) {}

    int CandidateColumn(int previous) const override
    {
        for (int j = 0; j < e_.n(); ++j) {
            if (j != previous && e_.t.IsEligible(j) && e_.Q[e_.m()][j] == 0) {
                return j;
            }
        }
        return -1;
    }

    // As the rules: the smallest |constant / entry| over the rows with a
    // negative entry, counted only below the rules' starting value; on ties
    // the lowest row.
    int LeavingRow(int c) const override
    {
        mpq_class smallest = ExactValue(NoLimitingRow);
        int r = -1;
        for (int i = 0; i < e_.m(); ++i) {
            if (e_.Q[i][c] < 0) {
                const mpq_class ratio = abs(e_.Q[i][e_.n()] / e_.Q[i][c]);
                if (ratio < smallest) {
                    smallest = ratio;
                    r = i;
                }
            }
        }
        return r;
    }

    void Exchange(int r, int c) override
    {
        ExactPivot(e_, r, c);
        RoundInto(e_, e_.t);
    }

private:
    ExactTableau& e_;
};

} // namespace

int SolveExactly(const TProblem& P, int m, int n, const BasisLabels& start, TSolutions& S, int& NSol, Tableau& t,
                 RunCertificate& certificate, RunStatistics& statistics)
{
    const int sigma = SetUp(t, P, m, n);
    auto e = std::unique_ptr<ExactTableau>(new ExactTableau{t, {}});
    for (int i = 0; i <= m; ++i) {
        for (int j = 0; j <= n; ++j) {
            e->Q[i][j] = ExactValue(t.T[i][j]);
        }
    }
    for (int j = 0; j < n; ++j) {
        certificate.equalityOfColumn[j] = 0;
    }
    certificate.provingColumn = NoProof;
    NSol = 0;
    MoveToward(*e, start, certificate);
    certificate.provingRow = RemoveEqualitySlacks(*e, certificate);
    if (certificate.provingRow == NoProof) {
        certificate.provingRow = MakeFeasible(*e);
    }
    if (certificate.provingRow == NoProof) {
        NSol = -1;
        certificate.provingColumn = Optimise(*e);
    }
    RoundInto(*e, t);
    if (NSol == 0 || certificate.provingColumn != NoProof) {
        return 0;
    }
    ExactWalk walk(*e);
    return RecordOptimaAlong(walk, t, sigma, S, NSol, statistics, certificate);
}

} // namespace pivora
