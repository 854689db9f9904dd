"""The menu's images. Most icons are white, so a scene tints them with an image colour; the
coin, the gift and the loading-bar truck carry their own colours."""

from .raster import (Canvas, box, circle, cut, intersect, polygon, ring, rotated, segment, star,
                     union)

WHITE = (1.0, 1.0, 1.0, 1.0)
SIZE = 128


def _icon(*layers, size=SIZE):
    c = Canvas(size)
    for layer in layers:
        shape, color = layer[0], layer[1]
        c.paint(shape, color, **(layer[2] if len(layer) > 2 else {}))
    return c


def top_light(strength=0.25):
    """A soft highlight from above: the top is lighter, the bottom darker."""
    return lambda x, y: 1.0 + strength * y


# ---------------------------------------------------------------------------------------------
# Frames for buttons and panels (stretched by their nine-slice border)


def rounded():
    """A white rounded rectangle: 96 px with 30-px corners, sliced 32 px in from each side."""
    c = Canvas(96)
    c.paint(box(0, 0, 1, 1, 30 / 48), WHITE)
    return c


def outline():
    """The same shape as a ring 5 px wide, for a highlight around the current level."""
    c = Canvas(96)
    c.paint(cut(box(0, 0, 1, 1, 30 / 48), box(0, 0, 1 - 10 / 96, 1 - 10 / 96, 25 / 48)), WHITE)
    return c


def shadow():
    """A blurred dark rounded rectangle, drawn a little below a panel."""
    c = Canvas(96)
    c.paint(box(0, 0, 0.62, 0.62, 0.3), (0, 0, 0, 0.55), soften=22)
    return c


def disc():
    return _icon((circle(0, 0, 0.98), WHITE))


# ---------------------------------------------------------------------------------------------
# Icons


def coin():
    gold, dark, light = (1.0, 0.78, 0.18, 1), (0.78, 0.48, 0.05, 1), (1.0, 0.92, 0.55, 1)
    return _icon((circle(0, -0.04, 0.9), dark),
                 (circle(0, 0.03, 0.9), gold, {"shade": top_light(0.2)}),
                 (ring(0, 0.03, 0.68, 0.09), dark),
                 (star(0, 0.03, 0.46, 0.2), dark),
                 (star(0, 0.07, 0.44, 0.19), light),
                 (intersect(circle(0, 0.03, 0.9), circle(-0.45, 0.55, 0.35)), (1, 1, 1, 0.35)))


def lock():
    shackle = cut(box(0, 0.28, 0.42, 0.5, 0.42), box(0, 0.2, 0.24, 0.5, 0.24),
                  box(0, -0.2, 1, 0.3))
    body = box(0, -0.3, 0.62, 0.46, 0.12)
    hole = union(circle(0, -0.2, 0.12), box(0, -0.38, 0.05, 0.16))
    return _icon((union(shackle, cut(body, hole)), WHITE))


def check():
    return _icon((union(segment(-0.6, 0.02, -0.2, -0.4, 0.28),
                        segment(-0.2, -0.4, 0.62, 0.5, 0.28)), WHITE))


def star_icon():
    return _icon((star(0, -0.04, 0.92, 0.4), WHITE))


def shield():
    outer = polygon([(0, 0.92), (0.75, 0.62), (0.68, -0.1), (0, -0.92), (-0.68, -0.1),
                     (-0.75, 0.62)])
    tick = union(segment(-0.3, 0.0, -0.06, -0.26, 0.18), segment(-0.06, -0.26, 0.34, 0.28, 0.18))
    return _icon((cut(outer, tick), WHITE))


def grid():
    tiles = [box(x, y, 0.34, 0.34, 0.1) for x in (-0.45, 0.45) for y in (-0.45, 0.45)]
    return _icon((union(*tiles), WHITE))


def gear():
    teeth = [rotated(box(0, 0.72, 0.16, 0.2, 0.04), a * 45) for a in range(8)]
    wheel = union(circle(0, 0, 0.62), *teeth)
    return _icon((cut(wheel, circle(0, 0, 0.26)), WHITE))


def _note_shape():
    heads = union(rotated(box(-0.38, -0.5, 0.26, 0.18, 0.17), 20, -0.38, -0.5),
                  rotated(box(0.5, -0.32, 0.26, 0.18, 0.17), 20, 0.5, -0.32))
    stems = union(box(-0.16, 0.02, 0.07, 0.52), box(0.72, 0.2, 0.07, 0.52))
    beam = polygon([(-0.23, 0.4), (0.79, 0.62), (0.79, 0.82), (-0.23, 0.6)])
    return union(heads, stems, beam)


def note():
    return _icon((_note_shape(), WHITE))


def note_off():
    slash = segment(-0.78, 0.78, 0.78, -0.78, 0.16)
    gap = segment(-0.78, 0.78, 0.78, -0.78, 0.36)
    return _icon((union(cut(_note_shape(), gap), slash), WHITE))


def back():
    head = polygon([(-0.82, 0), (-0.18, 0.62), (-0.18, -0.62)])
    return _icon((union(head, box(0.26, 0, 0.52, 0.17, 0.08)), WHITE))


def chevron(direction):
    s = direction
    return _icon((union(segment(-0.22 * s, 0.6, 0.32 * s, 0, 0.28),
                        segment(0.32 * s, 0, -0.22 * s, -0.6, 0.28)), WHITE))


def power():
    arc = cut(ring(0, -0.08, 0.6, 0.2), polygon([(0, -0.08), (-0.5, 1), (0.5, 1)]))
    return _icon((union(arc, segment(0, 0.0, 0, 0.8, 0.2)), WHITE))


def gift():
    red, gold = (0.9, 0.22, 0.25, 1), (1.0, 0.8, 0.2, 1)
    return _icon((box(0, -0.32, 0.68, 0.5, 0.06), red, {"shade": top_light(0.15)}),
                 (box(0, 0.26, 0.8, 0.17, 0.06), red, {"shade": top_light(0.15)}),
                 (box(0, -0.22, 0.13, 0.62), gold),
                 (box(0, 0.26, 0.8, 0.06), (0, 0, 0, 0.15)),
                 (ring(-0.26, 0.6, 0.2, 0.1), gold), (ring(0.26, 0.6, 0.2, 0.1), gold))


def plus():
    return _icon((union(box(0, 0, 0.7, 0.17, 0.08), box(0, 0, 0.17, 0.7, 0.08)), WHITE))


def play():
    return _icon((polygon([(-0.5, 0.72), (0.78, 0), (-0.5, -0.72)]), WHITE))


def video():
    cam = box(-0.18, 0, 0.6, 0.44, 0.12)
    lens = polygon([(0.4, 0.0), (0.92, 0.4), (0.92, -0.4)])
    tri = polygon([(-0.36, 0.22), (0.08, 0), (-0.36, -0.22)])
    return _icon((cut(union(cam, lens), tri), WHITE))


def wheel():
    rim = ring(0, 0, 0.72, 0.2)
    hub = circle(0, 0, 0.2)
    spokes = union(box(0, 0.04, 0.7, 0.09), box(0, -0.36, 0.09, 0.36))
    return _icon((union(rim, hub, spokes), WHITE))


def tilt():
    phone = rotated(cut(box(0, 0, 0.34, 0.66, 0.1), box(0, 0.02, 0.24, 0.5, 0.02)), -25)
    arcs = union(cut(ring(0, 0, 0.86, 0.09), box(0, 0, 1, 0.55)))
    return _icon((union(phone, arcs), WHITE))


def truck():
    """A side view of a box truck for the loading bar, facing right (x runs -1.5..1.5)."""
    body, cab = (0.96, 0.73, 0.16, 1), (0.86, 0.22, 0.16, 1)
    tyre, hub, glass = (0.1, 0.1, 0.12, 1), (0.7, 0.72, 0.76, 1), (0.62, 0.86, 0.98, 1)
    c = Canvas(192, 128)
    c.paint(box(-0.42, 0.22, 1.0, 0.56, 0.07), body, shade=top_light(0.2))
    c.paint(box(-0.42, 0.22, 0.9, 0.04), (0.0, 0.0, 0.0, 0.12))
    c.paint(polygon([(0.66, -0.34), (0.66, 0.5), (1.06, 0.5), (1.42, 0.02), (1.42, -0.34)]), cab,
            shade=top_light(0.2))
    c.paint(polygon([(0.78, 0.04), (0.78, 0.4), (1.02, 0.4), (1.28, 0.04)]), glass)
    c.paint(box(0.0, -0.4, 1.38, 0.08, 0.04), tyre)
    for x in (-1.0, -0.38, 1.0):
        c.paint(circle(x, -0.58, 0.3), tyre)
        c.paint(circle(x, -0.58, 0.12), hub)
    return c


def arrows():
    """Two touch buttons, left and right."""
    left = cut(box(-0.47, 0, 0.4, 0.5, 0.12), polygon([(-0.66, 0), (-0.32, 0.26), (-0.32, -0.26)]))
    right = cut(box(0.47, 0, 0.4, 0.5, 0.12), polygon([(0.66, 0), (0.32, 0.26), (0.32, -0.26)]))
    return _icon((union(left, right), WHITE))


def speaker():
    cone = polygon([(-0.72, 0.24), (-0.36, 0.24), (0.08, 0.66), (0.08, -0.66), (-0.36, -0.24),
                    (-0.72, -0.24)])
    waves = cut(union(ring(0.08, 0, 0.42, 0.13), ring(0.08, 0, 0.74, 0.13)),
                polygon([(0.08, 0), (-1, 1.2), (-1, -1.2)]), box(-0.4, 0, 0.48, 1))
    return _icon((union(cone, waves), WHITE))


def home():
    roof = polygon([(0, 0.86), (0.86, 0.06), (0.62, 0.06), (0, 0.6), (-0.62, 0.06),
                    (-0.86, 0.06)])
    walls = cut(box(0, -0.36, 0.56, 0.46, 0.06), box(0, -0.5, 0.16, 0.34, 0.04))
    return _icon((union(roof, walls), WHITE))


def trophy():
    cup = intersect(circle(0, 0.42, 0.6), box(0, 0.12, 0.6, 0.62))
    handles = union(cut(ring(-0.6, 0.34, 0.26, 0.12), box(-0.2, 0.34, 0.4, 0.6)),
                    cut(ring(0.6, 0.34, 0.26, 0.12), box(0.2, 0.34, 0.4, 0.6)))
    stem = union(box(0, -0.36, 0.1, 0.24), box(0, -0.7, 0.42, 0.12, 0.04))
    return _icon((union(cup, handles, stem), WHITE))


def backdrop():
    """The loading screen's backdrop: a dusk sky over dark hills and a road to the horizon."""
    c = Canvas(320, 180)
    top, low = (0.09, 0.13, 0.24, 1), (0.42, 0.26, 0.3, 1)
    c.paint(box(0, 0, 2, 1.2), top, shade=lambda x, y: 1.0)
    # The sky warms towards the horizon.
    c.paint(box(0, -0.2, 2, 0.8), low, shade=lambda x, y: 1.0, soften=60)
    c.paint(circle(0.85, -0.38, 0.2), (1.0, 0.72, 0.4, 0.9), soften=4)
    c.paint(union(circle(-1.5, -2.25, 1.75), circle(0.1, -2.75, 2.2), circle(1.7, -2.3, 1.8)),
            (0.06, 0.08, 0.13, 1))
    c.paint(polygon([(-0.75, -1.0), (0.75, -1.0), (0.03, -0.52), (-0.03, -0.52)]),
            (0.13, 0.14, 0.18, 1))
    c.paint(polygon([(-0.03, -1.0), (0.03, -1.0), (0.004, -0.54), (-0.004, -0.54)]),
            (0.9, 0.75, 0.3, 0.6))
    return c


IMAGES = {
    "rounded.png": rounded, "outline.png": outline, "shadow.png": shadow, "disc.png": disc,
    "coin.png": coin, "lock.png": lock, "check.png": check, "star.png": star_icon,
    "shield.png": shield, "grid.png": grid, "gear.png": gear, "note.png": note,
    "note_off.png": note_off, "back.png": back, "chevron_left.png": lambda: chevron(-1),
    "chevron_right.png": lambda: chevron(1), "power.png": power, "gift.png": gift,
    "plus.png": plus, "play.png": play, "video.png": video, "wheel.png": wheel,
    "tilt.png": tilt, "arrows.png": arrows, "truck.png": truck, "speaker.png": speaker,
    "home.png": home, "trophy.png": trophy, "backdrop.png": backdrop,
}
