#!/usr/bin/env python3
"""Decodes dealing notice records (the data blocks of event 16052) with struct and prints one
line per record: kind, then its fields. Each file argument is named <n>_<kind>.bin."""
import os
import struct
import sys

LAYOUTS = {
    3: ("<q20si8xBqBq", ("lot", "identifier", "direction", "noTakeProfit", "takeProfit", "noStopLoss", "stopLoss")),
    5: ("<q20sB8x", ("lot", "identifier", "direction")),
    6: ("<d20si", ("price", "identifier", "direction")),
    7: ("<8x20sxdi", ("identifier", "price", "lifeTime")),
}

for path in sys.argv[1:]:
    kind = int(os.path.splitext(os.path.basename(path))[0].split("_")[1])
    data = open(path, "rb").read()
    layout, names = LAYOUTS[kind]
    if struct.calcsize(layout) != len(data):
        print("%d size %d" % (kind, len(data)))
        continue
    values = struct.unpack(layout, data)
    fields = []
    for name, value in zip(names, values):
        if isinstance(value, bytes):
            value = value.rstrip(b"\0").decode("ascii")
        elif isinstance(value, float):
            value = repr(value)
        fields.append("%s=%s" % (name, value))
    print("%d %s" % (kind, " ".join(fields)))
