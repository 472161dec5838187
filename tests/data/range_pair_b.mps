NAME          RANDOM
ROWS
 N  obj
 G  c1
 G  c2
 L  c3
 G  c4
 L  c5
 L  c6
 G  c7
 E  c8
COLUMNS
    x1        obj       3.54e-3
    x1        c1        2.27e2
    x1        c2        -7.85e3
    x1        c3        1.28e2
    x1        c4        -6.28e-3
    x1        c5        9.77e3
    x1        c6        -4.84e0
    x1        c8        -2.55e2
    x2        obj       8.32e-2
    x2        c1        -4.26e1
    x2        c4        6.01e-1
    x2        c5        4.36e-2
    x2        c6        1.27e1
    x2        c7        -5.04e-1
    x2        c8        -8.00e-3
    x3        obj       7.91e1
    x3        c1        -6.04e-1
    x3        c2        5.95e1
    x3        c5        -5.45e-1
    x3        c6        -8.16e-2
    x3        c8        5.69e-1
    x4        obj       -1.40e0
    x4        c3        5.18e-2
    x4        c6        -5.84e-3
    x4        c7        1.97e-1
    x5        obj       -1.03e3
    x5        c1        -4.69e0
    x5        c2        -8.10e-3
    x5        c3        9.82e-3
    x5        c5        7.04e1
    x5        c6        -5.55e-3
    x5        c7        6.91e-1
    x5        c8        -8.96e-1
    x6        obj       1.22e-1
    x6        c1        -3.82e-2
    x6        c2        -2.89e3
    x6        c3        1.72e-3
    x6        c4        -7.88e-2
    x6        c7        6.49e-1
    x7        obj       -4.63e3
    x7        c3        -7.40e0
    x7        c4        -2.18e1
    x7        c5        2.58e-1
    x7        c6        4.77e1
    x7        c7        -3.02e-3
    x8        obj       -8.11e1
    x8        c2        -6.52e-1
    x8        c5        -2.54e1
    x8        c6        -3.62e3
    x8        c7        -2.98e-3
    x8        c8        -3.19e-1
    x9        obj       -4.39e1
    x9        c2        -2.20e1
    x9        c3        -2.58e2
    x9        c4        1.03e2
    x9        c7        7.66e-3
    x9        c8        -5.50e3
    x10       obj       6.22e2
    x10       c2        3.81e3
    x10       c3        2.51e-3
    x10       c5        -6.13e-1
    x10       c7        4.10e-2
    x10       c8        6.51e3
RHS
    rhs       c1        0
    rhs       c2        -4
    rhs       c3        3
    rhs       c4        -5
    rhs       c5        3
    rhs       c6        7
    rhs       c7        -3
    rhs       c8        1
RANGES
    rng       c7        4
BOUNDS
 FR bnd       x2
 LO bnd       x4        -5
 UP bnd       x5        9
 LO bnd       x6        -2
 UP bnd       x6        3
 LO bnd       x7        1
 UP bnd       x7        3
 LO bnd       x8        -2
 UP bnd       x8        7
 UP bnd       x10       7
ENDATA
