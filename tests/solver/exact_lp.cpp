#include "tests/solver/exact_lp.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace pivora::testing {
namespace {

using Integers = std::vector<mpz_class>;

// A dictionary with integer entries over a common positive denominator D:
// the basic variable of row i is (sum_j M[i][j] w_j + M[i][cols]) / D, and
// row `rows` is the objective. Variables are numbered for Bland's rule;
// -1 marks a column that may no longer enter.
struct Dictionary {
    int rows = 0;
    int cols = 0;
    std::vector<Integers> M;
    mpz_class D = 1;
    std::vector<int> rowVariable;
    std::vector<int> columnVariable;

    // Integer pivoting: every new entry is an exact quotient by the old D.
    void Pivot(int r, int s)
    {
        const mpz_class p = M[r][s];
        for (int i = 0; i <= rows; ++i) {
            if (i == r) {
                continue;
            }
            for (int j = 0; j <= cols; ++j) {
                if (j != s) {
                    mpz_class v = M[i][j] * p - M[i][s] * M[r][j];
                    mpz_divexact(v.get_mpz_t(), v.get_mpz_t(), D.get_mpz_t());
                    M[i][j] = v;
                }
            }
        }
        for (int j = 0; j <= cols; ++j) {
            if (j != s) {
                M[r][j] = -M[r][j];
            }
        }
        M[r][s] = D;
        D = p;
        if (D < 0) {
            D = -D;
            for (Integers& row : M) {
                for (mpz_class& v : row) {
                    v = -v;
                }
            }
        }
        std::swap(rowVariable[r], columnVariable[s]);
    }

    int EnteringColumn() const
    {
        int s = -1;
        for (int j = 0; j < cols; ++j) {
            if (columnVariable[j] >= 0 && sgn(M[rows][j]) > 0 && (s < 0 || columnVariable[j] < columnVariable[s])) {
                s = j;
            }
        }
        return s;
    }

    int LeavingRow(int s) const
    {
        int r = -1;
        for (int i = 0; i < rows; ++i) {
            if (sgn(M[i][s]) >= 0) {
                continue;
            }
            if (r < 0) {
                r = i;
                continue;
            }
            // M[i][cols] / -M[i][s] against M[r][cols] / -M[r][s]
            const int order = cmp(M[i][cols] * -M[r][s], M[r][cols] * -M[i][s]);
            if (order < 0 || (order == 0 && rowVariable[i] < rowVariable[r])) {
                r = i;
            }
        }
        return r;
    }

    // Maximises the objective row; false when it is unbounded.
    bool Maximise()
    {
        for (int s = EnteringColumn(); s >= 0; s = EnteringColumn()) {
            const int r = LeavingRow(s);
            if (r < 0) {
                return false;
            }
            Pivot(r, s);
        }
        return true;
    }
};

// Scales a row of rationals by the least common multiple of its
// denominators; returns the factor.
mpz_class ToIntegers(const std::vector<mpq_class>& values, Integers& out)
{
    mpz_class factor = 1;
    for (const mpq_class& v : values) {
        mpz_lcm(factor.get_mpz_t(), factor.get_mpz_t(), v.get_den_mpz_t());
    }
    out.clear();
    for (const mpq_class& v : values) {
        out.push_back(mpq_class(v * factor).get_num());
    }
    return factor;
}

// Every constraint as a <= row with integer entries: a >= row is negated, an
// equality becomes two rows.
void LessOrEqualRows(const LinearProgram& lp, std::vector<Integers>& A, Integers& b)
{
    for (const Constraint& row : lp.rows) {
        std::vector<mpq_class> values;
        for (Extended a : row.a) {
            values.push_back(ExactValue(a));
        }
        values.push_back(ExactValue(row.b));
        Integers scaled;
        ToIntegers(values, scaled);
        mpz_class rhs = scaled.back();
        scaled.pop_back();
        Integers negated = scaled;
        for (mpz_class& v : negated) {
            v = -v;
        }
        if (row.code >= 0) {
            A.push_back(negated);
            b.push_back(-rhs);
        }
        if (row.code <= 0) {
            A.push_back(scaled);
            b.push_back(rhs);
        }
    }
}

} // namespace

mpq_class ExactValue(Extended v)
{
    if (v == 0) {
        return 0;
    }
    int exponent = 0;
    const Extended fraction = std::frexp(std::fabs(v), &exponent); // in [0.5, 1)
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

ExactResult SolveExactly(const LinearProgram& lp)
{
    std::vector<Integers> A;
    Integers b;
    LessOrEqualRows(lp, A, b);
    const int rows = static_cast<int>(A.size());
    const int n = lp.n();
    const int auxiliary = n; // column of the auxiliary variable, numbered 0

    Dictionary d;
    d.rows = rows;
    d.cols = n + 1;
    d.M.assign(rows + 1, Integers(d.cols + 1));
    d.rowVariable.resize(rows);
    d.columnVariable.resize(d.cols);
    for (int j = 0; j < n; ++j) {
        d.columnVariable[j] = j + 1;
    }
    d.columnVariable[auxiliary] = 0;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < n; ++j) {
            d.M[i][j] = -A[i][j];
        }
        d.M[i][auxiliary] = 1;
        d.M[i][d.cols] = b[i];
        d.rowVariable[i] = n + 1 + i;
    }

    // Phase 1: maximise -x0 from the most negative row.
    d.M[rows][auxiliary] = -1;
    int worst = -1;
    for (int i = 0; i < rows; ++i) {
        if (d.M[i][d.cols] < 0 && (worst < 0 || d.M[i][d.cols] < d.M[worst][d.cols])) {
            worst = i;
        }
    }
    if (worst >= 0) {
        d.Pivot(worst, auxiliary);
        d.Maximise();
        if (d.M[rows][d.cols] < 0) {
            return {ExactOutcome::Infeasible, 0};
        }
        for (int i = 0; i < rows; ++i) {
            if (d.rowVariable[i] == 0) { // x0 basic at 0: exchange it out
                for (int j = 0; j < d.cols; ++j) {
                    if (d.M[i][j] != 0) {
                        d.Pivot(i, j);
                        break;
                    }
                }
            }
        }
    }
    for (int j = 0; j < d.cols; ++j) {
        if (d.columnVariable[j] == 0) {
            for (int i = 0; i <= rows; ++i) {
                d.M[i][j] = 0;
            }
            d.columnVariable[j] = -1;
        }
    }

    // Phase 2: the objective in maximising form, with integer coefficients.
    std::vector<mpq_class> objective;
    for (Extended c : lp.c) {
        objective.push_back(lp.sense > 0 ? ExactValue(c) : mpq_class(-ExactValue(c)));
    }
    Integers c;
    const mpz_class scale = ToIntegers(objective, c);
    for (int j = 0; j <= d.cols; ++j) {
        d.M[rows][j] = 0;
    }
    for (int j = 0; j < d.cols; ++j) {
        const int v = d.columnVariable[j];
        if (v >= 1 && v <= n) {
            d.M[rows][j] += c[v - 1] * d.D;
        }
    }
    for (int i = 0; i < rows; ++i) {
        const int v = d.rowVariable[i];
        if (v >= 1 && v <= n) {
            for (int j = 0; j <= d.cols; ++j) {
                d.M[rows][j] += c[v - 1] * d.M[i][j];
            }
        }
    }
    if (!d.Maximise()) {
        return {ExactOutcome::Unbounded, 0};
    }
    mpq_class optimum(d.M[rows][d.cols], d.D * scale);
    optimum.canonicalize();
    if (lp.sense <= 0) {
        optimum = -optimum;
    }
    return {ExactOutcome::Optimal, optimum + ExactValue(lp.constant)};
}

} // namespace pivora::testing
