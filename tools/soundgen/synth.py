"""Instruments for the menu's music: each returns a list of float samples at RATE.

Everything is plain Python (no third-party modules), so the music rebuilds with Debian's own
python3. Noise comes from seeded generators, so every run writes the same bytes.
"""

import math
import random

RATE = 22050
TAU = 2 * math.pi

_NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """'F#5', 'Bb3', 'C4' -> MIDI note number (C4 = 60)."""
    letter, rest, shift = name[0], name[1:], 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + _NOTE[letter] + shift


def freq(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def adsr(n, attack, decay, sustain, release_at, release):
    """Gain per sample: attack to 1, decay to `sustain`, held until `release_at`, then a fade of
    `release` seconds. The list is n samples long."""
    a = max(1, int(attack * RATE))
    d = max(1, int(decay * RATE))
    r_start = int(release_at * RATE)
    r = max(1, int(release * RATE))
    out = [0.0] * n
    level = 0.0
    for i in range(n):
        if i < r_start:
            if i < a:
                level = i / a
            elif i < a + d:
                level = 1.0 - (1.0 - sustain) * (i - a) / d
            else:
                level = sustain
            out[i] = level
        else:
            k = (i - r_start) / r
            out[i] = level * (1.0 - k) if k < 1.0 else 0.0
    return out


def lead(f, seconds, harmonics=(1.0, 0.0, 0.33, 0.0, 0.2, 0.0, 0.14), vibrato=0.005,
         attack=0.012, sustain=0.7, release=0.09):
    """A reedy lead: a few odd harmonics (a soft square) with a vibrato that sets in late."""
    n = int((seconds + release) * RATE)
    env = adsr(n, attack, 0.12, sustain, seconds, release)
    out = [0.0] * n
    phase = 0.0
    parts = [(k + 1, a) for k, a in enumerate(harmonics) if a and f * (k + 1) < RATE * 0.45]
    for i in range(n):
        t = i / RATE
        depth = vibrato * min(1.0, max(0.0, (t - 0.15) * 4))
        phase += f * (1.0 + depth * math.sin(TAU * 5.5 * t)) / RATE
        p = TAU * phase
        out[i] = env[i] * sum(a * math.sin(k * p) for k, a in parts)
    return out


def bell(f, seconds):
    """A soft electric-piano bell: a sine with a bright partial that dies away quickly."""
    n = int((seconds + 0.6) * RATE)
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        body = math.exp(-1.6 * t) * math.sin(TAU * f * t)
        shine = 0.35 * math.exp(-9.0 * t) * math.sin(TAU * 3.0 * f * t)
        tail = 1.0 if t < seconds else max(0.0, 1.0 - (t - seconds) / 0.6)
        out[i] = (body + shine) * tail * min(1.0, t / 0.004)
    return out


def bass(f, seconds, cutoff=0.12, release=0.05):
    """A round bass: a sawtooth through a one-pole filter that closes after the pluck."""
    n = int((seconds + release) * RATE)
    env = adsr(n, 0.004, 0.25, 0.75, seconds, release)
    out = [0.0] * n
    phase, y = 0.0, 0.0
    for i in range(n):
        phase = (phase + f / RATE) % 1.0
        k = cutoff * (0.45 + 0.55 * math.exp(-i / (0.08 * RATE)))
        y += k * ((2.0 * phase - 1.0) - y)
        out[i] = y * env[i]
    return out


def pluck(f, seconds, seed, damping=0.996, ring=0.25):
    """A plucked string (a delay line fed with a burst of noise and averaged on every pass)."""
    rng = random.Random(seed)
    period = max(2, int(round(RATE / f)))
    line = [rng.uniform(-1.0, 1.0) for _ in range(period)]
    # A softened burst makes a warmer string.
    for i in range(1, period):
        line[i] = 0.5 * (line[i] + line[i - 1])
    n = int((seconds + ring) * RATE)
    stop = int(seconds * RATE)
    out = [0.0] * n
    prev = 0.0
    for i in range(n):
        j = i % period
        cur = line[j]
        out[i] = cur
        d = damping if i < stop else 0.95
        line[j] = d * 0.5 * (cur + prev)
        prev = cur
    return out


def pad(freqs, seconds, detune=0.004, cutoff=0.06):
    """Sustained chord: two slightly detuned saws per note, filtered dark, slow to swell."""
    n = int((seconds + 0.4) * RATE)
    env = adsr(n, 0.25, 0.3, 0.8, seconds, 0.4)
    out = [0.0] * n
    oscs = [(f * (1 + s * detune), 0.0) for f in freqs for s in (-1, 1)]
    phases = [0.0] * len(oscs)
    steps = [f / RATE for f, _ in oscs]
    y = 0.0
    scale = 1.0 / len(oscs)
    for i in range(n):
        total = 0.0
        for k in range(len(phases)):
            phases[k] = (phases[k] + steps[k]) % 1.0
            total += 2.0 * phases[k] - 1.0
        y += cutoff * (total * scale - y)
        out[i] = y * env[i]
    return out


def kick(seed=0):
    n = int(0.35 * RATE)
    out, phase = [0.0] * n, 0.0
    for i in range(n):
        t = i / RATE
        phase += (48.0 + 110.0 * math.exp(-t * 32)) / RATE
        out[i] = math.sin(TAU * phase) * math.exp(-t * 9)
    return out


def snare(seed):
    rng = random.Random(seed)
    n = int(0.22 * RATE)
    out, last = [0.0] * n, 0.0
    for i in range(n):
        t = i / RATE
        x = rng.uniform(-1.0, 1.0)
        hiss = (x - last) * 0.5
        last = x
        tone = 0.5 * math.sin(TAU * 185.0 * t) * math.exp(-t * 30)
        out[i] = (hiss * math.exp(-t * 19) + tone) * min(1.0, t / 0.001)
    return out


def hat(seed, length=0.05):
    rng = random.Random(seed)
    n = int(length * 1.6 * RATE)
    out, a, b = [0.0] * n, 0.0, 0.0
    for i in range(n):
        t = i / RATE
        x = rng.uniform(-1.0, 1.0)
        # Two differences push the noise up to where cymbals live.
        out[i] = (x - 2 * a + b) * 0.25 * math.exp(-t * 3.0 / length)
        a, b = x, a
    return out
