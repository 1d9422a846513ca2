#!/usr/bin/env python3
"""Reads a statement request frame body with struct, from the frame tables, and prints its
fields one per line. Usage: read_request.py <type 200 or 157> <body file>"""
import struct
import sys

kind = int(sys.argv[1])
body = open(sys.argv[2], "rb").read()
if kind == 200:
    assert len(body) == 22, len(body)
    report_id, start, end, zero, sort = struct.unpack("<IddBB", body)
    print("id %d" % report_id)
else:
    assert len(body) == 18, len(body)
    start, end, zero, sort = struct.unpack("<ddBB", body)
print("start %.6f" % start)
print("end %.6f" % end)
print("zero %d" % zero)
print("sort %d" % sort)
