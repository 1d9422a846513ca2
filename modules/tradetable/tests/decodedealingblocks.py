#!/usr/bin/env python3
"""Decodes the data blocks of the dealing requests (kind 0 deal, 1 price request, 2 deal at a
price) from their byte layouts: packed, little-endian. Usage: decodedealingblocks.py KIND HEX
[KIND HEX ...]. Prints the fields of each block as one JSON object a line, or an error and exit
code 1 for a block of the wrong size."""

import json
import struct
import sys

# Field names and struct formats of each kind's block.
LAYOUTS = {
    0: (55, "<q20siiBBqBq",
        ["lot", "identifier", "direction", "price", "requote", "withoutProfit", "profit", "withoutLoss", "loss"]),
    1: (50, "<q20siBqBq",
        ["lot", "identifier", "direction", "withoutProfit", "profit", "withoutLoss", "loss"]),
    2: (54, "<q20siiBqBq",
        ["lot", "identifier", "direction", "price", "withoutProfit", "profit", "withoutLoss", "loss"]),
}


def decode(kind, block):
    size, layout, names = LAYOUTS[kind]
    if len(block) != size or struct.calcsize(layout) != size:
        raise ValueError("block of %d bytes, %d expected" % (len(block), size))
    fields = dict(zip(names, struct.unpack(layout, block)))
    identifier = fields["identifier"]
    # At most 20 characters; a shorter identifier is zero-padded.
    fields["identifier"] = identifier.split(b"\0", 1)[0].decode("ascii")
    fields["terminated"] = b"\0" in identifier
    return fields


def main():
    arguments = sys.argv[1:]
    for i in range(0, len(arguments) - 1, 2):
        try:
            print(json.dumps(decode(int(arguments[i]), bytes.fromhex(arguments[i + 1])), sort_keys=True))
        except ValueError as error:
            print(error)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
