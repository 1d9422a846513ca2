#!/usr/bin/env python3
"""Decodes a message store file with struct and prints its fields as JSON."""
import json
import struct
import sys

data = open(sys.argv[1], "rb").read()
version, = struct.unpack_from("<i", data, 0)
reserved_zero = data[4:260] == b"\0" * 256
ints = struct.unpack_from("<6i", data, 260)
account = data[284:304].split(b"\0")[0].decode("latin-1")
time, = struct.unpack_from("<i", data, 304)
header = data[308:820].split(b"\0")[0].decode("utf-8")
preview_size = 1024 if version == 1 else 4096
preview = data[820:820 + preview_size].split(b"\0")[0].decode("utf-8")
length_at = 1844 if version == 1 else 4916
body_length, = struct.unpack_from("<i", data, length_at)
body = data[length_at + 4:length_at + 4 + body_length]
print(json.dumps({
    "version": version, "reservedZero": reserved_zero, "id": ints[0], "type": ints[1], "extra": ints[2],
    "iconType": ints[3], "notify": ints[4], "status": ints[5], "account": account, "time": time,
    "header": header, "preview": preview, "bodyLength": body_length,
    "body": body.rstrip(b"\0").decode("utf-8"), "bodyTerminated": body.endswith(b"\0"),
    "size": len(data)}))
