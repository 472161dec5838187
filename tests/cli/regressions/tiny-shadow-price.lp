\ expect: optimal 1e-10 x=1 c1.shadow_price=1e-10
\ A shadow price of 1e-10 is printed as it is.
Maximize
 obj: 1e-10 x
Subject To
 c1: x <= 1
End
