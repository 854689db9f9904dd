"""What stands around the roads: trees, houses, a fence, a street lamp, parked cars and
aeroplanes, rocks, a hangar and the checkpoint and finish gates. Sizes are metres, origin on
the ground at the middle, +Z the front, unless a model says it is made to unit size (then the
scene's scale is its size, as for the unit shapes)."""

import math

from .geometry import Mesh, box, cylinder, prism, sphere
from .gltf import Material
from .parts import MATERIALS as M, paint, tex
from .trucks import Parts


def _noise(x, y, z, seed):
    """A smooth lump factor per direction, for crowns and rocks that are not perfect balls."""
    return 1 + 0.12 * math.sin(3.1 * x + seed) * math.cos(2.3 * z - seed) + \
        0.08 * math.sin(4.7 * y + 1.3 * seed)


def tree_round(seed=1):
    p = Parts()
    p.add(M["bark"], cylinder(0.22, 3.2, 10, center=(0, 1.6, 0), radius_top=0.15, uv_around=2))
    for (x, y, z, r) in ((0, 4.2, 0, 1.7), (0.9, 3.6, 0.4, 1.2), (-0.7, 3.8, -0.5, 1.25)):
        p.add(M["leaves"], sphere((r, r * 0.9, r), (x, y, z), 7, 10,
                                  wobble=lambda a, b, c, s=seed: _noise(a, b, c, s)))
    return p.list()


def tree_pine():
    p = Parts()
    dark = Material("pine_needles", (0.55, 0.75, 0.6), texture=tex("leaves"))
    p.add(M["bark"], cylinder(0.2, 2.0, 8, center=(0, 1.0, 0), uv_around=2))
    for k, (r, y, h) in enumerate(((1.9, 1.6, 2.6), (1.5, 3.1, 2.3), (1.05, 4.5, 2.0),
                                   (0.6, 5.7, 1.5))):
        p.add(dark, cylinder(r, h, 12, center=(0, y + h / 2, 0), radius_top=0.05, uv_around=3))
    return p.list()


def tree_poplar():
    p = Parts()
    birch = Material("birch_bark", (0.9, 0.88, 0.82), roughness=0.9)
    p.add(birch, cylinder(0.16, 3.0, 8, center=(0, 1.5, 0)))
    light = Material("poplar_leaves", (0.85, 1.0, 0.75), texture=tex("leaves"))
    p.add(light, sphere((1.1, 2.8, 1.1), (0, 4.6, 0), 8, 10,
                        wobble=lambda a, b, c: _noise(a, b, c, 3)))
    return p.list()


def _gable_roof(p, w, d, wall_h, rise, overhang=0.35):
    """A pitched roof over a w x d box, ridge along x; the gable ends filled in plaster."""
    x0, x1 = -w / 2 - overhang, w / 2 + overhang
    zf, zb = d / 2 + overhang, -d / 2 - overhang
    top = wall_h + rise
    for z0, z1 in ((zf, 0), (zb, 0)):
        m = Mesh()
        slope = math.hypot(z1 - z0, rise)
        m.quad([(x0, wall_h - 0.05, z0), (x1, wall_h - 0.05, z0), (x1, top, z1), (x0, top, z1)],
               normal=(0, abs(z1 - z0), rise if z0 > 0 else -rise),
               uvs=((0, slope / 2), (w / 2, slope / 2), (w / 2, 0), (0, 0)))
        p.add(M["roof"], m)
    gable = prism([(-d / 2, wall_h), (d / 2, wall_h), (0, top - 0.02)], -w / 2, w / 2, 3.0)
    p.add(M["plaster"], gable)


def house_cottage():
    """Seven by six metres, one storey under a tiled roof, a door and a chimney."""
    p = Parts()
    w, d, h = 7.0, 6.0, 4.0
    p.add(M["plaster"], box((w, h, d), (0, h / 2, 0), uv_metres=3.0, skip=("-y",)))
    _gable_roof(p, w, d, h, 2.0)
    p.add(M["wood"], box((1.1, 2.1, 0.08), (0, 1.05, d / 2 + 0.03)))
    p.add(M["brick"], box((0.7, 1.6, 0.7), (2.2, h + 1.7, -1.0), uv_metres=3.0))
    p.add(M["concrete"], box((1.6, 0.15, 1.0), (0, 0.07, d / 2 + 0.5)))
    return p.list()


def house_town():
    """A town house eight metres wide, seven deep and six high (two storeys), brick with a flat
    roof behind a parapet. Scenes stretch it to the height they want."""
    p = Parts()
    w, d, h = 8.0, 7.0, 6.0
    p.add(M["brick"], box((w, h, d), (0, h / 2, 0), uv_metres=3.0, skip=("-y",)))
    p.add(M["concrete"], box((w + 0.3, 0.35, d + 0.3), (0, h + 0.17, 0)))
    p.add(M["dark"], box((w - 0.5, 0.05, d - 0.5), (0, h + 0.36, 0)))
    for z in (d / 2 + 0.03, -d / 2 - 0.03):
        p.add(M["wood"], box((1.2, 2.2, 0.08), (-2.4, 1.1, z)))
        p.add(paint("awning", (0.2, 0.45, 0.35), 0.6), box((2.2, 0.12, 0.9),
                                                           (-2.4, 2.5, z + math.copysign(0.45, z))))
    return p.list()


def fence():
    """Four metres of post-and-rail fence along x."""
    p = Parts()
    for x in (-2.0, 0.0, 2.0):
        p.add(M["wood"], box((0.14, 1.2, 0.14), (x, 0.6, 0), uv_metres=1.0))
    for y in (0.45, 0.95):
        p.add(M["wood"], box((4.1, 0.12, 0.06), (0, y, 0), uv_metres=1.0))
    return p.list()


def street_lamp():
    """Five metres high, its arm reaching over the road along +Z."""
    p = Parts()
    steel = paint("lamp_post", (0.22, 0.24, 0.26), 0.5)
    p.add(steel, cylinder(0.09, 5.0, 10, center=(0, 2.5, 0), radius_top=0.06))
    p.add(steel, cylinder(0.2, 0.4, 10, center=(0, 0.2, 0)))
    p.add(steel, box((0.08, 0.08, 1.3), (0, 5.0, 0.6)))
    p.add(steel, box((0.3, 0.14, 0.55), (0, 4.95, 1.25)))
    p.add(M["lamp_glow"], box((0.24, 0.04, 0.45), (0, 4.87, 1.25)))
    return p.list()


def car():
    """A small car, 1.8 by 4.2 metres, painted white for the scene to tint."""
    p = Parts()
    body = paint("car_paint", (0.95, 0.95, 0.95), 0.3)
    p.add(body, box((1.8, 0.55, 4.2), (0, 0.55, 0)))
    # The cabin is glass all round under a painted roof, with painted pillars between the panes.
    p.add(M["glass"], prism([(-1.2, 0.82), (1.0, 0.82), (0.45, 1.33), (-0.95, 1.33)], -0.8, 0.8))
    p.add(body, box((1.5, 0.06, 1.45), (0, 1.36, -0.25)))
    for z in (-1.08, -0.2, 0.72):
        p.mirrored(body, box((0.06, 0.5, 0.12), (0, 0, 0)), (0.79, 1.08, z))
    for x in (-0.8, 0.8):
        for z in (-1.3, 1.3):
            p.add(M["rubber"], cylinder(0.33, 0.24, 12, center=(x, 0.33, z), axis="x"))
    p.mirrored(M["lamp"], box((0.35, 0.14, 0.04)), (0.6, 0.65, 2.11))
    p.mirrored(M["taillight"], box((0.35, 0.14, 0.04)), (0.6, 0.68, -2.11))
    return p.list()


def aeroplane(accent):
    """A small airliner parked nose to +Z, inside a box 12 m across, 11 deep and 3.2 high."""
    p = Parts()
    white = M["white_paint"]
    trim = paint("livery", accent, 0.35)
    p.add(white, cylinder(0.85, 7.6, 16, center=(0, 1.6, 0.2), axis="z"))
    p.add(white, sphere((0.85, 0.85, 1.4), (0, 1.6, 4.0), 8, 16))
    p.add(white, cylinder(0.85, 1.9, 16, center=(0, 1.75, -4.6), axis="z", radius_top=0.25))
    p.add(trim, cylinder(0.87, 0.35, 16, center=(0, 1.6, 2.2), axis="z"))
    for side in (-1, 1):
        for k in range(9):
            p.add(M["glass"], box((0.02, 0.22, 0.28), (side * 0.84, 1.9, 2.8 - k * 0.72)))
    p.add(M["glass"], box((1.1, 0.35, 0.3), (0, 2.1, 4.55)))
    wing = prism([(-0.9, 1.15), (1.2, 1.15), (0.9, 1.3), (-0.9, 1.3)], -5.9, 5.9, 2.0)
    p.add(trim, wing, (0, 0, 0.4))
    p.add(trim, prism([(-0.6, 2.0), (0.3, 2.0), (-0.2, 3.15), (-0.7, 3.15)], -0.08, 0.08, 1.0),
          (0, 0, -4.5))
    p.add(trim, box((3.8, 0.12, 0.8), (0, 2.0, -4.9)))
    for x in (-2.6, 2.6):
        p.add(M["steel"], cylinder(0.38, 1.6, 12, center=(x, 0.95, 0.9), axis="z"))
        p.add(M["dark"], cylinder(0.3, 0.04, 12, center=(x, 0.95, 1.71), axis="z"))
    for x, z in ((0, 3.3), (-1.4, -0.2), (1.4, -0.2)):
        p.add(M["dark"], box((0.1, 0.8, 0.1), (x, 0.6, z)))
        p.add(M["rubber"], cylinder(0.22, 0.2, 10, center=(x, 0.22, z), axis="x"))
    return p.list()


def rock():
    """Made to unit size: the scene's scale is the rock's size."""
    p = Parts()

    def lumps(a, b, c):
        k = 0.78 + 0.35 * (_noise(a * 1.7, b * 1.3, c * 1.9, 5) - 0.9)
        return min(1.0, k if b > -0.3 else k * 0.9)
    p.add(M["rock"], sphere((0.5, 0.5, 0.5), (0, 0, 0), 9, 14, wobble=lumps))
    return p.list()


def hangar():
    """Made to unit size (the scene scales it): a barrel roof of corrugated sheet over walls."""
    p = Parts()
    sheet = Material("hangar_sheet", (0.78, 0.8, 0.82), texture=tex("metal_ribs"),
                     roughness=0.5)
    p.add(sheet, box((1.0, 0.45, 1.0), (0, -0.275, 0), skip=("-y",)))
    roof = Mesh()
    n = 12
    for i in range(n):
        a0, a1 = math.pi * i / n, math.pi * (i + 1) / n
        x0, y0 = 0.5 * math.cos(a0), -0.05 + 0.55 * math.sin(a0)
        x1, y1 = 0.5 * math.cos(a1), -0.05 + 0.55 * math.sin(a1)
        nx, ny = math.cos((a0 + a1) / 2), math.sin((a0 + a1) / 2)
        roof.quad([(x0, y0, -0.5), (x1, y1, -0.5), (x1, y1, 0.5), (x0, y0, 0.5)], (nx, ny, 0),
                  ((i / n * 6, 0), ((i + 1) / n * 6, 0), ((i + 1) / n * 6, 3), (i / n * 6, 3)))
    p.add(sheet, roof)
    end = [(0.5 * math.cos(math.pi * i / n), -0.05 + 0.55 * math.sin(math.pi * i / n))
           for i in range(n + 1)]
    for z, facing in ((0.5, 1), (-0.5, -1)):
        m = Mesh()
        centre = m.vertex((0, 0.0, z), (0, 0, facing), (0.5, 0.5))
        ring = [m.vertex((x, y, z), (0, 0, facing), (0.5 + x, 0.5 - y)) for x, y in end]
        for i in range(n):
            m.triangle(centre, ring[i], ring[i + 1])
        p.add(sheet, m)
    p.add(M["dark"], box((0.5, 0.4, 0.01), (0, -0.3, 0.505)))
    return p.list()


def _gate(p, post, beam, width, height):
    for x in (-width / 2, width / 2):
        p.add(post, box((0.45, height, 0.45), (x, height / 2, 0)))
        p.add(M["concrete"], box((0.8, 0.3, 0.8), (x, 0.15, 0)))
    p.add(beam, box((width + 0.45, 0.7, 0.45), (0, height, 0)))


def gate_checkpoint(width=9.0, height=5.0):
    """A green portal the checkpoint's volume sits in; `width` between the posts' centres."""
    p = Parts()
    green = M["green_glow"]
    _gate(p, green, green, width, height)
    for k in range(5):
        p.add(M["white_paint"], box((0.5, 0.12, 0.05), (-2.0 + k, height, 0.25)))
    for x in (-width / 2, width / 2):
        p.add(M["lamp_glow"], box((0.3, 0.3, 0.3), (x, height + 0.5, 0)))
    return p.list()


def gate_finish(width=9.0, height=5.0):
    """The finish portal, white, with a chequered banner across the road."""
    p = Parts()
    _gate(p, M["white_paint"], M["white_paint"], width, height)
    banner = Mesh()
    for z, facing in ((0.26, 1), (-0.26, -1)):
        banner.quad([(-width / 2 + 0.3, height - 0.2, z), (width / 2 - 0.3, height - 0.2, z),
                     (width / 2 - 0.3, height - 1.1, z), (-width / 2 + 0.3, height - 1.1, z)],
                    (0, 0, facing), ((0, 0), (4, 0), (4, 1), (0, 1)))
    p.add(M["chequer"], banner)
    for x in (-width / 2, width / 2):
        p.add(M["red_paint"], box((0.5, 0.6, 0.5), (x, height + 0.6, 0)))
    return p.list()


MODELS = {
    "tree_round": tree_round, "tree_pine": tree_pine, "tree_poplar": tree_poplar,
    "house_cottage": house_cottage, "house_town": house_town, "fence": fence,
    "street_lamp": street_lamp, "car": car, "rock": rock, "hangar": hangar,
    "aeroplane_blue": lambda: aeroplane((0.18, 0.34, 0.72)),
    "aeroplane_red": lambda: aeroplane((0.78, 0.18, 0.16)),
    "aeroplane_green": lambda: aeroplane((0.16, 0.58, 0.34)),
    "gate_checkpoint": gate_checkpoint, "gate_finish": gate_finish,
}
