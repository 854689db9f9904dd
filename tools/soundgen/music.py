"""The menu's four background tunes, written out as chords, a melody and a beat per bar.

Each tune is a loop of whole bars: notes that ring past the last bar wrap round onto the first,
so the loop point is seamless. The music button steps through the tunes in this order.
"""

import math

from . import synth
from .synth import RATE, freq, midi

# Chord symbol -> intervals above the root.
_QUALITY = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}

ROAD = {
    "file": "music_road.wav", "bpm": 150, "swing": False,
    "chords": "G D Em C  G D C D  Em C G D  Em C D D",
    "melody": [
        "B4:1 D5:1 G5:1.5 F#5:.5", "E5:1 D5:1 A4:2", "B4:1 D5:1 E5:1 G5:1",
        "F#5:1 E5:.5 D5:.5 E5:2", "B4:1 D5:1 G5:1.5 A5:.5", "B5:1 A5:1 F#5:2",
        "G5:1 E5:1 C5:1 E5:1", "D5:3 r:1", "G5:.5 G5:.5 F#5:.5 E5:.5 B4:2",
        "C5:.5 E5:.5 G5:1 E5:2", "D5:.5 G5:.5 B5:1 A5:1 G5:1", "F#5:2 A5:2",
        "G5:.5 G5:.5 F#5:.5 E5:.5 B4:2", "C5:.5 E5:.5 G5:1 C6:2", "B5:1 A5:1 F#5:1 A5:1",
        "G5:2 r:1 D5:1"],
    "lead": "reed", "bass": "eighths", "comp": ("strum", "pad"),
    "drums": {"k": "x.......x.x.....", "s": "....x.......x...", "h": "x.x.x.x.x.x.x.x."},
    "fill": {"s": "....x.....x.xxxx"}, "fill_every": 8,
}

NIGHT = {
    "file": "music_night.wav", "bpm": 140, "swing": False,
    "chords": "Am F C G  Am F G G  F G Am Am  F G E E",
    "melody": [
        "E5:2 A5:1 G5:1", "F5:1 E5:1 C5:2", "E5:2 G5:1 E5:1", "D5:3 r:1",
        "E5:2 A5:1 B5:1", "C6:1 B5:1 A5:2", "G5:1 A5:1 B5:1 D6:1", "B5:3 r:1",
        "A5:1.5 G5:.5 F5:1 A5:1", "G5:1.5 F5:.5 D5:2", "E5:1 A5:1 C6:1 B5:1", "A5:3 r:1",
        "F5:1 A5:1 C6:1.5 B5:.5", "B5:1 G5:1 D5:2", "E5:1 G#5:1 B5:1 D6:1", "B5:2 G#5:2"],
    "lead": "whistle", "bass": "pulse", "comp": ("arp", "pad"), "echo": 0.3,
    "drums": {"k": "x.........x.....", "s": "........x.......", "h": "x.x.x.x.x.x.x.xx"},
    "fill": {"s": "........x...x.xx"}, "fill_every": 16,
}

DUST = {
    "file": "music_dust.wav", "bpm": 120, "swing": True,
    "chords": "A7 A7 A7 A7  D7 D7 A7 A7  E7 D7 A7 E7",
    "melody": [
        "r:.5 C5:.5 C#5:.5 E5:.5 A5:1 r:1", "G5:.5 A5:.5 G5:.5 E5:.5 C5:1 A4:1",
        "r:.5 C5:.5 C#5:.5 E5:.5 A5:1 G5:.5 E5:.5", "G5:1 A5:1 r:2",
        "r:.5 F5:.5 F#5:.5 A5:.5 D6:1 r:1", "C6:.5 D6:.5 C6:.5 A5:.5 F#5:1 D5:1",
        "E5:.5 G5:.5 A5:1 C6:1 A5:1", "G5:.5 E5:.5 D5:.5 C5:.5 A4:2",
        "B4:.5 D5:.5 E5:.5 G#5:.5 B5:2", "A5:.5 F#5:.5 D5:.5 F#5:.5 A5:2",
        "E5:.5 G5:.5 A5:.5 C6:.5 C#6:1 A5:1", "E5:.5 E5:.5 G#5:.5 B5:.5 D6:1 B5:1"],
    "lead": "harp", "bass": "boogie", "comp": ("boogie",),
    "drums": {"k": "x.......x.......", "s": "....x.......x...", "h": "x.x.x.x.x.x.x.x."},
    "fill": {"s": "....x.......x.xx"}, "fill_every": 12,
}

DAWN = {
    "file": "music_dawn.wav", "bpm": 100, "swing": False,
    "chords": "D A Bm G  D A G A  Em G Bm A",
    "melody": [
        "F#5:2 A5:1 F#5:1", "E5:2 C#5:2", "D5:1 F#5:1 B5:1.5 A5:.5", "G5:3 r:1",
        "F#5:2 A5:1 D6:1", "C#6:1 B5:.5 A5:.5 E5:2", "D5:1 G5:1 B5:1 A5:1", "A5:3 r:1",
        "G5:1.5 F#5:.5 E5:1 B4:1", "D5:1 G5:1 B5:2", "A5:1 F#5:1 D5:1 F#5:1", "E5:2 C#5:1 r:1"],
    "lead": "bell", "bass": "half", "comp": ("arp", "pad"), "echo": 0.35,
    "gains": {"k": 0.38, "s": 0.14, "h": 0.07, "pluck": 0.45, "lead": 0.36},
    "drums": {"k": "x.......x.....x.", "s": "........x.......", "h": "..x...x...x...x."},
    "fill": {}, "fill_every": 0,
}

TUNES = [ROAD, NIGHT, DUST, DAWN]

GAINS = {"lead": 0.30, "bass": 0.34, "pad": 0.16, "pluck": 0.40, "k": 0.55, "s": 0.30, "h": 0.10}


def gain(tune, part):
    return tune.get("gains", {}).get(part, GAINS[part])


def chord_notes(symbol, octave=3):
    root_name = symbol.rstrip("m7")
    quality = symbol[len(root_name):]
    root = midi(root_name + str(octave))
    return [root + i for i in _QUALITY[quality]]


def parse_bar(text):
    """'E5:1 r:.5 G5:.5' -> [(beat offset, beats, MIDI note or None), ...]"""
    out, at = [], 0.0
    for token in text.split():
        name, beats = token.split(":")
        out.append((at, float(beats), None if name == "r" else midi(name)))
        at += float(beats)
    return out


class Loop:
    """A sample buffer of whole bars; whatever is placed past its end wraps onto its start."""

    def __init__(self, tune):
        per_beat = RATE * 60 / tune["bpm"]
        if per_beat != int(per_beat):
            raise ValueError(f"{tune['file']}: a beat must be a whole number of samples")
        self.per_beat = int(per_beat)
        self.swing = tune["swing"]
        self.bars = len(tune["melody"])
        self.buf = [0.0] * (self.bars * 4 * self.per_beat)

    def beat_time(self, beats):
        """Beats -> samples; a swung tune pushes every off-beat eighth to the last third."""
        whole = int(beats)
        frac = beats - whole
        if self.swing:
            frac = frac * 4 / 3 if frac < 0.5 else 2 / 3 + (frac - 0.5) * 2 / 3
        return int(round((whole + frac) * self.per_beat))

    def seconds(self, start, beats):
        return (self.beat_time(start + beats) - self.beat_time(start)) / RATE

    def add(self, start_beats, samples, gain):
        buf, n = self.buf, len(self.buf)
        i = self.beat_time(start_beats) % n
        for s in samples:
            buf[i] += s * gain
            i += 1
            if i == n:
                i = 0


def lead_voice(kind, f, seconds):
    if kind == "bell":
        return synth.bell(f, seconds)
    if kind == "whistle":
        return synth.lead(f, seconds, harmonics=(1.0, 0.25, 0.08), vibrato=0.007, attack=0.03)
    if kind == "harp":
        return synth.lead(f, seconds, harmonics=(1.0, 0.6, 0.4, 0.3, 0.2, 0.12), vibrato=0.009,
                          sustain=0.6)
    return synth.lead(f, seconds)


def play_melody(loop, tune):
    for bar, text in enumerate(tune["melody"]):
        for at, beats, note in parse_bar(text):
            if note is None:
                continue
            start = bar * 4 + at
            voice = lead_voice(tune["lead"], freq(note), loop.seconds(start, beats) * 0.92)
            loop.add(start, voice, gain(tune, "lead"))


def bass_line(style, chord):
    """(beat, beats, note) per bar for one chord."""
    root = chord[0] - 12 if chord[0] >= 48 else chord[0]
    fifth = root + 7
    if style == "eighths":
        return [(i * 0.5, 0.45, root + (12 if i == 7 else 0)) for i in range(8)]
    if style == "pulse":
        return [(0, 1.5, root), (1.5, 1.0, root), (2.5, 0.5, root + 12), (3, 1, fifth)]
    if style == "boogie":
        steps = [0, 0, 4, 4, 7, 7, 9, 10]
        return [(i * 0.5, 0.45, root + s) for i, s in enumerate(steps)]
    return [(0, 2, root), (2, 1.5, fifth), (3.5, 0.5, root + 12)]


def play_bass(loop, tune, chords):
    for bar, chord in enumerate(chords):
        for at, beats, note in bass_line(tune["bass"], chord):
            voice = synth.bass(freq(note), loop.seconds(bar * 4 + at, beats))
            loop.add(bar * 4 + at, voice, gain(tune, "bass"))


def play_comp(loop, tune, chords):
    seed = 100
    for bar, chord in enumerate(chords):
        triad = chord[:3]
        for style in tune["comp"]:
            if style == "pad":
                loop.add(bar * 4, synth.pad([freq(n) for n in triad], loop.seconds(bar * 4, 4)),
                         gain(tune, "pad"))
                continue
            for at, beats, notes in comp_hits(style, triad):
                for k, note in enumerate(notes):
                    seed += 1
                    voice = synth.pluck(freq(note), loop.seconds(bar * 4 + at, beats), seed)
                    # A strum: each string a few milliseconds after the one below it.
                    loop.add(bar * 4 + at + k * 0.02, voice,
                             gain(tune, "pluck") / len(notes) ** 0.5)


def comp_hits(style, triad):
    if style == "arp":
        order = [0, 1, 2, 1, 0, 1, 2, 1]
        tones = [n + 12 for n in triad] + [triad[0] + 24]
        return [(i * 0.5, 0.5, [tones[order[i] + (1 if i >= 4 else 0)]]) for i in range(8)]
    if style == "boogie":
        root = triad[0]
        steps = [7, 7, 9, 9, 10, 10, 9, 9]
        return [(i * 0.5, 0.4, [root, root + s]) for i, s in enumerate(steps)]
    # A driving strum on every beat and the off-beats before beats 3 and 4.
    return [(at, 0.45, triad) for at in (0, 1, 1.5, 2, 3, 3.5)]


def play_drums(loop, tune):
    kit = {"k": synth.kick(), "s": synth.snare(seed=3), "h": synth.hat(seed=5)}
    every = tune["fill_every"]
    for bar in range(loop.bars):
        fill = every and (bar + 1) % every == 0
        for part, pattern in tune["drums"].items():
            pattern = tune["fill"].get(part, pattern) if fill else pattern
            for step, hit in enumerate(pattern):
                if hit == "x":
                    loop.add(bar * 4 + step * 0.25, kit[part], gain(tune, part))


def master(samples, peak=0.9):
    """A gentle saturation, then the loudest sample brought to `peak`."""
    shaped = [math.tanh(1.3 * s) for s in samples]
    top = max(abs(s) for s in shaped) or 1.0
    return [s * peak / top for s in shaped]


def render(tune):
    loop = Loop(tune)
    chords = [chord_notes(c) for c in tune["chords"].split()]
    if len(chords) != loop.bars:
        raise ValueError(f"{tune['file']}: one chord per melody bar")
    play_drums(loop, tune)
    play_bass(loop, tune, chords)
    play_comp(loop, tune, chords)
    play_melody(loop, tune)
    return master(loop.buf)
