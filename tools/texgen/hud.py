"""The driving HUD's images: the steering wheel, the pedals, the round buttons' icons and the
speedometer. Drawn light on dark glass so they read over sky, road and grass alike."""

import math

from .shapes import (box, circle, intersect, number, paint, polygon, ring, segment, subtract,
                     union)

GLASS = (0.07, 0.08, 0.1, 0.72)
EDGE = (0.92, 0.93, 0.95, 0.9)
WHITE = (0.97, 0.97, 0.98, 1.0)
AMBER = (0.98, 0.66, 0.14, 1.0)
RED = (0.9, 0.24, 0.18, 1.0)
GREEN = (0.3, 0.8, 0.36, 1.0)


def _vertical(top, bottom):
    """A colour from `bottom` at y = -1 to `top` at y = 1."""
    def colour(x, y):
        t = (y + 1) / 2
        return tuple(b + (a - b) * t for a, b in zip(top, bottom))
    return colour


def _arc(r, from_deg, to_deg, width, steps=24):
    """A stroke along a circle, clockwise from `from_deg` (0 is straight up)."""
    parts = []
    for k in range(steps):
        a0 = math.radians(from_deg + (to_deg - from_deg) * k / steps)
        a1 = math.radians(from_deg + (to_deg - from_deg) * (k + 1) / steps)
        parts.append(segment(r * math.sin(a0), r * math.cos(a0), r * math.sin(a1),
                             r * math.cos(a1), width))
    return union(*parts)


def steering_wheel(size=512):
    rim = ring(0, 0, 0.96, 0.76)
    spokes = union(segment(-0.8, -0.05, 0, 0, 0.2), segment(0.8, -0.05, 0, 0, 0.2),
                   segment(0, -0.8, 0, 0, 0.24))
    return paint(size, size, [
        (circle(0, 0, 0.98), (0, 0, 0, 0.25)),  # a soft shadow under the rim
        (rim, _vertical((0.34, 0.35, 0.38, 1), (0.13, 0.13, 0.15, 1))),
        (ring(0, 0, 0.875, 0.855), (0.42, 0.43, 0.46, 1)),  # stitching
        (intersect(rim, box(0, 0.86, 0.08, 0.14)), RED),  # the top mark shows the turn
        (spokes, _vertical((0.3, 0.31, 0.34, 1), (0.16, 0.16, 0.18, 1))),
        (circle(0, 0, 0.3), (0.17, 0.17, 0.19, 1)),
        (ring(0, 0, 0.3, 0.27), (0.4, 0.41, 0.44, 1)),
        (circle(0, 0, 0.12), RED),
    ])


def pedal(width, height, accent, ribs):
    plate = box(0, 0, 0.92, 0.96 * height / width if height < width else 0.96, 0.18)
    aspect = height / width
    hw, hh = 0.9, 0.94 * aspect
    plate = box(0, 0, hw, hh, 0.2)
    layers = [
        (plate, _vertical((0.7, 0.72, 0.75, 1), (0.42, 0.43, 0.46, 1))),
        (subtract(plate, box(0, 0, hw - 0.07, hh - 0.07, 0.15)), accent),
    ]
    pitch = (2 * hh - 0.5) / ribs
    for k in range(ribs):
        y = -hh + 0.25 + pitch * (k + 0.5)
        layers.append((box(0, y, hw - 0.22, pitch * 0.28, 0.04), (0.12, 0.12, 0.13, 1)))
    return paint(width, height, layers)


def _button(icon_layers, size=256):
    return paint(size, size, [
        (circle(0, 0, 0.94), GLASS),
        (ring(0, 0, 0.94, 0.88), EDGE),
    ] + icon_layers)


def horn():
    bell = polygon([(-0.5, 0.16), (-0.12, 0.16), (0.3, 0.46), (0.3, -0.46), (-0.12, -0.16),
                    (-0.5, -0.16)])
    waves = union(_arc(0.5, 50, 130, 0.07, 10), _arc(0.68, 55, 125, 0.07, 12))
    return _button([(bell, WHITE), (waves, WHITE)])


def headlight(high):
    lamp = union(circle(-0.22, 0, 0.3), box(-0.36, 0, 0.14, 0.3))
    lamp = intersect(lamp, box(-0.27, 0, 0.33, 0.31))
    drop = 0.0 if high else -0.16
    beams = union(*[segment(0.16, y, 0.62, y + drop, 0.07) for y in (0.22, 0.0, -0.22)])
    colour = (0.55, 0.8, 1.0, 1.0) if high else (0.5, 0.95, 0.55, 1.0)
    return _button([(lamp, WHITE), (beams, colour)])


def pause():
    bars = union(box(-0.2, 0, 0.09, 0.36, 0.04), box(0.2, 0, 0.09, 0.36, 0.04))
    return _button([(bars, WHITE)])


def chevron(right):
    s = 1 if right else -1
    arrow = polygon([(-0.2 * s, 0.5), (0.35 * s, 0.0), (-0.2 * s, -0.5), (-0.38 * s, -0.34),
                     (0.05 * s, 0.0), (-0.38 * s, 0.34)])
    return paint(256, 256, [(box(0, 0, 0.92, 0.92, 0.22), GLASS),
                            (subtract(box(0, 0, 0.92, 0.92, 0.22), box(0, 0, 0.86, 0.86, 0.18)),
                             EDGE), (arrow, WHITE)])


TOP_SPEED = 140  # km/h at the end of the dial
SWEEP = 135      # degrees either side of straight up


def dial_angle(kmh):
    return -SWEEP + 2 * SWEEP * kmh / TOP_SPEED


def speedometer(size=512):
    layers = [(circle(0, 0, 0.98), GLASS), (ring(0, 0, 0.98, 0.955), EDGE),
              (_arc(0.915, dial_angle(120), dial_angle(140), 0.05, 8), RED)]
    for v in range(0, TOP_SPEED + 1, 10):
        a = math.radians(dial_angle(v))
        major = v % 20 == 0
        r0 = 0.78 if major else 0.84
        layers.append((segment(r0 * math.sin(a), r0 * math.cos(a), 0.92 * math.sin(a),
                               0.92 * math.cos(a), 0.035 if major else 0.018),
                       WHITE if major else (0.75, 0.77, 0.8, 1)))
        if major:
            layers.append((number(str(v), 0.62 * math.sin(a), 0.62 * math.cos(a), 0.11, 0.026),
                           WHITE))
    return paint(size, size, layers)


def needle(width=32, height=512):
    """A narrow picture centred on the dial's middle: the blade above, the hub at the centre,
    nothing below. Turned about its own centre it turns about the dial's."""
    blade = polygon([(-0.5, -0.12 * 16), (0.5, -0.12 * 16), (0.13, 0.8 * 16), (-0.13, 0.8 * 16)])
    return paint(width, height, [(blade, (1.0, 0.36, 0.16, 1.0))])


def hub(size=64):
    return paint(size, size, [(circle(0, 0, 0.95), (0.15, 0.15, 0.17, 1)),
                              (ring(0, 0, 0.95, 0.7), (0.6, 0.62, 0.66, 1))])


IMAGES = {
    "wheel": steering_wheel,
    "pedal_gas": lambda: pedal(200, 300, GREEN, 6),
    "pedal_brake": lambda: pedal(240, 240, RED, 4),
    "horn": horn,
    "light_low": lambda: headlight(False),
    "light_high": lambda: headlight(True),
    "pause": pause,
    "steer_left": lambda: chevron(False),
    "steer_right": lambda: chevron(True),
    "speedometer": speedometer,
    "needle": needle,
    "hub": hub,
}
