* expect: refused mps-number-lone-point.mps:7: coefficient "." is not a number
NAME T
ROWS
 N obj
 L c1
COLUMNS
 x obj -1 c1 .
RHS
 rhs c1 4
ENDATA
