"""Tileable value noise from an integer hash: no random module, so the pictures never change
between Python versions."""

import math


def hash01(x, y, seed):
    h = (x * 374761393 + y * 668265263 + seed * 2246822519) & 0xffffffff
    h = ((h ^ (h >> 13)) * 1274126177) & 0xffffffff
    return ((h ^ (h >> 16)) & 0xffffff) / float(0x1000000)


def _smooth(t):
    return t * t * (3 - 2 * t)


def value(width, height, cells_x, cells_y, seed):
    """A width x height grid (list of rows) of noise in 0..1 that wraps around at the edges:
    `cells_x` by `cells_y` lattice cells, smoothly blended."""
    lat = [[hash01(x, y, seed) for x in range(cells_x)] for y in range(cells_y)]
    xs = []
    for px in range(width):
        f = px * cells_x / width
        x0 = int(f)
        xs.append((x0 % cells_x, (x0 + 1) % cells_x, _smooth(f - x0)))
    rows = []
    for py in range(height):
        f = py * cells_y / height
        y0 = int(f)
        ty = _smooth(f - y0)
        r0, r1 = lat[y0 % cells_y], lat[(y0 + 1) % cells_y]
        row = []
        for a, b, tx in xs:
            top = r0[a] + (r0[b] - r0[a]) * tx
            bottom = r1[a] + (r1[b] - r1[a]) * tx
            row.append(top + (bottom - top) * ty)
        rows.append(row)
    return rows


def fbm(width, height, cells, octaves, seed, gain=0.5, aspect=1):
    """Layers of value noise, each twice as fine and `gain` as strong; 0..1 and tileable.
    `aspect` stretches the cells across (for grain that runs one way)."""
    total = [[0.0] * width for _ in range(height)]
    amp, norm = 1.0, 0.0
    for o in range(octaves):
        cx = max(1, int(cells * aspect) << o)
        cy = max(1, cells << o)
        layer = value(width, height, cx, cy, seed + o * 101)
        for y in range(height):
            t, row = total[y], layer[y]
            for x in range(width):
                t[x] += row[x] * amp
        norm += amp
        amp *= gain
    return [[v / norm for v in row] for row in total]


def contrast(v, k):
    """Pushes 0..1 noise away from 0.5 by `k`."""
    return min(1.0, max(0.0, 0.5 + (v - 0.5) * k))


def lerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def clamp01(v):
    return 0.0 if v < 0 else 1.0 if v > 1 else v


def smoothstep(e0, e1, v):
    t = clamp01((v - e0) / (e1 - e0)) if e1 != e0 else (1.0 if v >= e1 else 0.0)
    return t * t * (3 - 2 * t)


def distance(ax, ay, bx, by):
    return math.hypot(ax - bx, ay - by)
