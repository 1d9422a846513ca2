#!/usr/bin/env python3
"""Expected values of the engine's table tests, worked apart from the code with decimal
arithmetic, halves rounded away from zero. Run it to print every table row's figures."""
from decimal import Decimal as D, ROUND_HALF_UP


def rnd(x, n):
    return D(x).quantize(D(1).scaleb(-n), rounding=ROUND_HALF_UP)


def profit(lot, rate, divider, digits, price, reverse, base=None, base_reverse=False):
    """Floating profit in US dollars of a position of `lot` opened at `rate` points."""
    lot, rate, price, divider = D(lot), D(rate), D(price), D(divider)
    d = rnd(divider * (price - rate / divider), 1)
    if lot < 0:
        d = -d
    q = abs(lot) * D(10) ** -digits
    if base is not None:
        q = q * D(base) if base_reverse else q / D(base)
    elif not reverse:
        q = q / price
    return rnd(q * d, 2)


def average(deal_rate, d, cur_rate, c, p):
    s = D(10) ** p
    avg = rnd((D(deal_rate) / s * d + D(cur_rate) / s * c) / (c + d), p)
    return rnd(avg * s, p)


def minimal(lot, min_lot, step, current):
    m = rnd(abs(D(lot) / D(min_lot) * D(step)), 2)
    mp = ml = m
    if current > 0:
        mp = D(0) if m == 0 else D(current) + m
    else:
        ml = D(0) if m == 0 else abs(D(current)) + m
    return mp, ml


def margin_call(deposit, positions):
    """positions: (profit, commission) in list order; closes all, highest profit first."""
    dep = D(deposit)
    rows = []
    order = sorted(range(len(positions)), key=lambda i: -D(positions[i][0]))
    for k, i in enumerate(order):
        p, comm = D(positions[i][0]), D(positions[i][1])
        amount = p
        if k == len(order) - 1 and p < 0 and abs(p) > dep:
            amount = -dep
        dep = max(D(0), dep + amount)
        rows.append(("close", i, rnd(amount, 2), dep))
        if amount <= 0:
            dep = max(D(0), dep + comm)
            rows.append(("payback", i, comm, dep))
    return rows


print("valuation")
print(" EUR/USD long", profit(1000000, 12000, 10000, 4, "1.2050", True))
print(" EUR/USD short", profit(-1000000, 12000, 10000, 4, "1.2050", True))
print(" USD/JPY long", profit(1000000, 10000, 100, 2, "101.00", False))
print(" EUR/JPY long", profit(1000000, 13000, 100, 2, "131.00", False, base="100.00"))
print(" EUR/CHF short", profit(-500000, 11000, 10000, 4, "1.0950", False, base="0.9000"))
print(" GBP/USD half point", profit(250000, 15000, 10000, 4, "1.49995", True))
print(" USD/CHF short", profit(-1000000, 9000, 10000, 4, "0.9123", False))
print(" gold", profit(3, 130000, 100, 2, "1312.50", True))
print("changes")
print(" increase rate", average(12100, 1000000, 12000, 1000000, 4), "commission", rnd(abs(D("0.0004") * 1000000), 2))
print(" decrease rate", average(12100, -400000, 12000, 1000000, 4))
print(" decrease profit", profit(1000000, 12000, 10000, 4, "1.2010", True), profit(1000000, 12000, 10000, 4, "1.1997", True))
print(" decrease commission", -rnd(abs(D(400) * -400000 / 1000000), 2))
print(" reverse rate", average(12100, -1500000, 12000, 1000000, 4), "commission", abs(D("0.0004") * -500000))
print(" delete at 11995", profit(1000000, 12000, 10000, 4, "1.1995", True))
print(" delete at 12005", profit(1000000, 12000, 10000, 4, "1.2005", True))
print(" sum value of 2000000 at 12050, 4 digits", -12050 * 10000 * 2000000 // 10 ** 4)
print("an account's deals (EUR/USD, deposit 20000)")
print(" open 1000000 at 1.2000, commission", D("0.0004") * 1000000)
print(" decrease by 400000 at 1.2100 with the quote 1.1997: profit", profit(1000000, 12000, 10000, 4, "1.1997", True),
      "commission back", rnd(abs(D(400) * 400000 / 1000000), 2), "rate", average(12100, -400000, 12000, 1000000, 4))
print(" reverse by 1500000 at 1.1997: profit carried", profit(600000, 11933, 10000, 4, "1.1997", True),
      "commission", abs(D("0.0004") * (600000 - 1500000)), "rate", average(11997, -1500000, 11933, 600000, 4))
print(" close 900000 at 1.2100: profit", profit(-900000, 12040, 10000, 4, "1.2100", True))
print("minimal limits")
print(" EUR 10000 flat", *minimal(10000, 1000, "1.2", 0))
print(" EUR 10000 profit 30", *minimal(10000, 1000, "1.2", 30))
print(" EUR 10000 loss 30", *minimal(10000, 1000, "1.2", -30))
print(" gold 3", *minimal(3, 1, "2.0", 0))
print(" silver -125", *minimal(-125, 50, "10.0", 0))
print(" EUR 500 flat", *minimal(500, 1000, "1.2", 0))
print("limit hits (EUR/USD 20000 at 1.2000, commission", rnd(D("0.0004") * 20000, 2), ")")
print(" minimal limits of the lot", *minimal(20000, 1000, "1.2", 0))
for price in ("1.20249", "1.20250", "1.20365", "1.19851", "1.19850", "1.19700"):
    print(" ", price, profit(20000, 12000, 10000, 4, price, True))
print("margin calls")
print(" EUR 10000 at 1.2020", profit(10000, 12000, 10000, 4, "1.2020", True),
      "GBP 10000 at 1.4990", profit(10000, 15000, 10000, 4, "1.4990", True),
      "AUD 100000 at 0.7950", profit(100000, 8000, 10000, 4, "0.7950", True))
print(" EUR 100000 at 1.1970", profit(100000, 12000, 10000, 4, "1.1970", True),
      "GBP 100000 at 1.4970", profit(100000, 15000, 10000, 4, "1.4970", True))
for deposit, positions in ((400, [(20, 4), (-10, 4), (-500, 40)]),
                           (100, [(-500, 40)]),
                           (500, [(-300, 40), (-300, 40)]),
                           (400, [(-500, 40), (20, 4), (-10, 4)])):
    print(" deposit", deposit, positions)
    for row in margin_call(deposit, positions):
        print("  ", *row)
print("journal")
print(" 765 rows of 105 bytes:", 765 * 105, "first packet rows", 64996 // 105, "bytes", 64996 // 105 * 105)
