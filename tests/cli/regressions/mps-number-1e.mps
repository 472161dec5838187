* expect: refused mps-number-1e.mps:7: coefficient "1e" is not a number
NAME T
ROWS
 N obj
 L c1
COLUMNS
 x obj -1 c1 1e
RHS
 rhs c1 4
ENDATA
