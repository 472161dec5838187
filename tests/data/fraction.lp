\ A fractional optimum: x = 11/7, y = 8/7, maximum 19/7, shadow prices
\ 20/7 of c1 and 1/7 of c2. The decimals are read as written.
Maximize
 obj: x + y
Subject To
 c1: 0.3 x + 0.2 y <= 0.7
 c2: x + 3 y <= 5
End
