#!/usr/bin/env python3
"""Draws the game's icon: a lorry on the road under a sunny sky, in a rounded square.

Writes the desktop's icon theme folders, `hicolor/NxN/apps/ID.png` for every size a desktop asks
for and `hicolor/scalable/apps/ID.svg`, into packaging/icons/ (or OUTPUT_DIR):

    python3 tools/make_icons.py [OUTPUT_DIR]

The picture is a handful of flat shapes on a 512 x 512 canvas. Each PNG is drawn at its own size
with enough samples per pixel that the small ones stay clean, in plain python3 (no imaging
library), and the output is the same on every run.
"""

import math
import struct
import sys
import zlib
from pathlib import Path

APP_ID = "org.rigway.Rigway"
SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
CANVAS = 512.0


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


class Shape:
    """A filled area of the canvas with a flat colour (or a vertical gradient)."""

    def __init__(self, colour, box, top=None):
        self.colour = hex_colour(colour)
        self.top = hex_colour(top) if top else None
        self.box = box  # x0, y0, x1, y1: nothing outside it is inside the shape

    def colour_at(self, y):
        if not self.top:
            return self.colour
        t = min(1.0, max(0.0, (y - self.box[1]) / (self.box[3] - self.box[1])))
        return tuple(a + (b - a) * t for a, b in zip(self.top, self.colour))


class RoundRect(Shape):
    def __init__(self, x0, y0, x1, y1, r, colour, top=None):
        super().__init__(colour, (x0, y0, x1, y1), top)
        self.r = r

    def contains(self, x, y):
        x0, y0, x1, y1 = self.box
        if x < x0 or x > x1 or y < y0 or y > y1:
            return False
        dx = max(x0 + self.r - x, 0.0, x - (x1 - self.r))
        dy = max(y0 + self.r - y, 0.0, y - (y1 - self.r))
        return dx * dx + dy * dy <= self.r * self.r

    def svg(self):
        x0, y0, x1, y1 = self.box
        return (f'<rect x="{x0:g}" y="{y0:g}" width="{x1 - x0:g}" height="{y1 - y0:g}" '
                f'rx="{self.r:g}" fill="{fill(self)}"/>')


class Circle(Shape):
    def __init__(self, cx, cy, r, colour):
        super().__init__(colour, (cx - r, cy - r, cx + r, cy + r))
        self.c = (cx, cy, r)

    def contains(self, x, y):
        cx, cy, r = self.c
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r

    def svg(self):
        cx, cy, r = self.c
        return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill(self)}"/>'


class Polygon(Shape):
    def __init__(self, points, colour):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        super().__init__(colour, (min(xs), min(ys), max(xs), max(ys)))
        self.points = points

    def contains(self, x, y):
        inside = False
        pts = self.points
        for i, (ax, ay) in enumerate(pts):
            bx, by = pts[i - 1]
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                inside = not inside
        return inside

    def svg(self):
        pts = " ".join(f"{x:g},{y:g}" for x, y in self.points)
        return f'<polygon points="{pts}" fill="{fill(self)}"/>'


def fill(shape):
    if shape.top:
        return "url(#sky)"
    return "#%02x%02x%02x" % shape.colour


# The tile the rest sits on; outside it the icon is transparent.
TILE = RoundRect(24, 24, 488, 488, 96, "#a6d8f7", top="#2f7fd8")

SCENE = [
    Circle(380, 128, 46, "#ffd35a"),                                 # the sun
    Polygon([(0, 396), (512, 396), (512, 512), (0, 512)], "#3b3f45"),  # the road
    Polygon([(0, 396), (512, 396), (512, 404), (0, 404)], "#6b7078"),  # its kerb
    RoundRect(40, 440, 120, 452, 4, "#f2c230"),                     # the centre line
    RoundRect(196, 440, 276, 452, 4, "#f2c230"),
    RoundRect(352, 440, 432, 452, 4, "#f2c230"),
    RoundRect(66, 186, 312, 350, 14, "#f2f2f2"),                    # the trailer
    Polygon([(66, 298), (312, 298), (312, 322), (66, 322)], "#f08a24"),
    Polygon([(318, 350), (318, 204), (402, 204), (452, 272), (452, 350)], "#d7352b"),  # cab
    Polygon([(338, 222), (394, 222), (428, 268), (338, 268)], "#bfe6ff"),  # its window
    Polygon([(438, 298), (452, 298), (452, 318), (438, 318)], "#ffe27a"),  # headlight
    Polygon([(60, 338), (458, 338), (458, 362), (60, 362)], "#2b2b2b"),  # the chassis
    Circle(126, 366, 34, "#1e1e1e"), Circle(126, 366, 14, "#b8bec6"),  # wheels and hubs
    Circle(248, 366, 34, "#1e1e1e"), Circle(248, 366, 14, "#b8bec6"),
    Circle(400, 366, 34, "#1e1e1e"), Circle(400, 366, 14, "#b8bec6"),
]


def sample(x, y, shapes):
    if not TILE.contains(x, y):
        return None
    for shape in reversed(shapes):
        if shape.contains(x, y):
            return shape.colour_at(y)
    return TILE.colour_at(y)


def render(size):
    """RGBA rows of the icon at SIZE x SIZE, each pixel the average of n x n samples."""
    n = max(2, math.ceil(CANVAS / size))
    step = CANVAS / (size * n)
    rows = []
    for py in range(size):
        ys = [(py * n + j + 0.5) * step for j in range(n)]
        live = [s for s in SCENE if s.box[1] <= ys[-1] and s.box[3] >= ys[0]]
        row = bytearray()
        for px in range(size):
            r = g = b = a = 0.0
            for y in ys:
                for i in range(n):
                    c = sample((px * n + i + 0.5) * step, y, live)
                    if c is not None:
                        r += c[0]
                        g += c[1]
                        b += c[2]
                        a += 1
            if a:
                row += bytes((round(r / a), round(g / a), round(b / a), round(255 * a / (n * n))))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def svg():
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">',
        '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#2f7fd8"/><stop offset="1" stop-color="#a6d8f7"/>'
        '</linearGradient><clipPath id="tile"><rect x="24" y="24" width="464" height="464" '
        'rx="96"/></clipPath></defs>',
        TILE.svg(),
        '<g clip-path="url(#tile)">',
    ]
    parts += [shape.svg() for shape in SCENE]
    parts += ["</g>", "</svg>", ""]
    return "\n".join(parts)


def main():
    default = Path(__file__).parent.parent / "packaging" / "icons"
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else default
    for size in SIZES:
        folder = out / "hicolor" / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / f"{APP_ID}.png").write_bytes(png(size, render(size)))
    folder = out / "hicolor" / "scalable" / "apps"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / f"{APP_ID}.svg").write_text(svg())
    print(f"icons written to {out}")


if __name__ == "__main__":
    main()
