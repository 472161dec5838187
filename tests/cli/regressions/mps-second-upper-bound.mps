* expect: refused mps-second-upper-bound.mps:12: column x has a second upper bound (the first on line 11)
NAME T
ROWS
 N obj
 L c1
COLUMNS
 x obj -1 c1 1
RHS
 rhs c1 4
BOUNDS
 UP bnd x 3
 UP bnd x 2
ENDATA
