#!/usr/bin/env python3
"""Writes the session sounds of this folder: short 22.05 kHz mono tones."""
import math
import os
import struct
import wave

# File name: (frequency in Hz, 0 for a pause; milliseconds) in order.
TONES = {
    'startVantor': [(523, 90), (659, 90), (784, 140)],
    'logout': [(784, 90), (523, 160)],
    'GetPrice': [(988, 70)],
    'ConfPlus': [(659, 80), (880, 120)],
    'ConfMinus': [(440, 90), (349, 150)],
    'mail': [(1175, 60), (0, 40), (1175, 60)],
    'ConfDeal': [(698, 70), (880, 110)],
    'Doing': [(587, 60)],
}
RATE = 22050

for name, steps in TONES.items():
    frames = bytearray()
    for frequency, ms in steps:
        count = int(RATE * ms / 1000)
        for i in range(count):
            envelope = min(1.0, i / (RATE * 0.005), (count - i) / (RATE * 0.01))
            value = 0 if frequency == 0 else int(12000 * envelope * math.sin(2 * math.pi * frequency * i / RATE))
            frames += struct.pack('<h', value)
    with wave.open(os.path.join(os.path.dirname(os.path.abspath(__file__)), name + '.wav'), 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))
