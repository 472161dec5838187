* expect: refused mps-number-1e-plus.mps:9: right-hand side "1e+" is not a number
NAME T
ROWS
 N obj
 L c1
COLUMNS
 x obj -1 c1 1
RHS
 rhs c1 1e+
ENDATA
