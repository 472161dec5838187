\ expect: optimal 4
\ A UTF-8 byte-order mark before the first line is skipped.
Maximize
 obj: x
Subject To
 c1: x <= 4
End
