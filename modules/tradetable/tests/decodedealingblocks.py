#!/usr/bin/env python3
"""Decodes the data blocks of the dealing requests (kind 0 deal, 1 price request, 2 deal at a
price) from their byte layouts: packed, little-endian. Usage: decodedealingblocks.py KIND HEX.
Prints the fields as one JSON object, or an error and exit code 1 for a block of the wrong size."""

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


def main():
    kind = int(sys.argv[1])
    block = bytes.fromhex(sys.argv[2])
    size, layout, names = LAYOUTS[kind]
    if len(block) != size or struct.calcsize(layout) != size:
        print("block of %d bytes, %d expected" % (len(block), size))
        return 1
    fields = dict(zip(names, struct.unpack(layout, block)))
    identifier = fields["identifier"]
    # At most 20 characters; a shorter identifier is zero-padded.
    fields["identifier"] = identifier.split(b"\0", 1)[0].decode("ascii")
    fields["terminated"] = b"\0" in identifier
    print(json.dumps(fields, sort_keys=True))
    return 0


if __name__ == "__main__":
    sys.exit(main())
