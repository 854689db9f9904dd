#!/usr/bin/env python3
"""Generates the game's sound clips as small 16-bit mono WAV files in assets/audio/.

Everything is synthesised from sine waves, noise and envelopes, so the clips can be rebuilt
anywhere with a plain python3: `python3 tools/make_sounds.py [OUTPUT_DIR]`. The output is the
same on every run (the noise generator is seeded). Looping clips (engine, music) hold a whole
number of cycles of every partial, so their ends meet without a click. The menu's four tunes
(tools/soundgen/) are whole bars whose last notes ring on into the first bar.
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

# Run by hand from a checkout: leave no __pycache__ beside the sources.
sys.dont_write_bytecode = True

from soundgen.music import TUNES, render  # noqa: E402  (after the bytecode switch)
import sound_effects

RATE = 22050


def tone(freq, seconds, amp=0.5, shape="sine"):
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        phase = (freq * i / RATE) % 1.0
        if shape == "square":
            v = 1.0 if phase < 0.5 else -1.0
        elif shape == "saw":
            v = 2.0 * phase - 1.0
        else:
            v = math.sin(2 * math.pi * phase)
        out.append(v * amp)
    return out


def envelope(samples, attack=0.005, release=0.05):
    n = len(samples)
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i, s in enumerate(samples):
        g = min(1.0, i / a, (n - i) / r)
        out.append(s * max(0.0, g))
    return out


def decay(samples, rate):
    return [s * math.exp(-rate * i / RATE) for i, s in enumerate(samples)]


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def noise(seconds, amp, seed):
    rng = random.Random(seed)
    return [rng.uniform(-amp, amp) for _ in range(int(seconds * RATE))]


def lowpass(samples, k):
    out, y = [], 0.0
    for s in samples:
        y += k * (s - y)
        out.append(y)
    return out


def countdown():
    return envelope(tone(880, 0.18, 0.45, "square"), release=0.03)


def chime():
    notes = [(1046.5, 0.0), (1318.5, 0.08), (1568.0, 0.16)]
    tracks = [concat(silence(start), decay(envelope(tone(f, 0.5, 0.3)), 6)) for f, start in notes]
    return mix(*tracks)


def finish():
    melody = [523.25, 659.25, 783.99, 1046.5]
    parts = [envelope(tone(f, 0.16, 0.35, "square"), release=0.02) for f in melody[:-1]]
    last = decay(envelope(mix(tone(1046.5, 0.9, 0.3, "square"), tone(523.25, 0.9, 0.2))), 3)
    return concat(*parts, last)


def horn(low, high, seconds):
    body = mix(tone(low, seconds, 0.3, "saw"), tone(high, seconds, 0.25, "saw"))
    return envelope(lowpass(body, 0.25), attack=0.02, release=0.08)


def engine_hum():
    # One second holding whole cycles of each partial, so the loop point is seamless.
    seconds = 1.0
    hum = mix(tone(55, seconds, 0.35, "saw"), tone(110, seconds, 0.2), tone(165, seconds, 0.1))
    # Filtering two copies and keeping the second starts the loop in the filter's steady state.
    return lowpass(hum + hum, 0.15)[len(hum):]


def crash():
    bang = decay(lowpass(noise(0.9, 0.9, seed=7), 0.35), 5)
    thud = decay(tone(60, 0.9, 0.6), 8)
    return envelope(mix(bang, thud), attack=0.001, release=0.1)


def music():
    # Four bars at 120 bpm (exactly 8 s); every note lasts a whole number of beats, so the loop
    # lands on a bar line.
    beat = 0.5
    bass = [110.0, 110.0, 146.83, 146.83, 130.81, 130.81, 98.0, 98.0]
    lead = [440.0, 523.25, 587.33, 523.25, 493.88, 440.0, 392.0, 440.0]
    bass_track = concat(*[envelope(tone(f, beat * 2, 0.22, "square"), release=0.04) for f in bass])
    lead_track = concat(
        *[envelope(tone(f, beat, 0.15), attack=0.01, release=0.1) for f in lead * 2])
    return mix(bass_track, lead_track)[: int(8 * RATE)]


def buy():
    # Two bright coin pings and a ring: a purchase.
    ping = [(1975.5, 0.0, 0.25), (2637.0, 0.09, 0.3)]
    tracks = [concat(silence(start), decay(envelope(mix(tone(f, 0.7, 0.3),
                                                        tone(f * 2.76, 0.7, 0.08))), 7))
              for f, start, _ in ping]
    return mix(*tracks)


def click():
    return decay(envelope(tone(2000, 0.03, 0.4), attack=0.0005, release=0.01), 80)


SOUNDS = {
    "countdown.wav": (countdown, RATE),
    "chime.wav": (chime, RATE),
    "finish.wav": (finish, RATE),
    "horn1.wav": (lambda: horn(220, 277, 0.6), RATE),
    "horn2.wav": (lambda: horn(311, 392, 0.5), RATE),
    "horn3.wav": (lambda: horn(174, 220, 0.9), RATE),
    "engine.wav": (engine_hum, RATE),
    "crash.wav": (crash, RATE),
    "music.wav": (music, RATE),
    "click.wav": (click, RATE),
    "buy.wav": (buy, RATE),
}


SOUNDS.update(sound_effects.CLIPS)


def write_wav(path, samples, rate, bits=16):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(bits // 8)
        w.setframerate(rate)
        if bits == 8:
            data = bytes(int(max(-1.0, min(1.0, s)) * 127 + 128) for s in samples)
        else:
            data = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
        w.writeframes(data)


def main():
    here = Path(__file__).resolve().parent
    out_dir = Path(sys.argv[1]) if len(sys.argv) > 1 else here.parent / "assets" / "audio"
    out_dir.mkdir(parents=True, exist_ok=True)
    for name, (make, rate) in SOUNDS.items():
        samples = make()
        # The tune is long; 8-bit samples keep it under the size the repository allows a clip.
        bits = 8 if name == "music.wav" else 16
        write_wav(out_dir / name, samples, rate, bits)
        print(f"{name}: {len(samples) / rate:.2f} s, {(out_dir / name).stat().st_size} bytes")
    # The menu's tunes run for tens of seconds each; 8-bit samples keep them small.
    for tune in TUNES:
        samples = render(tune)
        write_wav(out_dir / tune["file"], samples, RATE, 8)
        print(f"{tune['file']}: {len(samples) / RATE:.2f} s, "
              f"{(out_dir / tune['file']).stat().st_size} bytes")


if __name__ == "__main__":
    main()
