"""The tyres' squeal and the splash of water, synthesised like the other clips (see
make_sounds.py, which writes them with the rest). Seeded noise: the same bytes on every run."""

import math
import random

RATE = 22050


def _lowpass(samples, k):
    out, y = [], 0.0
    for s in samples:
        y += k * (s - y)
        out.append(y)
    return out


def tyres():
    """A loop of one second: rubber sliding on asphalt, a shrill tone that wavers, over a hiss.
    Every partial and the waver make whole cycles in the second, so the loop has no seam."""
    rng = random.Random(71)
    n = RATE
    hiss = _lowpass([rng.uniform(-1, 1) for _ in range(n)], 0.35)
    out = []
    for i in range(n):
        t = i / RATE
        waver = 18 * math.sin(2 * math.pi * 7 * t)
        phase = 2 * math.pi * (1020 * t) + waver / 7 * math.sin(2 * math.pi * 7 * t)
        tone = 0.55 * math.sin(phase) + 0.25 * math.sin(2 * phase + 0.4) + 0.1 * math.sin(3 * phase)
        chatter = 0.6 + 0.4 * math.sin(2 * math.pi * 23 * t) ** 2
        out.append(0.32 * tone * chatter + 0.22 * hiss[i])
    return out


def splash():
    """The truck going into the water: a heavy thump, a rush of spray, bubbles after."""
    rng = random.Random(83)
    n = int(1.4 * RATE)
    rush = _lowpass([rng.uniform(-1, 1) for _ in range(n)], 0.22)
    bubbles = [0.0] * n
    for _ in range(26):
        start = int(rng.uniform(0.25, 1.2) * RATE)
        freq = rng.uniform(320, 900)
        length = int(rng.uniform(0.03, 0.08) * RATE)
        for k in range(min(length, n - start)):
            env = math.sin(math.pi * k / length)
            # Each bubble rises in pitch as it collapses.
            bubbles[start + k] += 0.12 * env * math.sin(2 * math.pi * freq * (1 + k / length) *
                                                        k / RATE)
    out = []
    for i in range(n):
        t = i / RATE
        thump = math.sin(2 * math.pi * (120 - 50 * min(t / 0.25, 1)) * t) * math.exp(-t * 9)
        spray = rush[i] * (min(t / 0.02, 1) * math.exp(-t * 3.2))
        out.append(0.55 * thump + 0.75 * spray + bubbles[i])
    return out


CLIPS = {"tyres.wav": (tyres, RATE), "splash.wav": (splash, RATE)}
