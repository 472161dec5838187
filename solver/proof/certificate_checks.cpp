#include "solver/proof/certificate_checks.h"

namespace pivora {

// u^T M z = u^T b for every solution; with u^T A >= 0, u_l d_l >= 0 on
// inequality rows and u^T b < 0 (or all mirrored) no z with x >= 0 and
// inequality slacks >= 0 exists.
bool ChecksAsFarkas(const ProblemEquations& M, const Dyadic* u)
{
    Dyadic rhs;
    for (int l = 0; l < M.m(); ++l) {
        rhs.AddProduct(u[l], M.Rhs(l), 0);
    }
    if (rhs.IsZero()) {
        return false;
    }
    const int orientation = rhs.Sign() < 0 ? 1 : -1;
    for (int l = 0; l < M.m(); ++l) {
        if (!M.IsEquality(l) && u[l].Sign() * M.Side(l) * orientation < 0) {
            return false;
        }
    }
    for (int j = 0; j < M.n(); ++j) {
        Dyadic coefficient;
        for (int l = 0; l < M.m(); ++l) {
            coefficient.AddProduct(u[l], M.Entry(l, j), 0);
        }
        if (coefficient.Sign() * orientation < 0) {
            return false;
        }
    }
    return true;
}

// dx >= 0 keeps every constraint (a_l.dx <= 0 for "<=", >= 0 for ">=",
// = 0 for "=") and raises the objective in maximising form.
bool ChecksAsRay(const ProblemEquations& M, const Dyadic* dx)
{
    for (int k = 0; k < M.n(); ++k) {
        if (dx[k].Sign() < 0) {
            return false;
        }
    }
    for (int l = 0; l < M.m(); ++l) {
        Dyadic change;
        for (int k = 0; k < M.n(); ++k) {
            change.AddProduct(dx[k], M.Entry(l, k), 0);
        }
        const bool kept = M.IsEquality(l) ? change.IsZero() : change.Sign() * M.Side(l) <= 0;
        if (!kept) {
            return false;
        }
    }
    Dyadic gain;
    for (int k = 0; k < M.n(); ++k) {
        gain.AddProduct(dx[k], M.Price(k), 0);
    }
    return gain.Sign() > 0;
}

} // namespace pivora
