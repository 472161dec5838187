/*
 * Clears equality marks and copies a tableau's row and column labels into a basis; entries past
 * the given n or m keep their old values.
 */
#include "solver/run_certificate.h"

namespace pivora {

void ClearEqualityColumns(RunCertificate& certificate, int n)
{
    for (int j = 0; j < n; ++j) {
        certificate.equalityOfColumn[j] = 0;
    }
}

void CopyBasis(const Tableau& t, BasisLabels& basis)
{
    for (int i = 0; i < t.m; ++i) {
        basis.rowLabel[i] = static_cast<int>(t.RowLabel(i));
    }
    for (int j = 0; j < t.n; ++j) {
        basis.columnLabel[j] = static_cast<int>(t.ColumnLabel(j));
    }
}

} // namespace pivora
