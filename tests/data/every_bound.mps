* Every bound kind and a ranged row, with answers computed by hand:
* a in [1, 4], b <= 5 (no lower bound: mirrored), c free (split),
* d fixed at 2 (substituted), e >= 0, f >= -2; r1 ranged to [2, 5];
* the objective's constant is 10, the RHS entry of the objective row as GLPK reads it.
* Minimum 12 at a = 1, b = 4, c = -3, d = 2, e = 0, f = 4.
NAME          EVERYBOUND
ROWS
 N  obj
 L  r1
 G  r2
 E  r3
 L  r4
COLUMNS
    a         obj       2              r1        1
    b         obj       -1             r1        1
    c         obj       2              r2        1
    c         r3        1
    d         obj       3              r3        1
    e         obj       1              r2        -1
    e         r4        1
    f         obj       1              r3        1
    f         r4        1
RHS
    rhs       obj       10             r1        5
    rhs       r2        -5             r3        3
    rhs       r4        4
RANGES
    rng       r1        3
BOUNDS
 LO bnd       a         1
 UP bnd       a         4
 MI bnd       b
 UP bnd       b         5
 FR bnd       c
 FX bnd       d         2
 LO bnd       f         -2
ENDATA
