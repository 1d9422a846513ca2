#!/usr/bin/env python3
"""The candles that get news with the rate-of-change filter, computed with numpy.

Input on stdin: one line "N", one line of bar ranges (high - low) and one line of candle
indices that hold a news; output: the candle indices that pass the filter and hold a news.
A candle passes when its rate of change |r_i| = |(R_i - R_i-1) / R_i-1| (0 when R_i-1 is 0)
is the highest of its last N + 1 rates and is positive; the first N + 2 candles never pass.
"""
import sys

import numpy as np

lines = sys.stdin.read().split("\n")
n = int(lines[0])
ranges = np.array([float(x) for x in lines[1].split()], dtype=np.float64)
with_news = set(int(x) for x in lines[2].split())

prev = ranges[:-1]
rates = np.zeros(len(ranges))
rates[1:] = np.where(prev == 0, 0.0, np.abs((ranges[1:] - prev) / np.where(prev == 0, 1.0, prev)))
floor = np.finfo(np.float64).tiny
passed = []
for i in range(n + 2, len(ranges)):
    highest = max(floor, rates[i - n:i + 1].max())
    if not highest > rates[i] and i in with_news:
        passed.append(i)
print(" ".join(str(i) for i in passed))
