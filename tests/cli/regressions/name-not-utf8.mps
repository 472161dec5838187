* expect: optimal -4 cafÃ©=4 rÃ©sumÃ©.slack=0 rÃ©sumÃ©.shadow_price=-1
* warns: row résumé is not UTF-8
* Names that are not UTF-8 are escaped in JSON, which stays valid; the names
* above are as a JSON reader reads them back.
NAME T
ROWS
 N obj
 L résumé
COLUMNS
 cafÃ© obj -1 résumé 1
RHS
 rhs résumé 4
ENDATA
