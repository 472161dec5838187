\ expect: optimal 100 x=1e-10 c1.shadow_price=1e12
\ Tiny figures are the model's own: x is 1e-10, not 0.
Maximize
 obj: 1e12 x
Subject To
 c1: x <= 1e-10
End
