\ expect: optimal 3
\ Rows named like the section keywords "st" and "bounds" are rows.
Maximize
 obj: x + y
Subject To
 st: x <= 1
 bounds: y <= 2
End
