* expect: optimal -10
* A fixed line with no column or set name continues the one before it.
NAME          CONTINUED
ROWS
 N  COST
 L  LIM1
 L  LIM2
COLUMNS
    X         COST          -1.0
              LIM1           1.0
    Y         COST          -2.0
              LIM2           1.0
RHS
    RHS       LIM1           4.0
              LIM2           3.0
BOUNDS
 UP BND       X              4.0
 UP           Y              3.0
ENDATA
