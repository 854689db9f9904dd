"""Pictures from shapes: signed distances (negative inside) painted in layers with an edge one
pixel soft. Coordinates run from -1 to 1 across the picture, x right and y up."""

import math

from .noise import clamp01


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r_out, r_in):
    return lambda x, y: max(math.hypot(x - cx, y - cy) - r_out, r_in - math.hypot(x - cx, y - cy))


def box(cx, cy, hw, hh, radius=0.0):
    def d(x, y):
        qx = abs(x - cx) - hw + radius
        qy = abs(y - cy) - hh + radius
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius
    return d


def _outside(x, y, x0, y0, x1, y1):
    """How far a point lies outside a box: a lower bound of any distance to what is inside."""
    return max(x0 - x, x - x1, y0 - y, y - y1)


def segment(ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    l2 = dx * dx + dy * dy or 1e-9
    h = width / 2
    x0, x1, y0, y1 = min(ax, bx) - h, max(ax, bx) + h, min(ay, by) - h, max(ay, by) + h

    def d(x, y):
        far = _outside(x, y, x0, y0, x1, y1)
        if far > 0.05:
            return far
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / l2))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - width / 2
    return d


def polygon(points):
    n = len(points)

    def d(x, y):
        best, inside = float("inf"), False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[i - 1]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey or 1e-9)))
            best = min(best, math.hypot(wx - ex * t, wy - ey * t))
            if (ay > y) != (by > y) and x < ex * (y - ay) / (ey or 1e-9) + ax:
                inside = not inside
        return -best if inside else best
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def intersect(a, b):
    return lambda x, y: max(a(x, y), b(x, y))


def rotated(shape, degrees, cx=0.0, cy=0.0):
    """The shape turned clockwise about (cx, cy)."""
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return lambda x, y: shape(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c)


def paint(width, height, layers):
    """`layers`: (shape, colour) bottom first; colour is (r, g, b, a) or a function of (x, y)
    giving one. Returns (width, height, rgb, alpha) with straight (not premultiplied) alpha."""
    aspect = width / height
    px = 2.0 / min(width, height)
    rgb, alpha = [], []
    for j in range(height):
        y = (1 - (j + 0.5) * 2 / height) * (1 if aspect >= 1 else 1 / aspect)
        for i in range(width):
            x = ((i + 0.5) * 2 / width - 1) * (aspect if aspect >= 1 else 1)
            r = g = b = a = 0.0
            for shape, colour in layers:
                cover = clamp01(0.5 - shape(x, y) / px)
                if cover <= 0:
                    continue
                cr, cg, cb, ca = colour(x, y) if callable(colour) else colour
                k = cover * ca
                out_a = k + a * (1 - k)
                if out_a > 0:
                    r = (cr * k + r * a * (1 - k)) / out_a
                    g = (cg * k + g * a * (1 - k)) / out_a
                    b = (cb * k + b * a * (1 - k)) / out_a
                a = out_a
            rgb.append((r, g, b))
            alpha.append(a)
    return width, height, rgb, alpha


# Digits for dials, drawn as strokes on a 7-segment frame: legible at any size without a font.
_SEGMENTS = {
    "a": ((-1, 1), (1, 1)), "b": ((1, 1), (1, 0)), "c": ((1, 0), (1, -1)),
    "d": ((-1, -1), (1, -1)), "e": ((-1, 0), (-1, -1)), "f": ((-1, 1), (-1, 0)),
    "g": ((-1, 0), (1, 0)),
}
_DIGITS = {
    "0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd",
    "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcdfg",
}


def number(text, cx, cy, height, stroke):
    w = height * 0.55
    gap = w * 0.45
    total = len(text) * w + (len(text) - 1) * gap
    parts = []
    for k, ch in enumerate(text):
        ox = cx - total / 2 + w / 2 + k * (w + gap)
        for seg in _DIGITS[ch]:
            (ax, ay), (bx, by) = _SEGMENTS[seg]
            parts.append(segment(ox + ax * w / 2, cy + ay * height / 2, ox + bx * w / 2,
                                 cy + by * height / 2, stroke))
    return union(*parts)
