\ expect: refused general-section-without-relax.lp:8: integer variables (the General section)
\ Refused with the line that makes x integer.
Maximize
 obj: x
Subject To
 c1: x <= 4.5
General
 x
End
