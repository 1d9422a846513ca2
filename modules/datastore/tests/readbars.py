#!/usr/bin/env python3
# An independent reader of bar history files: prints the header and every point.
import struct
import sys


def text(data, pos):
    n = data[pos]
    return data[pos + 1:pos + 1 + n].decode('latin-1'), pos + 256


def main(path):
    data = open(path, 'rb').read()
    pos = 0
    _, pos = text(data, pos)
    version, block, n = struct.unpack_from('<HIH', data, pos)
    pos += 8
    print('version %d' % version)
    for _ in range(n):
        name, pos = text(data, pos)
        value, pos = text(data, pos)
        print('description %s=%s' % (name, value))
    pos = 262 + block
    _, extra = struct.unpack_from('<IB', data, pos)
    pos += 5 + 257 * extra
    symbol, pos = text(data, pos)
    second, pos = text(data, pos)
    kind, minutes = struct.unpack_from('<Bi', data, pos)
    pos += 5
    source, pos = text(data, pos)
    name8, pos = text(data, pos)
    (parameter,) = struct.unpack_from('<f', data, pos)
    pos += 4
    print('symbol %s %s' % (symbol, second))
    print('period %s %d' % (chr(kind), minutes))
    print('source %s' % source)
    print('name8 %s' % name8)
    print('offset %d' % pos)
    size = 48 if version == 2 else (12 if chr(kind) == 'I' and minutes == 0 else 24)
    while pos + size <= len(data):
        if version == 2:
            t, o, h, l, c, v = struct.unpack_from('<q5d', data, pos)
        elif size == 24:
            t, o, h, l, c, v = struct.unpack_from('<i5f', data, pos)
        else:
            t, p, v = struct.unpack_from('<iff', data, pos)
            o = h = l = c = p
        print('point %d %.17g %.17g %.17g %.17g %.17g' % (t, o, h, l, c, v))
        pos += size


if __name__ == '__main__':
    main(sys.argv[1])
