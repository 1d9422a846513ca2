#!/usr/bin/env python3
"""Writes the dealing record fixtures from the record tables with struct, and the values each
must decode to (expected.txt: fixture, record index, field, value). Also seeds the fuzz corpora.
Usage: make_fixtures.py [fixture folder] [corpus folder]"""
import decimal
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "fixtures")
CORPUS = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, "..", "..", "fuzz", "corpus")
expected = []


def state(name, index, **values):
    for field, value in values.items():
        expected.append("%s %d %s %r" % (name, index, field, value))


def write(name, data):
    with open(os.path.join(OUT, name), "wb" if isinstance(data, bytes) else "w") as f:
        f.write(data)


def limit(amount):
    """A limit given as a double: 0 or -1 is none, else amount x 100 rounded half away."""
    if amount in (0.0, -1.0):
        return 0, 0
    return 1, int(decimal.Decimal(repr(amount)).quantize(decimal.Decimal("0.01"), decimal.ROUND_HALF_UP) * 100)


def float_lot(lot):
    """A float lot x 10,000 in single precision, truncated."""
    f = struct.unpack("<f", struct.pack("<f", lot))[0]
    scaled = struct.unpack("<f", struct.pack("<f", f * 10000))[0]
    return int(scaled)


def day(unix):
    return 25569 + unix / 86400.0


# Instruments: identifier, cross quote, divider, reverse, precision, id, base, quote.
INSTRUMENTS = [
    (b"EUR", b"", 10000, 1, 4, 1, b"EUR", b"USD"),
    (b"JPY", b"", 100, 0, 2, 2, b"USD", b"JPY"),
    (b"EURJPY", b"JPY", 100, 0, 2, 5, b"EUR", b"JPY"),
    (b"XAU", b"", 100, 1, 2, 7, b"XAU", b"USD"),
]
body = b""
for i, (ident, cross, divider, reverse, precision, iid, base, quote) in enumerate(INSTRUMENTS):
    body += struct.pack("<7s7sHBBB3s3s", ident, cross, divider, reverse, precision, iid, base, quote)
    state("instruments_90.bin", i, identifier=ident.decode(), crossQuote=cross.decode(), divider=divider,
          reverse=reverse, precision=precision, id=iid, baseValue=base.decode(), quoteValue=quote.decode(),
          stepLot=1)
assert len(body) == 100
write("instruments_90.bin", body)

write("instruments.xml", """<File>
 <InstrList>
  <InstrItem Id="EUR" CrossQuote="" Divider="10000" Reverse="1" InstrId="1" BaseVal="EUR" QuoteVal="USD"
   Alias="Euro" Units="EUR" MinLot="1000" MaxLot="500000" MaxLotDeal="100000" StepLot="1000"
   Commiss="2.5" MinLimitPL="10" UseLeverage="0"/>
  <InstrItem Id="GBPJPY" CrossQuote="JPY" Divider="1000" Reverse="0" InstrId="9" BaseVal="GBP" QuoteVal="JPY"/>
 </InstrList>
</File>
""")
state("instruments.xml", 0, identifier="EUR", crossQuote="", divider=10000, reverse=1, precision=4, id=1,
      baseValue="EUR", quoteValue="USD", alias="Euro", units="EUR", minLot=1000, maxLot=500000,
      maxLotDeal=100000, stepLot=1000, commission=2.5, minLimitPL=10.0, useLeverage=0)
state("instruments.xml", 1, identifier="GBPJPY", crossQuote="JPY", divider=1000, reverse=0, precision=3, id=9,
      baseValue="GBP", quoteValue="JPY", alias="", stepLot=1000, useLeverage=1)

# Position list records. Values: instrument, lot, rate, digits, TP, SL, hits, commission, closing id,
# closed rate, closed profit, close time, fixed profit, summed value, date.
T0 = day(1387274400)  # 2013-12-17 10:00:00


def positions_dlc(name, rows, with_date):
    out = b""
    for i, r in enumerate(rows):
        rec = struct.pack("<BqdBBqBqBBdiddddq", r["id"], r["lot"], r["rate"], r["digits"], r["tp"][0], r["tp"][1],
                          r["sl"][0], r["sl"][1], r["hitTP"], r["hitSL"], r["comm"], r["closed"], r["closedRate"],
                          r["closedPL"], r["closeTime"], r["fixed"], r["sumVal"])
        assert len(rec) == 90
        if with_date:
            rec += struct.pack("<d", r["date"])
        out += rec
        state(name, i, instrId=r["id"], lot=r["lot"], priceInPoints=r["rate"], digits=r["digits"],
              tpState=r["tp"][0], tpValue=r["tp"][1], slState=r["sl"][0], slValue=r["sl"][1], hitTP=r["hitTP"],
              hitSL=r["hitSL"], commission=r["comm"], closedId=r["closed"], closedRate=r["closedRate"],
              closedProfit=r["closedPL"], closeTime=r["closeTime"], fixedProfit=r["fixed"], sumVal=r["sumVal"],
              date=r["date"] if with_date else 0.0)
    write(name, out)


ROWS = [
    dict(id=1, lot=100000, rate=12345.0, digits=4, tp=(1, 2000), sl=(0, 0), hitTP=0, hitSL=0, comm=1.5, closed=0,
         closedRate=0.0, closedPL=0.0, closeTime=0.0, fixed=0.0, sumVal=0, date=T0),
    dict(id=2, lot=-50000, rate=10250.0, digits=2, tp=(0, 0), sl=(1, 1235), hitTP=0, hitSL=1, comm=0.25,
         closed=77, closedRate=102.75, closedPL=-12.5, closeTime=T0 + 0.5, fixed=3.0, sumVal=-5125000,
         date=T0 + 0.25),
]
positions_dlc("positions_209.bin", ROWS, True)
state("positions_209.bin", 0, floatLot=10.0, shownLot=0.1, rate=1.2345, rateBySumVal=1.2345)
state("positions_209.bin", 1, floatLot=-5.0, shownLot=0.05, rate=102.5,
      rateBySumVal=ROWS[1]["sumVal"] / -10000 / ROWS[1]["lot"])
positions_dlc("positions_196.bin", ROWS, False)

body = b""
for i, (tp, sl) in enumerate([(-1.0, 12.345), (20.0, 0.0)]):
    r = ROWS[i]
    body += struct.pack("<BqdBddBBdidddd", r["id"], r["lot"], r["rate"], r["digits"], tp, sl, r["hitTP"],
                        r["hitSL"], r["comm"], r["closed"], r["closedRate"], r["closedPL"], r["closeTime"], r["fixed"])
    tps, tpv = limit(tp)
    sls, slv = limit(sl)
    state("positions_183.bin", i, instrId=r["id"], lot=r["lot"], priceInPoints=r["rate"], digits=r["digits"],
          tpState=tps, tpValue=tpv, slState=sls, slValue=slv, commission=r["comm"], closedId=r["closed"],
          closeTime=r["closeTime"], fixedProfit=r["fixed"], sumVal=0, date=0.0)
assert len(body) == 160
write("positions_183.bin", body)

body = b""
for i, (lot, rate) in enumerate([(0.1, 12345.5), (-2.5, 105.25)]):
    r = ROWS[i]
    body += struct.pack("<Bffdd BBdiddd".replace(" ", ""), r["id"], lot, rate, 15.0, -1.0, 1, 0, r["comm"],
                        r["closed"], r["closedRate"], r["closedPL"], r["closeTime"])
    state("positions_173.bin", i, instrId=r["id"], lot=float_lot(lot), priceInPoints=rate, digits=0, tpState=1,
          tpValue=1500, slState=0, slValue=0, hitTP=1, hitSL=0, commission=r["comm"], closedId=r["closed"],
          closeTime=r["closeTime"], fixedProfit=0.0, sumVal=0, date=0.0)
assert len(body) == 126
write("positions_173.bin", body)

body = b""
for i, (lot, rate) in enumerate([(0.1, 12345), (-0.3, -5)]):
    r = ROWS[i]
    body += struct.pack("<BfhddBBdiddd", r["id"], lot, rate, 0.0, 7.5, 0, 1, r["comm"], r["closed"],
                        r["closedRate"], r["closedPL"], r["closeTime"])
    state("positions_150.bin", i, instrId=r["id"], lot=float_lot(lot), priceInPoints=float(rate), digits=0,
          tpState=0, slState=1, slValue=750, hitTP=0, hitSL=1, commission=r["comm"], closedId=r["closed"],
          closeTime=r["closeTime"])
# a trailing part of a record is ignored
body += b"\x05\x00\x00"
assert len(body) == 125
write("positions_150.bin", body)

write("positions.xml", """<PositionsList>
 <PositionsItem InstrId="1" Lot="100000" Price="12345" NumDigits="4" LimitTP="2000" LimitSL="-1" HitTP="0"
  HitSL="0" Comission="1.5" ClosedId="0" SumVal="-1234500000" DateLastChange="2013-12-17 10:00:00.000"
  SumComiss="0.75" SumSwapComis="0.5" RateBaseVal="1.25"/>
 <PositionsItem InstrId="5" Lot="-20000" Price="14210" NumDigits="2" LimitSL="1000" ClosedId="12"
  ClosedRate="142.5" ClosedPL="-4.25" FixedPL="1.5" ClosedDate="2013-12-17 22:00:00.500" DateLastChange="bad"/>
</PositionsList>
""")
state("PositionsItem", 0, instrId=1, lot=100000, priceInPoints=12345.0, digits=4, tpState=1, tpValue=2000,
      slState=0, commission=1.5, closedId=0, sumVal=-1234500000, date=T0, totalCommission=1.25, baseRate=1.25,
      closeTime=day(-1), rateBySumVal=1.2345)
state("PositionsItem", 1, instrId=5, lot=-20000, priceInPoints=14210.0, digits=2, tpState=0, slState=1,
      slValue=1000, closedId=12, closedRate=142.5, closedProfit=-4.25, fixedProfit=1.5, closeTime=day(1387317600),
      date=day(-1), baseRate=1.0, totalCommission=0.0)

# Confirmations.
body = b""
for i, (lot, price, tp) in enumerate([(0.5, 12345, 20.0), (-1.25, -77, 0.0)]):
    body += struct.pack("<BfhdddBdB", 1 + i, lot, price, tp, 5.5, 0.75, i, T0, 3 + i)
    tps, tpv = limit(tp)
    state("confirm_148.bin", i, instrId=1 + i, lot=float_lot(lot), price=float(price), tpState=tps, tpValue=tpv,
          slState=1, slValue=550, commission=0.75, special=i, date=T0, subCode=3 + i, processId=0, instant=0,
          type=0, sumVal=0)
assert len(body) == 82
write("confirm_148.bin", body)

body = struct.pack("<BffdddBdB", 2, 3.0, 10250.5, -1.0, 0.0, 1.25, 1, T0, 9)
state("confirm_178.bin", 0, instrId=2, lot=30000, price=10250.5, tpState=0, slState=0, commission=1.25,
      special=1, date=T0, subCode=9, processId=0, instant=0, type=0)
assert len(body) == 43
write("confirm_178.bin", body)

body = struct.pack("<BqddddBdddB", 5, -70000, 14210.0, 30.0, 12.5, 2.0, 0, T0, 0.5, -17.25, 4)
state("confirm_180.bin", 0, instrId=5, lot=-70000, price=14210.0, tpState=1, tpValue=3000, slState=1,
      slValue=1250, commission=2.0, date=T0, retComm=0.5, result=-17.25, subCode=4, processId=-1, instant=1, type=0,
      sumVal=0)
assert len(body) == 67
write("confirm_180.bin", body)

body = struct.pack("<iBqiBqBqdBdddq", 4711, 1, 250000, 12360, 1, 4500, 0, 0, 3.5, 0, T0, 0.0, 12.75, -3090000000)
state("confirm_191.bin", 0, processId=4711, instrId=1, lot=250000, price=12360.0, tpState=1, tpValue=4500,
      slState=0, commission=3.5, date=T0, result=12.75, sumVal=-3090000000, instant=1, type=1, subCode=0)
assert len(body) == 76
write("confirm_191.bin", body)

write("dealconfirm.xml", """<DealConfirm InstrumentId="2" Lot="-30000" Rate="12345.6" IsSetTP="1" LimitTP="2500"
 IsSetSL="0" LimitSL="0" Commission="1.5" OperationDateTime="2013-12-17 10:00:00.000" ReturnCommission="0.5"
 PL="-8.75" SumVal="3000000" MessageConfirm="Deal &lt;b&gt;done&lt;/b&gt;"/>
""")
state("dealconfirm.xml", 0, instrId=2, lot=-30000, price=12346.0, tpState=1, tpValue=2500, slState=0,
      commission=1.5, date=T0, retComm=0.5, result=-8.75, sumVal=3000000, message="Deal <b>done</b>", processId=31,
      instant=1, type=1)
write("orderconfirm.xml", """<OrderConfirm InstrumentId="1" Lot="100000" LimitTP="12.345" LimitSL="-1"
 Commission="0.25"/>
""")
state("orderconfirm.xml", 0, instrId=1, lot=100000, tpState=1, tpValue=1235, slState=0, commission=0.25,
      date=day(-1), message="", processId=32, instant=0, type=0)

# Prices: instrument, unused, points, validity seconds, commission, unused.
body = struct.pack("<BIHBdB", 1, 0xdeadbeef, 12345, 5, 1.25, 0xff) + struct.pack("<BIHBdB", 9, 0, 500, 2, 0.0, 0)
body += b"\x01\x02\x03\x04\x05\x06"
assert len(body) == 40
write("price_151.bin", body)
state("price_151.bin", 0, instrumentId=1, mid=1.2345, validTime=5000, commission=1.25, divider=10000,
      integrallyMid=12345)
state("price_151.bin", 1, instrumentId=9, mid=0.0, validTime=2000, commission=0.0, divider=0, integrallyMid=0)
write("price.xml", '<Price InstrId="2" Mid="102.57" ValidTime="7000" Comission="0.5"/>\n')
state("price.xml", 0, instrumentId=2, mid=102.57, validTime=7000, commission=0.5, divider=100, integrallyMid=10257)


# A stream of mixed frames: empty bodies, type 38 without check byte, the largest body.
def frame(kind, payload):
    return struct.pack("<BH", kind, len(payload)) + payload + (b"" if kind == 38 else bytes([kind]))


FRAMES = [(28, b""), (38, b"abcde"), (38, b""), (150, bytes(range(61))), (1, bytes(i * 7 % 251 for i in range(65535))),
          (200, b""), (90, b"x" * 50), (38, b"\x26\x00"), (255, b"\xff")]
stream = b"".join(frame(k, p) for k, p in FRAMES)
write("frames.bin", stream)
for i, (k, p) in enumerate(FRAMES):
    state("frames.bin", i, type=k, length=len(p), sum=sum(p))

write("expected.txt", "\n".join(expected) + "\n")

# Fuzz seeds: the frame stream, and each record body behind its selector byte.
frames_dir = os.path.join(CORPUS, "dealingframes")
records_dir = os.path.join(CORPUS, "dealingrecords")
os.makedirs(frames_dir, exist_ok=True)
os.makedirs(records_dir, exist_ok=True)
with open(os.path.join(frames_dir, "small"), "wb") as f:
    f.write(b"\x03" + b"".join(frame(k, p) for k, p in FRAMES if len(p) < 100))
SELECTORS = ["positions_150.bin", "positions_173.bin", "positions_183.bin", "positions_196.bin", "positions_209.bin",
             "confirm_148.bin", "confirm_178.bin", "confirm_180.bin", "confirm_191.bin", "price_151.bin",
             "instruments_90.bin", "positions.xml", "dealconfirm.xml", "orderconfirm.xml", "price.xml",
             "instruments.xml"]
for selector, name in enumerate(SELECTORS):
    with open(os.path.join(OUT, name), "rb") as src, open(os.path.join(records_dir, name), "wb") as dst:
        dst.write(bytes([selector]) + src.read())
