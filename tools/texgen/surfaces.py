"""The world's surface textures. Each function returns (width, height, rgb, alpha): `rgb` a list
of (r, g, b) floats per pixel, rows top first, `alpha` a list of floats or None. They are drawn
light and fairly neutral where the scenes tint them (house walls, truck paint)."""

import math

from .noise import clamp01, contrast, fbm, hash01, lerp, smoothstep, value

ASPHALT = (0.31, 0.31, 0.32)


def _asphalt_grain(w, h, seed, cells=8):
    coarse = fbm(w, h, cells, 3, seed)
    fine = value(w, h, w // 2, h // 2, seed + 7)
    out = []
    for y in range(h):
        for x in range(w):
            v = (coarse[y][x] - 0.5) * 0.10 + (fine[y][x] - 0.5) * 0.12
            if hash01(x, y, seed + 3) > 0.985:
                v += 0.12  # a light stone in the mix
            out.append(v)
    return out


def asphalt(size=256):
    grain = _asphalt_grain(size, size, 11)
    return size, size, [tuple(clamp01(c + g) for c in ASPHALT) for g in grain], None


def road(width=256, length=256, road_m=8.0, repeat_m=8.0):
    """Across: the whole carriageway (kerbs at both edges, solid edge lines, a dashed centre
    line); along: `repeat_m` metres, one dash and one gap."""
    grain = _asphalt_grain(width, length, 23)
    wear = fbm(width, length, 6, 3, 29)
    out = []
    for y in range(length):
        along = y / length * repeat_m
        for x in range(width):
            across = (x + 0.5) / width * road_m - road_m / 2
            a = abs(across)
            g = grain[y * width + x]
            base = ASPHALT
            # Wheels polish two darker paths in each lane.
            for centre in (1.1, 2.9):
                base = lerp(base, (0.25, 0.25, 0.26),
                            0.35 * smoothstep(0.55, 0.15, abs(a - centre)))
            paint = 0.0
            if a < 0.08 and along < 3.6:
                paint = 1.0
            if 3.42 <= a <= 3.58:
                paint = 1.0
            paint *= 0.75 + 0.25 * contrast(wear[y][x], 2.0)
            colour = lerp(tuple(c + g for c in base), (0.93, 0.93, 0.9), paint)
            if a > 3.72:
                stripe = int(along) % 2 == 0
                kerb = (0.78, 0.14, 0.12) if stripe else (0.9, 0.9, 0.88)
                shade = 0.82 if a > 3.95 else 1.0
                colour = tuple(c * shade + g * 0.5 for c in kerb)
            out.append(tuple(clamp01(c) for c in colour))
    return width, length, out, None


def grass(size=256):
    patches = fbm(size, size, 4, 3, 41)
    blades = fbm(size, size, 24, 2, 43, aspect=0.25)
    speck = value(size, size, size // 2, size // 2, 47)
    dark, light = (0.20, 0.38, 0.11), (0.38, 0.56, 0.19)
    out = []
    for y in range(size):
        for x in range(size):
            t = contrast(patches[y][x], 1.8) * 0.7 + blades[y][x] * 0.3
            c = lerp(dark, light, t)
            c = tuple(v * (0.85 + 0.3 * speck[y][x]) for v in c)
            if hash01(x, y, 49) > 0.997:
                c = (0.9, 0.85, 0.35)  # a buttercup
            out.append(tuple(clamp01(v) for v in c))
    return size, size, out, None


def sand(size=256):
    base = fbm(size, size, 6, 4, 51)
    grains = value(size, size, size, size, 53)
    out = []
    for y in range(size):
        for x in range(size):
            ripple = 0.5 + 0.5 * math.sin((y / size * 18 + base[y][x] * 3) * 2 * math.pi)
            c = lerp((0.76, 0.66, 0.47), (0.88, 0.79, 0.6), base[y][x] * 0.6 + ripple * 0.25)
            c = tuple(v + (grains[y][x] - 0.5) * 0.08 for v in c)
            out.append(tuple(clamp01(v) for v in c))
    return size, size, out, None


def dirt(size=256):
    base = fbm(size, size, 5, 4, 61)
    ruts = fbm(size, size, 3, 2, 63, aspect=0.2)
    out = []
    for y in range(size):
        for x in range(size):
            c = lerp((0.32, 0.23, 0.15), (0.52, 0.4, 0.26), contrast(base[y][x], 1.6))
            c = lerp(c, (0.27, 0.2, 0.13), 0.4 * smoothstep(0.55, 0.75, ruts[y][x]))
            # Pebbles: a few light stones per lattice cell.
            cx, cy = x // 16, y // 16
            px = cx * 16 + 3 + int(hash01(cx, cy, 65) * 10)
            py = cy * 16 + 3 + int(hash01(cx, cy, 67) * 10)
            r = 1.2 + hash01(cx, cy, 69) * 2.0
            if (x - px) ** 2 + (y - py) ** 2 < r * r and hash01(cx, cy, 71) > 0.4:
                c = lerp(c, (0.62, 0.58, 0.52), 0.8)
            out.append(tuple(clamp01(v) for v in c))
    return size, size, out, None


def concrete(size=256):
    base = fbm(size, size, 8, 4, 81)
    stains = fbm(size, size, 3, 3, 83)
    out = []
    for y in range(size):
        for x in range(size):
            v = 0.64 + (base[y][x] - 0.5) * 0.14 - 0.1 * smoothstep(0.6, 0.8, stains[y][x])
            # A joint every half texture: slabs two metres square on a 4 m texture.
            if x % (size // 2) in (0, 1) or y % (size // 2) in (0, 1):
                v *= 0.62
            out.append((v, v * 0.99, v * 0.97))
    return size, size, out, None


def wood(size=256, planks=8):
    """Boards across the texture (a ramp's deck), each with its own tint and grain."""
    grain = fbm(size, size, 4, 3, 91, aspect=0.15)
    fine = value(size, size, 4, size // 2, 93)
    step = size // planks
    out = []
    for y in range(size):
        p = y // step
        tint = 0.85 + hash01(p, 0, 95) * 0.3
        for x in range(size):
            g = grain[(y + p * 17) % size][x] * 0.7 + fine[y][x] * 0.3
            c = lerp((0.42, 0.27, 0.14), (0.66, 0.47, 0.27), g)
            c = tuple(v * tint for v in c)
            edge = y % step
            if edge in (0, step - 1):
                c = tuple(v * 0.45 for v in c)
            nx = x % (size // 2)
            if edge in (step // 2 - 1, step // 2) and nx in (6, 7, size // 2 - 8, size // 2 - 7):
                c = (0.25, 0.25, 0.27)  # nail heads near the joists
            out.append(tuple(clamp01(v) for v in c))
    return size, size, out, None


def rock(size=256):
    base = fbm(size, size, 5, 5, 101)
    cracks = fbm(size, size, 6, 3, 103)
    lichen = fbm(size, size, 4, 3, 105)
    out = []
    for y in range(size):
        for x in range(size):
            v = 0.42 + (base[y][x] - 0.5) * 0.35
            ridge = 1 - abs(cracks[y][x] * 2 - 1)
            v *= 1 - 0.45 * smoothstep(0.9, 0.98, ridge)
            c = (v, v * 0.97, v * 0.93)
            c = lerp(c, (0.45, 0.5, 0.3), 0.5 * smoothstep(0.62, 0.75, lichen[y][x]))
            out.append(tuple(clamp01(t) for t in c))
    return size, size, out, None


def bark(size=128):
    grain = fbm(size, size, 3, 4, 111, aspect=4)
    out = []
    for y in range(size):
        for x in range(size):
            g = grain[y][x]
            ridge = 1 - abs(g * 2 - 1)
            c = lerp((0.22, 0.15, 0.09), (0.45, 0.33, 0.22), ridge)
            out.append(c)
    return size, size, out, None


def leaves(size=256):
    clumps = fbm(size, size, 10, 3, 121)
    fine = value(size, size, 64, 64, 123)
    out = []
    for y in range(size):
        for x in range(size):
            t = contrast(clumps[y][x], 2.2)
            c = lerp((0.10, 0.25, 0.07), (0.36, 0.58, 0.18), t * 0.8 + fine[y][x] * 0.2)
            out.append(c)
    return size, size, out, None


def roof(size=256, rows=8, tiles=8):
    noise = value(size, size, 32, 32, 131)
    step_y, step_x = size // rows, size // tiles
    out = []
    for y in range(size):
        r = y // step_y
        ty = (y % step_y) / step_y
        for x in range(size):
            xx = x + (step_x // 2 if r % 2 else 0)
            t = xx // step_x
            tint = 0.8 + hash01(t, r, 133) * 0.35
            # Each tile darkens towards its top, under the one above it.
            shade = 0.55 + 0.45 * ty
            c = tuple(v * tint * shade * (0.9 + 0.2 * noise[y][x]) for v in (0.72, 0.3, 0.2))
            if xx % step_x in (0, 1):
                c = tuple(v * 0.6 for v in c)
            out.append(tuple(clamp01(v) for v in c))
    return size, size, out, None


def _window(u, v):
    """Inside a 3 x 3 m bay: a frame, four panes with a sky reflection, a sill. None outside."""
    x0, x1, y0, y1 = 0.26, 0.74, 0.2, 0.72
    if not (x0 - 0.03 <= u <= x1 + 0.03 and y0 - 0.03 <= v <= y1 + 0.06):
        return None
    if v > y1 + 0.015:
        return (0.78, 0.78, 0.76)  # sill
    if u < x0 or u > x1 or v < y0 or v > y1 or abs(u - 0.5) < 0.012 or abs(v - 0.46) < 0.012:
        return (0.95, 0.95, 0.93)  # frame and glazing bars
    t = (v - y0) / (y1 - y0)
    sky = lerp((0.55, 0.68, 0.8), (0.18, 0.24, 0.32), t)
    glint = 0.25 * smoothstep(0.05, 0.0, abs((u - x0) - (1 - t) * 0.5 + 0.1))
    return tuple(clamp01(c + glint) for c in sky)


def wall(size=256, kind="plaster"):
    """One bay of a house front, 3 m by 3 m, with a window: repeats along a wall and up a
    storey. Plaster is light, to be tinted by the scene; brick keeps its own red."""
    base = fbm(size, size, 8, 3, 141)
    out = []
    for y in range(size):
        v = y / size
        for x in range(size):
            u = x / size
            w = _window(u, v)
            if w is not None:
                out.append(w)
                continue
            if kind == "brick":
                row = y // 8
                bx = (x + (8 if row % 2 else 0)) // 16
                mortar = y % 8 == 0 or (x + (8 if row % 2 else 0)) % 16 == 0
                tint = 0.8 + hash01(bx, row, 143) * 0.3
                c = (0.72, 0.7, 0.66) if mortar else tuple(t * tint for t in (0.62, 0.28, 0.2))
            else:
                g = 0.9 + (base[y][x] - 0.5) * 0.12
                c = (g, g * 0.98, g * 0.94)
            out.append(tuple(clamp01(t) for t in c))
    return size, size, out, None


def chequer(width=256, height=64, squares=(16, 4)):
    out = []
    for y in range(height):
        for x in range(width):
            on = (x * squares[0] // width + y * squares[1] // height) % 2 == 0
            out.append((0.95, 0.95, 0.95) if on else (0.08, 0.08, 0.09))
    return width, height, out, None


def clouds(size=256):
    n = fbm(size, size, 4, 5, 151, gain=0.55)
    out = [(contrast(v, 1.6),) * 3 for row in n for v in row]
    return size, size, out, None


def foam(width=256, height=64):
    """A breaking edge: thick at the top (the waterline), in bubbles that thin out below."""
    bubbles = fbm(width, height, 8, 3, 161, aspect=3)
    out, alpha = [], []
    for y in range(height):
        fade = (1 - y / height) ** 0.6
        for x in range(width):
            out.append((0.96, 0.98, 1.0))
            alpha.append(clamp01(smoothstep(0.8, 0.45, bubbles[y][x] + (1 - fade) * 0.7) * fade))
    return width, height, out, alpha


def metal_ribs(size=128, ribs=8):
    """Corrugated sheet for a tipper's body: light, to be tinted."""
    dirt_ = fbm(size, size, 4, 3, 171)
    out = []
    for y in range(size):
        for x in range(size):
            phase = (x * ribs / size) % 1.0
            shade = 0.72 + 0.28 * math.cos(phase * 2 * math.pi)
            v = shade * (0.92 + 0.12 * dirt_[y][x])
            out.append((v, v, v))
    return size, size, out, None


def tread(width=256, height=64, blocks=24):
    """A tyre's running surface round the wheel: rubber blocks and the grooves between."""
    out = []
    for y in range(height):
        for x in range(width):
            bx = (x + (width // blocks // 2 if y > height // 2 else 0)) % (width // blocks)
            groove = bx < 3 or abs(y - height // 2) < 3
            v = 0.06 if groove else 0.14 + hash01(x, y, 181) * 0.02
            out.append((v, v, v * 1.05))
    return width, height, out, None


def cobbles(size=256, stones=8):
    """Setts in staggered rows, each a little rounded and of its own shade."""
    out = []
    step = size // stones
    grain = value(size, size, 64, 64, 191)
    for y in range(size):
        row = y // step
        for x in range(size):
            xx = x + (step // 2 if row % 2 else 0)
            col = xx // step
            u, v = (xx % step) / step - 0.5, (y % step) / step - 0.5
            edge = max(abs(u), abs(v))
            tint = 0.75 + hash01(col, row, 193) * 0.35
            shade = 0.35 if edge > 0.44 else (1.0 - 0.5 * max(0.0, edge - 0.3))
            v_ = 0.45 * tint * shade * (0.92 + 0.16 * grain[y][x])
            out.append((v_ * 1.02, v_, v_ * 0.95))
    return size, size, out, None


def hazard(size=128, stripes=4):
    """Red and white diagonal stripes for barriers and the ends of roads."""
    out = []
    for y in range(size):
        for x in range(size):
            band = int((x + y) * stripes / size) % 2
            c = (0.86, 0.14, 0.1) if band else (0.94, 0.94, 0.92)
            out.append(c)
    return size, size, out, None


TEXTURES = {
    "road": road, "asphalt": asphalt, "grass": grass, "sand": sand, "dirt": dirt,
    "concrete": concrete, "wood": wood, "rock": rock, "bark": bark, "leaves": leaves,
    "roof": roof, "wall_plaster": lambda: wall(kind="plaster"),
    "wall_brick": lambda: wall(kind="brick"), "chequer": chequer, "clouds": clouds,
    "foam": foam, "metal_ribs": metal_ribs, "tread": tread, "cobbles": cobbles,
    "hazard": hazard,
}
