* expect: optimal -10
* "$" where field 3 or field 5 begins starts a comment, as in GLPK's examples.
NAME          DOLLAR
ROWS
 N  COST      $ the cost, what else
 L  LIM1      $ first limit
 L  LIM2      $ second limit
COLUMNS
    X         COST              -1.0   $ x in no further row
    X         LIM1               1.0
    Y         COST              -2.0   LIM2               1.0
RHS
    RHS       LIM1               4.0   $ four
    RHS       LIM2               3.0
ENDATA
