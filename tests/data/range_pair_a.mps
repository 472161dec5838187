NAME          RANDOM
ROWS
 N obj
 L c1
 G c2
 L c3
 L c4
 G c5
 E c6
 G c7
 G c8
 L c9
COLUMNS
  x1 obj 6.37e3
  x1 c2 5.95e-3
  x1 c4 -1.65e-1
  x1 c5 6.39e0
  x1 c6 -1.44e0
  x1 c7 6.85e1
  x2 obj 2.42e-3
  x2 c2 -1.35e-3
  x2 c3 -8.15e-1
  x2 c5 7.67e0
  x2 c7 -1.16e3
  x2 c8 6.89e3
  x2 c9 5.36e0
  x3 obj -4.51e-3
  x3 c1 -7.85e0
  x3 c2 -9.40e-3
  x3 c3 7.65e1
  x3 c4 7.64e1
  x3 c5 9.00e1
  x3 c7 -3.41e-3
  x3 c9 1.60e1
  x4 obj -7.67e-1
  x4 c1 9.70e-3
  x4 c2 -1.37e-1
  x4 c4 2.67e-2
  x4 c5 6.91e-1
  x4 c9 8.78e-1
  x5 obj 8.54e2
  x5 c1 -1.66e-1
  x5 c2 1.24e1
  x5 c3 2.41e-1
  x5 c4 -6.08e-2
  x5 c5 9.77e2
  x5 c6 6.83e-3
  x6 obj 5.32e1
  x6 c1 9.18e3
  x6 c2 7.44e3
  x6 c3 -2.25e-2
  x6 c4 4.05e-1
  x6 c5 -6.33e-2
  x6 c6 8.73e1
  x6 c7 1.03e-1
  x7 obj -4.64e2
  x7 c1 -2.53e3
  x7 c4 5.41e-2
  x7 c5 -6.07e2
  x7 c6 -2.49e0
  x7 c8 7.96e-3
  x7 c9 4.29e3
  x8 obj 5.84e0
  x8 c1 -5.46e-2
  x8 c2 1.18e0
  x8 c3 6.46e-3
  x8 c6 -2.72e-1
  x8 c8 5.05e-3
  x8 c9 -5.03e1
RHS
  rhs c1 5
  rhs c2 -5
  rhs c3 17
  rhs c4 4
  rhs c5 5
  rhs c6 0
  rhs c7 4
  rhs c8 -8
  rhs c9 15
RANGES
  rng c7 10
BOUNDS
 LO bnd x1 1
 UP bnd x1 2
 LO bnd x2 -1
 FR bnd x3
 LO bnd x4 -3
 LO bnd x7 -5
 MI bnd x8
 UP bnd x8 2
ENDATA
