\ expect: refused lp-number-4e-at-line-end.lp:6: right-hand side "4e" is not a number
\ The malformed number is reported on its own line, not the next.
Maximize
 obj: x
Subject To
 c1: x <= 4e
 c2: x <= 5
End
