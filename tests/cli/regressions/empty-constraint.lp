\ expect: optimal 4
\ warns: empty-constraint.lp:7: warning: constraint c2 has no terms
Maximize
 obj: x
Subject To
 c1: x <= 4
 c2: = +0
 c3: >= -1
End
