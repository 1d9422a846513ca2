#!/usr/bin/env python3
"""Prints the fields of a position change request as the dealing module reads it: two 64-bit
words (module, session), the 20-byte instrument field, the operation, 8 reserved bytes."""
import struct
import sys

data = open(sys.argv[1], "rb").read()
module, session, name, operation, reserved = struct.unpack("<QQ20si8s", data)
print("size", len(data))
print("module", "set" if module else "null")
print("session", "set" if session else "null")
print("instrument", name.rstrip(b"\0").decode("latin-1"))
print("terminated", b"\0" in name)
print("operation", operation)
print("reserved", reserved.hex())
