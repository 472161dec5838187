\ expect: infeasible
\ 0 >= 1 holds for no point.
Maximize
 obj: x
Subject To
 c1: x <= 4
 c2: >= 1
End
