\ expect: optimal 2
\ warns: lp-second-upper-bound.lp:9: warning: column x has a second upper bound (the first on line 8): the second replaces it
Maximize
 obj: x
Subject To
 c1: x <= 4
Bounds
 x <= 3
 x <= 2
End
