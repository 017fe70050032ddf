#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the default alarm sound, data/Wav/Wav.WAV: a soft two-note chime.

Two bell-like strikes a major third apart (G5, then E5), each a few inharmonic
partials with exponential decay, 22050 Hz mono 16-bit, about 2.5 seconds.
Standard library only, so the sound can be rebuilt anywhere:

    python3 scripts/make-chime.py [output.wav]
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
LENGTH = 2.5  # seconds
PEAK = 0.55  # of full scale: loud enough to notice, not harsh

# (frequency ratio to the note, relative level, decay time constant in seconds)
PARTIALS = [
    (1.0, 1.00, 0.90),
    (2.0, 0.45, 0.55),
    (2.76, 0.22, 0.35),
    (5.40, 0.08, 0.18),
]

# (start in seconds, fundamental in Hz, level)
STRIKES = [
    (0.00, 783.99, 1.0),  # G5
    (0.55, 659.26, 0.9),  # E5, a major third below
]

ATTACK = 0.004  # seconds; a short rise avoids a click
FADE_OUT = 0.25  # seconds; the tail reaches silence exactly at the end


def sample(t):
    value = 0.0
    for start, fundamental, level in STRIKES:
        local = t - start
        if local < 0.0:
            continue
        rise = min(1.0, local / ATTACK)
        for ratio, weight, decay in PARTIALS:
            value += (level * weight * rise * math.exp(-local / decay)
                      * math.sin(2.0 * math.pi * fundamental * ratio * local))
    remaining = LENGTH - t
    if remaining < FADE_OUT:
        value *= max(0.0, remaining / FADE_OUT)
    return value


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "Wav", "Wav.WAV")

    count = int(RATE * LENGTH)
    raw = [sample(i / RATE) for i in range(count)]
    scale = PEAK / max(abs(v) for v in raw)
    frames = b"".join(struct.pack("<h", int(round(v * scale * 32767))) for v in raw)

    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    with wave.open(target, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


if __name__ == "__main__":
    main()
