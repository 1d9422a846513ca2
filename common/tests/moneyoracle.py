#!/usr/bin/env python3
# Reference money texts: reads {"integers": [texts], "doubles": [[value, precision], ...]} as JSON
# on stdin and writes, with ',' as the group separator, f"{n:,}" for each integer and, for each
# double, its magnitude quantized half-up at the precision from its shortest decimal text, or
# null where the double's exact binary value rounds otherwise (a half the double cannot hold).
import json
import sys
from decimal import ROUND_HALF_UP, Decimal

query = json.load(sys.stdin)
integers = [f"{int(n):,}" for n in query["integers"]]
doubles = []
for value, precision in query["doubles"]:
    step = Decimal(1).scaleb(-precision)
    q = abs(Decimal(repr(value))).quantize(step, rounding=ROUND_HALF_UP)
    if q != abs(Decimal(value)).quantize(step, rounding=ROUND_HALF_UP):
        doubles.append(None)
        continue
    whole = int(q)
    fraction = f"{q:f}".partition(".")[2]
    doubles.append({"whole": f"{whole:,}", "fraction": fraction})
json.dump({"integers": integers, "doubles": doubles}, sys.stdout)
