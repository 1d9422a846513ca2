#!/usr/bin/env python3
"""Writes the dealer-link request fixtures from the body tables with struct: the binary bodies
(<name>.bin) and the XML requests' attributes in the table's order (<name>.attrs: name=value, one a line,
after a first line "sub-note process-id"). The deals are the ones tst_dealprocessors builds.
Usage: make_fixtures.py [fixture folder]"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "fixtures")

# id -> precision of the test instruments.
PRECISION = {1: 3, 2: 4, 3: 2}

# name, process id, operation type, instrument id, lot, rate, market range,
# (take-profit set, amount), (stop-loss set, amount), requote count, day number,
# commission, special commission
DEALS = [
    ("buy", 77, 0, 1, 1500000, 137512, 3, (1, 12345), (0, 0), 0, 45000.5, 1.25, 1),
    ("sell", 2147483000, 1, 2, -1500000, 14568, -1, (0, 999), (1, -250), 3, 41625.75, 0.0, 0),
    ("close", 9, 2, 3, 2000000, 9115, 0, (1, 5000), (1, 2500), 65535, 0.0, 7.5, 0),
]


def g(v):
    """A double as the settings tree writes it (15 significant digits)."""
    text = "%.15g" % v
    return "0" if text in ("0", "-0") else text


def classic(limit):
    return round(limit[1] / 100.0, 2) if limit[0] else 0.0


def lot_hundredths(lot):
    return struct.unpack("<f", struct.pack("<f", round(lot / 1e6, 6) * 100))[0]


def price(instrument, rate):
    p = PRECISION[instrument]
    return "%.*f" % (p, rate / 10.0 ** p)


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def attrs(name, sub_note, process_id, pairs):
    lines = ["%d %d" % (sub_note, process_id)] + ["%s=%s" % pair for pair in pairs]
    write(name + ".attrs", ("\n".join(lines) + "\n").encode("ascii"))


os.makedirs(OUT, exist_ok=True)
for name, pid, op, instr, lot, rate, rng, tp, sl, requotes, day, comm, special in DEALS:
    write("instant_%s_190.bin" % name,
          struct.pack("<iBBqihBqBqHd", pid, op, instr, lot, rate, rng, tp[0], tp[1], sl[0], sl[1], requotes, day))
    write("price_%s_146.bin" % name, struct.pack("<Bfdd", instr, lot_hundredths(lot), classic(tp), classic(sl)))
    for kind in (op, 3):
        write("deal_%s_%d.bin" % (name, 174 + kind),
              struct.pack("<BffdddB8xB", instr, lot_hundredths(lot), float(rate), classic(tp), classic(sl), comm,
                          special, 174 + kind))
        attrs("deal_%s_%d" % (name, kind), 14, pid, [
            ("InstrumentId", instr), ("Lot", lot), ("Price", price(instr, rate)),
            ("IsSetTP", tp[0]), ("LimitTP", g(classic(tp))), ("IsSetSL", sl[0]), ("LimitSL", g(classic(sl))),
            ("Commission", g(comm)), ("SubCode", kind)])
    attrs("instant_%s" % name, 16, pid, [
        ("OperationType", op), ("InstrumentId", instr), ("Lot", lot), ("Rate", price(instr, rate)),
        ("MarketRange", rng), ("IsSetTP", tp[0]), ("LimitTP", g(classic(tp))), ("IsSetSL", sl[0]),
        ("LimitSL", g(classic(sl))), ("RequoteCount", requotes), ("OperationDateTime", g(day))])
    attrs("price_%s" % name, 15, pid, [
        ("InstrumentId", instr), ("Lot", lot), ("IsSetTP", tp[0]), ("LimitTP", g(classic(tp))),
        ("IsSetSL", sl[0]), ("LimitSL", g(classic(sl)))])

# A requote body (195): process id, offer time-out (ms), rate, commission, day number, then
# bytes the offer does not read.
write("requote_195.bin", struct.pack("<iiidd", 41, 5000, 13763, 1.5, 45000.25) + b"\x07\x07")
