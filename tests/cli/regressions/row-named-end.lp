\ expect: optimal 3
\ A row named "end" is a row: the rows after it belong to the model.
Maximize
 obj: x + y
Subject To
 c1: x <= 1
 end: y <= 2
 c3: x + y <= 10
End
