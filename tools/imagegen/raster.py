"""A tiny vector rasteriser for the menu's icons: shapes are signed distance functions, painted
in order with an anti-aliased edge one pixel wide, and written out as RGBA PNG files.

Plain Python with zlib only, so Debian's python3 rebuilds the images, byte for byte the same.
Coordinates run from -1 to 1 across the shorter side of the image (further across the longer
one), x right and y up.
"""

import math
import struct
import zlib


# ---------------------------------------------------------------------------------------------
# Signed distances (negative inside)


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def box(cx, cy, hw, hh, radius=0.0):
    def d(x, y):
        qx = abs(x - cx) - hw + radius
        qy = abs(y - cy) - hh + radius
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius
    return d


def segment(ax, ay, bx, by, width):
    """A stroke from a to b with round ends, `width` across."""
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy or 1e-9

    def d(x, y):
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - width / 2
    return d


def polygon(points):
    """Any simple polygon, points in order."""
    n = len(points)

    def d(x, y):
        best = float("inf")
        inside = False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[i - 1]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey or 1e-9)))
            best = min(best, math.hypot(wx - ex * t, wy - ey * t))
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                inside = not inside
        return -best if inside else best
    return d


def star(cx, cy, outer, inner, points=5, turn=90.0):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def ring(cx, cy, r, width):
    c = circle(cx, cy, r)
    return lambda x, y: abs(c(x, y)) - width / 2


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def cut(shape, *holes):
    return lambda x, y: max(shape(x, y), *(-h(x, y) for h in holes))


def intersect(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


def rotated(shape, degrees, cx=0.0, cy=0.0):
    a = math.radians(-degrees)
    c, s = math.cos(a), math.sin(a)
    return lambda x, y: shape(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c)


# ---------------------------------------------------------------------------------------------
# Painting


class Canvas:
    def __init__(self, width, height=None):
        self.w = width
        self.h = height or width
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(self.w * self.h)]

    def paint(self, shape, color, *, shade=None, soften=1.0):
        """Paints `shape` in `color` (r, g, b, a in 0..1) over what is there. `shade(x, y)`, if
        given, multiplies the colour per point (a gradient or a highlight)."""
        step = 2.0 / min(self.w, self.h)
        edge = step * soften
        for j in range(self.h):
            y = (self.h / 2 - j - 0.5) * step
            row = j * self.w
            for i in range(self.w):
                x = (i + 0.5 - self.w / 2) * step
                d = shape(x, y)
                if d > edge:
                    continue
                cover = min(1.0, max(0.0, 0.5 - d / edge))
                k = shade(x, y) if shade else 1.0
                a = color[3] * cover
                p = self.px[row + i]
                # Straight (unpremultiplied) alpha over.
                out_a = a + p[3] * (1.0 - a)
                if out_a <= 0:
                    continue
                for c in range(3):
                    src = min(1.0, color[c] * k)
                    p[c] = (src * a + p[c] * p[3] * (1.0 - a)) / out_a
                p[3] = out_a

    def png(self):
        raw = bytearray()
        for j in range(self.h):
            raw.append(0)
            for i in range(self.w):
                p = self.px[j * self.w + i]
                raw.extend(int(round(max(0.0, min(1.0, v)) * 255)) for v in p)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
