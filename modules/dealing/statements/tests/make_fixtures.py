#!/usr/bin/env python3
"""Writes the statement answer fixtures from the frame tables with struct: start (198), name
(202), data (203) and end (199) frame bodies, and the XML notes 21 and 26 as the body of one
type-216 chunk. Usage: make_fixtures.py [fixture folder]"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "fixtures")
REPORT_ID = 7


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def day(year, month, mday, hour=0, minute=0):
    """Days since 1899-12-30, the time of day as the fraction."""
    import datetime
    delta = datetime.datetime(year, month, mday, hour, minute) - datetime.datetime(1899, 12, 30)
    return delta.days + delta.seconds / 86400.0


def text(value):
    """A length byte and that many bytes of UTF-16LE ending with a NUL character."""
    data = value.encode("utf-16-le") + b"\0\0" if value else b""
    return struct.pack("<B", len(data)) + data


def operation(kind, time, code, amount, first, second, price=0.0, digits=4, tp=0.0, sl=0.0, commission=0.0,
              completed=0.0, balance=0.0, current=0.0, comment=""):
    record = struct.pack("<Bdid3s3sdBdddddd", kind, time, code, amount, first.encode(), second.encode(), price,
                         digits, tp, sl, commission, completed, balance, current)
    assert len(record) == 84
    return record + text(comment)


def head(report_id, sort, begin, end):
    body = struct.pack("<iBBdd", report_id, 0, sort, begin, end)
    assert len(body) == 22
    return body


def xml_chunk(xml, process_id, sub_note):
    """One last chunk of an 8-bit XML message: process id, code type 0, sub-note, last, length."""
    data = xml.encode("latin-1")
    return struct.pack("<iiiBH", process_id, 0, sub_note, 1, len(data)) + data


os.makedirs(OUT, exist_ok=True)
ID = struct.pack("<i", REPORT_ID)
T = day(2026, 12, 16, 10, 30)

write("head_198.bin", head(REPORT_ID, 0, 5000.0, 5123.45))
write("head_198_type.bin", head(REPORT_ID, 1, 5000.0, 5123.45))
write("head_198_sort5.bin", head(REPORT_ID, 5, 1.0, 2.0))
write("head_198_short.bin", head(REPORT_ID, 1, 5000.0, 5123.45)[:16])
write("name_202.bin", ID + text("A1") + text("trader@example.com") + text("Ann <Lee>") + b"\x05"
      + "X".encode("utf-16-le") + b"\0\0")
write("end_199.bin", ID)
write("end_199_other.bin", struct.pack("<i", REPORT_ID + 1))

# Sorted by time: every layout once; the GBP/CHF trade matches no instrument.
time_rows = [
    operation(0, T, 1, 100000.0, "EUR", "USD", 1.23456, 5, 0.0, 1.2, 2.5, 0.0, 5000.0, 10.0, "Open <EUR> & co"),
    operation(0, T, 3, -1.5, "EUR", "USD", 1.2, 4, 1.3, 0.0, 0.0, 7.25, 5007.25, 0.0, ""),
    operation(1, T, 8, 500.0, "", "", balance=5507.25, comment="Deposit"),
    operation(2, T, 10, 0.0, "", "", comment="Swap \u0441\u0447\u0451\u0442"),
    operation(0, T, 12, 0.4, "XAU", "USD", 1900.5, 2, comment="Sum"),
    operation(0, T, 26, 0.0, "EUR", "USD", commission=1.5, balance=5505.75, comment="Repayment"),
    operation(0, T, 1, 1000.0, "GBP", "CHF", 1.1, 4, comment="Lost"),
    operation(0, T, 5, 1000.0, "EUR", "USD", 1.25, 4, completed=42.0, comment="Fixed"),
]
write("data_203_time.bin", ID + b"".join(time_rows))

# Sorted by type: EUR/USD twice, XAU/USD, EUR/USD again (a new group), a lost trade, three
# financial operations (a deposit, a withdrawal, one of 0) and another operation.
type_rows = [
    operation(0, T, 1, 1000.0, "EUR", "USD", 1.2, 4, commission=1.0, completed=5.0, comment="e1"),
    operation(0, T, 6, 1000.0, "EUR", "USD", 1.2, 4, commission=2.0, completed=99.0, comment="e2"),
    operation(0, T, 3, 10.0, "XAU", "USD", 1900.0, 2, commission=3.0, completed=-4.0, comment="x1"),
    operation(0, T, 3, 1000.0, "EUR", "USD", 1.3, 4, commission=0.5, completed=8.0, comment="e3"),
    operation(0, T, 3, 1000.0, "GBP", "CHF", 1.3, 4, commission=100.0, completed=100.0, comment="lost"),
    operation(1, T, 8, 500.0, "", "", comment="in"),
    operation(1, T, 9, -100.0, "", "", comment="out"),
    operation(1, T, 8, 0.0, "", "", comment="zero"),
    operation(2, T, 10, 0.0, "", "", comment="Rollover"),
]
write("data_203_type.bin", ID + b"".join(type_rows))
write("data_203_other_id.bin", struct.pack("<i", REPORT_ID + 1) + type_rows[0])
write("data_203_bad_kind.bin", ID + type_rows[0] + operation(5, T, 1, 1.0, "EUR", "USD") + type_rows[2])
# A comment longer than the body and a record cut short: the reader keeps what fits.
bare = operation(0, T, 1, 1000.0, "EUR", "USD", comment="")[:84]
write("data_203_cut.bin", ID + type_rows[0] + bare + text("ab") + bare + b"\x40" + "cd".encode("utf-16-le"))
write("data_203_short.bin", ID + type_rows[0] + bare[:40])

write("header_21.xml", xml_chunk('<File Operation="1" Order="1" DepositBegin="100.5" DepositEnd="200.25" '
                                 'IncentivesBegin="3" IncentivesEnd="4.5"/>', 33, 21))
write("reply_26.xml", xml_chunk('<File><RequestParameters StartDateRequest="2026-12-01" EndDateRequest="2026-12-16" '
                                'TimeStamp="ts 1" ReportType="1" ReportPeriod="4" ViewTypeReport="2"/>'
                                '<Report><html><head><title>S</title></head><body><table class="report-table">'
                                '<tr><td>1</td></tr></table><script>alert(1)</script></body></html></Report>'
                                '</File>', 34, 26))
write("reply_26_bare.xml", xml_chunk('<File><RequestParameters TimeStamp="t"/></File>', 35, 26))
