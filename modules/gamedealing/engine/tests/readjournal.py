#!/usr/bin/env python3
"""Reads statement packet bodies (journal rows after the 4-byte report id) with struct, apart
from the code that wrote them. Usage: readjournal.py packet... ; prints one line per row."""
import struct
import sys

ENTRY = struct.Struct("<Bdid3s3sdBddddddB")
assert ENTRY.size == 85


def rows(body):
    at = 0
    while at < len(body):
        (category, date, operation, lot, base, quote, price, precision, tp, sl, commission, closed,
         deposit, amount, length) = ENTRY.unpack_from(body, at)
        at += ENTRY.size
        text = body[at:at + length].decode("utf-16-le")
        assert text.endswith("\0") and "\0" not in text[:-1], "text not terminated where its length says"
        at += length
        yield (category, date, operation, lot, base.rstrip(b"\0").decode("ascii"),
               quote.rstrip(b"\0").decode("ascii"), price, precision, tp, sl, commission, closed, deposit,
               amount, text[:-1])


for path in sys.argv[1:]:
    with open(path, "rb") as f:
        body = f.read()
    count = 0
    for r in rows(body):
        count += 1
        print("row %d %.17g %d %.17g %s %s %.17g %d %.17g %.17g %.17g %.17g %.17g %.17g %s" % r)
    print("packet %d rows %d bytes" % (count, len(body)))
