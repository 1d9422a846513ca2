#!/usr/bin/env python3
"""Writes the session record fixtures from the record tables with struct, and the values each
must decode to (expected.txt: fixture, field, value, one per line). XML messages are written as
the body of one type-216 chunk. Also seeds the fuzz corpus of the session readers.
Usage: make_fixtures.py [fixture folder] [corpus folder]"""
import os
import re
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "fixtures")
CORPUS = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, "..", "..", "fuzz", "corpus", "sessionpackets")
KEY_HEADER = os.path.join(HERE, "..", "..", "core", "scramblerkey.h")
expected = []


def state(fixture, **values):
    for field, value in values.items():
        expected.append("%s %s %s" % (fixture, field, value))


def write(name, data, corpus_type=None):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)
    if name.endswith(".xml"):
        corpus_type = 216
    if corpus_type is not None:
        # A corpus entry is the frame type (u16) followed by the body.
        with open(os.path.join(CORPUS, os.path.splitext(name)[0]), "wb") as f:
            f.write(struct.pack("<H", corpus_type) + data)


def key():
    text = open(KEY_HEADER).read()
    table = text[text.index("{") + 1:text.index("}")]
    return [int(v, 16) for v in re.findall(r"0x[0-9a-fA-F]+", table)]


def scramble(data):
    """The dealing scrambler: input reversed, each byte negated, then xor with the key."""
    k = key()
    return bytes(((-data[len(data) - 1 - i]) & 0xFF) ^ k[i % len(k)] for i in range(len(data)))


def utf16(text):
    return text.encode("utf-16-le")


def xml_chunk(xml, process_id=-1, sub_note=0):
    """One last chunk of an 8-bit XML message: process id, code type 0, sub-note, last, length."""
    data = xml.encode("latin-1")
    return struct.pack("<iiiBH", process_id, 0, sub_note, 1, len(data)) + data


def f32(value):
    return struct.unpack("<f", struct.pack("<f", value))[0]


os.makedirs(OUT, exist_ok=True)
os.makedirs(CORPUS, exist_ok=True)

# Rejects. Binary: source u8, code u16, UTF-16 text to the end of the body.
write("reject_binary.bin", struct.pack("<BH", 146, 106) + utf16("Price changed"), 160)
state("reject_binary.bin", count=1, source=146, code=106, text="Price changed", processId=0)
write("reject_binary_head.bin", struct.pack("<BH", 44, 7), 44)
state("reject_binary_head.bin", count=1, source=44, code=7, text="", processId=0)
write("reject_binary_odd.bin", struct.pack("<BH", 165, 3) + utf16("No") + b"\x41", 165)
state("reject_binary_odd.bin", count=1, source=165, code=3, text="No", processId=0)
write("reject_binary_short.bin", struct.pack("<B", 9) + b"\x01", 166)
state("reject_binary_short.bin", count=0)
# Text only (frame 106): the whole body is the text; source 0 and code 106 are the caller's.
write("reject_text.bin", utf16("Market closed") + b"\x20", 106)
state("reject_text.bin", count=1, source=0, code=106, text="Market closed", processId=0)
write("reject_text_odd.bin", b"\x41", 106)
state("reject_text_odd.bin", count=1, source=0, code=106, text="", processId=0)
# Instant (frame 194): process id, code, text length in bytes, text.
text = utf16("Not enough money")
write("reject_instant.bin", struct.pack("<iiH", 31, 1451, len(text)) + text, 194)
state("reject_instant.bin", count=1, source=0, code=1451, text="Not enough money", processId=31)
write("reject_instant_odd.bin", struct.pack("<iiH", 32, 5, 5) + utf16("Ab") + b"\x43", 194)
state("reject_instant_odd.bin", count=1, source=0, code=5, text="Ab", processId=32)
write("reject_instant_short.bin", struct.pack("<iiB", 33, 5, 0), 194)
state("reject_instant_short.bin", count=0)
write("reject_instant_cut.bin", struct.pack("<iiH", 34, 5, 40) + utf16("cut"), 194)
state("reject_instant_cut.bin", count=0)
# The game-mode dealing server's form: the length counts the whole body, the text ends with a zero.
whole = utf16("Price expired") + b"\x00\x00"
write("reject_instant_whole.bin", struct.pack("<iiH", 35, 0, 10 + len(whole)) + whole, 194)
state("reject_instant_whole.bin", count=1, source=0, code=0, text="Price expired", processId=35)
# XML reject: "ErrorId" and "MSG", the message's process id.
write("reject.xml", xml_chunk('<File ErrorId="1453" MSG="Account too small"/>', 41, 10))
state("reject.xml", count=1, source=0, code=1453, text="Account too small", processId=41)
write("reject_empty.xml", xml_chunk("<File/>", 42, 10))
state("reject_empty.xml", count=1, source=0, code=0, text="", processId=42)

# Market ranges 185: process id, deal type, range, bottom, top.
write("marketranges_185.bin", struct.pack("<iHhHH", 12, 1, 15, 0, 40), 185)
state("marketranges_185.bin", processId=12, dealType=1, marketRange=15, bottom=0, top=40, actualPrice="false")
write("marketranges_actual.bin", struct.pack("<iHhHH", 13, 2, -1, 0, 40), 185)
state("marketranges_actual.bin", processId=13, dealType=2, marketRange=-1, bottom=0, top=40, actualPrice="true")
# The 186 body the first of them gives for process id 77: process id, deal type, range.
write("changetypedeal_186.bin", struct.pack("<iHh", 77, 1, 15))

# User information 5: login field of 21 bytes, lots as float32, deposit float32, then the rest.
body = struct.pack("<21sfffddidiiB", b"demo1024", 0.29, 12.5, 2500.0, 1.5, 3.0, 50, 0.0005, 3, 19, 2)
assert len(body) == 70
write("userinfo_5.bin", body, 5)
state("userinfo_5.bin", login="demo1024", minLot=2900, maxLot=125000, stepLot=2900, deposit=2500.0,
      commission=0.003, swapCommission=0.006, serverMargin=50, minLimitPL=0.0005, groupType=3, nvlq="true",
      accountKind=2, accountType=0, incentive=0.0, hasMarginCall="false", marginCall=0.0, stopOut=0.0)
# A login field without a zero byte is cut at 21 bytes.
body = struct.pack("<21sfffddidiiB", b"L" * 21, 1.0, 2.0, 10.0, -1.0, -1.0, 0, 0.0, 0, 0, 255)
write("userinfo_5_longlogin.bin", body, 5)
state("userinfo_5_longlogin.bin", login="L" * 21, minLot=10000, maxLot=20000, stepLot=10000)
# User information 201: doubles, the extended fields, one byte not read, the UTF-16 login.
body = struct.pack("<ddddd i d iiBBqqB", 0.28999999, 50.0, 10000.0, 2.0, 4.0, 100, 0.001, 1, 7, 3, 1,
                   123456789, -98765, 0) + utf16("Trader\u0416") + b"\0\0"
assert len(body) == 79 + 2 * 7 + 2
write("userinfo_201.bin", body, 201)
state("userinfo_201.bin", login="Trader\u0416", minLot=2899, maxLot=500000, stepLot=2899, deposit=10000.0,
      commission=0.004, swapCommission=0.008, serverMargin=100, minLimitPL=0.001, groupType=1, nvlq="false",
      accountKind=3)
# A login without its zero unit ends at the body.
body = struct.pack("<ddddd i d iiBBqqB", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14) + utf16("ab") + b"c"
write("userinfo_201_cut.bin", body, 201)
state("userinfo_201_cut.bin", login="ab", minLot=10000, maxLot=20000, deposit=3.0)
# User information 213: integer lots with their own step.
body = struct.pack("<qqqddd i d iiBB", 1000, 500000, 500, 777.25, 1.0, 0.5, 25, 0.0, 4, 2, 1, 0) + utf16("step") + b"\0\0"
assert len(body) == 70 + 10
write("userinfo_213.bin", body, 213)
state("userinfo_213.bin", login="step", minLot=1000, maxLot=500000, stepLot=500, deposit=777.25,
      commission=0.002, swapCommission=0.001, serverMargin=25, groupType=4, accountKind=1)
# XML user information (sub-note 2).
write("userinfo.xml", xml_chunk('<File MinLotUSD="2000" MaxLotUSD="900000" MinStepUSD="1000" Deposit="5000.5" '
                                'Comission="1" ComissionSwap="2" Margin="40" MinLimitPL="0.01" GroupType="6" '
                                'BankId="19" Virtuall="4" LoginName="xmluser" IsTemporary="1" NoWithdraw="150" '
                                'MarginCallLevel="50" StopOutLevel="20"/>', -1, 2))
state("userinfo.xml", login="xmluser", minLot=2000, maxLot=900000, stepLot=1000, deposit=5000.5, commission=0.002,
      swapCommission=0.004, serverMargin=40, minLimitPL=0.01, groupType=6, nvlq="true", accountKind=4,
      accountType=1, incentive=150.0, hasMarginCall="true", marginCall=50.0, stopOut=20.0)
write("userinfo_plain.xml", xml_chunk('<File LoginName="plain"/>', -1, 2))
state("userinfo_plain.xml", login="plain", minLot=1000, maxLot=1000, stepLot=1000, commission=-0.002,
      accountKind=255, accountType=0, hasMarginCall="false")
write("userinfo_registered.xml", xml_chunk('<File IsTemporary="0"/>', -1, 2))
state("userinfo_registered.xml", accountType=2)

# User state 170: login id, value float32, state, extra, UTF-16 message.
body = struct.pack("<hfBh", 12, 2.5, 2, -3) + utf16("Account blocked") + b"\0\0"
write("userstate_170.bin", body, 170)
state("userstate_170.bin", loginId=12, value=2.5, state=2, extra=-3, message="Account blocked")
write("userstate.xml", xml_chunk('<File LoginID="70000" MessageType="257" Message="Change password"/>', -1, 13))
state("userstate.xml", loginId=struct.unpack("<h", struct.pack("<H", 70000 & 0xFFFF))[0], value=0.0,
      state=257 & 0xFF, extra=0, message="Change password")

# Versions 172: major, minor, release, build.
write("version_172.bin", struct.pack("<HHHi", 4, 12, 65535, 20571), 172)
state("version_172.bin", text="4.12.65535 (20571)")

# Login data 192: user id, protocol version, then the option bytes (keys 4, 8, 64 on the first
# byte, 256 on the second).
write("logindata_192.bin", struct.pack("<iH", 5012, 3) + bytes([0x4C, 0x01]), 192)
state("logindata_192.bin", userId=5012, protocol=3, key4="true", key8="true", key64="true", key128="false",
      key256="true", key512="false")

# Deal options 215: scrambled flag, text length, 8-bit XML.
xml = b'<File BtnCancelInstant="1500" AnalyticsWebRefreshCode="3"/>'
write("dealoptions_215.bin", struct.pack("<BH", 0, len(xml)) + xml, 215)
state("dealoptions_215.bin", btnCancel=1500, refresh=3)
write("dealoptions_215_scrambled.bin", struct.pack("<BH", 1, len(xml)) + scramble(xml), 215)
state("dealoptions_215_scrambled.bin", btnCancel=1500, refresh=3)
xml = b"<File/>"
write("dealoptions_215_none.bin", struct.pack("<BH", 0, len(xml)) + xml, 215)
state("dealoptions_215_none.bin", btnCancel=-1, refresh=-1)
xml = b'<File BtnCancelInstant="250"/>\0garbage'
write("dealoptions_215_zero.bin", struct.pack("<BH", 0, len(xml)) + xml, 215)
state("dealoptions_215_zero.bin", btnCancel=250, refresh=-1)

# Tariff 212: id, colour RGB, reserved, UTF-16 name.
write("tariff_212.bin", struct.pack("<iIH", 206, 0x8A2BE2, 9) + utf16("Exclusive") + b"\0\0", 212)
state("tariff_212.bin", id=206, color="#8a2be2", name="Exclusive", service=9, logo=":/exclusiveLevel.png")
write("tariff_212_unknown.bin", struct.pack("<iIH", 300, 0xFF0000, 0) + utf16("Other") + b"\0\0", 212)
state("tariff_212_unknown.bin", id=300, color="#ff0000", name="Other", service=0, logo="(null)")

# Leverage 205: count, then id u8, start i32, leverage i32 per record.
records = [(1, 0, 100), (1, 10000, 50), (2, 0, 200)]
body = struct.pack("<H", len(records)) + b"".join(struct.pack("<Bii", *r) for r in records)
write("leverage_205.bin", body, 205)
state("leverage_205.bin", entries="1:0:10000:100:0;1:10000:2147483647:50:0;2:0:2147483647:200:0")
# The count claims four records, the body holds two and a half: the last whole one ends it.
body = struct.pack("<H", 4) + b"".join(struct.pack("<Bii", *r) for r in records[:2]) + b"\x02\x00"
write("leverage_205_cut.bin", body, 205)
state("leverage_205_cut.bin", entries="1:0:10000:100:0;1:10000:2147483647:50:0")
write("leverage_205_empty.bin", b"\x05", 205)
state("leverage_205_empty.bin", entries="")
# The XML table: the second interval has no instruments, the third still counts.
write("leverage.xml", xml_chunk(
    '<File><IntervalList>'
    '<IntervalItem RangeOf="0" RangeTo="300000"><InstrumentList>'
    '<InstrumentItem InstrId="1" Leverage="100"/><InstrumentItem InstrId="26" MarginRequirement="27"/>'
    '</InstrumentList></IntervalItem>'
    '<IntervalItem RangeOf="300000" RangeTo="500000"><InstrumentList/></IntervalItem>'
    '<IntervalItem RangeOf="500000" RangeTo="2147483647"><InstrumentList>'
    '<InstrumentItem InstrId="1" Leverage="20"/></InstrumentList></IntervalItem>'
    '</IntervalList></File>', -1, 24))
state("leverage.xml", entries="1:0:300000:100:0;26:0:300000:0:27;1:500000:2147483647:20:0")

with open(os.path.join(OUT, "expected.txt"), "w") as f:
    f.write("\n".join(expected) + "\n")
