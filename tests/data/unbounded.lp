\ Unbounded: x grows with y without limit.
Maximize
 obj: x
Subject To
 c1: x - y <= 1
End
