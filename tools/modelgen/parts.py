"""Pieces shared by the models: materials by name and small assemblies (discs, lamps)."""

import math

from .geometry import Mesh
from .gltf import Material


def tex(name):
    return "../textures/%s.png" % name


MATERIALS = {
    "glass": Material("glass", (0.12, 0.16, 0.22), roughness=0.05),
    "rubber": Material("rubber", (0.07, 0.07, 0.075), roughness=1.0),
    "tread": Material("tread", (1, 1, 1), texture=tex("tread"), roughness=1.0),
    "steel": Material("steel", (0.62, 0.63, 0.66), roughness=0.3),
    "chrome": Material("chrome", (0.82, 0.84, 0.88), roughness=0.1),
    "dark": Material("dark", (0.13, 0.13, 0.14), roughness=0.7),
    "black": Material("black", (0.05, 0.05, 0.055), roughness=0.8),
    "lamp": Material("lamp", (0.92, 0.92, 0.86), emissive=(0.18, 0.18, 0.15), roughness=0.1),
    "taillight": Material("taillight", (0.7, 0.06, 0.05), emissive=(0.35, 0.02, 0.02),
                          roughness=0.2),
    "amber": Material("amber", (0.9, 0.2, 0.02), emissive=(0.3, 0.05, 0.0), roughness=0.2),
    "bark": Material("bark", (1, 1, 1), texture=tex("bark")),
    "leaves": Material("leaves", (1, 1, 1), texture=tex("leaves")),
    "wood": Material("wood", (1, 1, 1), texture=tex("wood")),
    "plaster": Material("plaster", (1, 1, 1), texture=tex("wall_plaster")),
    "brick": Material("brick", (1, 1, 1), texture=tex("wall_brick")),
    "roof": Material("roof", (1, 1, 1), texture=tex("roof")),
    "concrete": Material("concrete", (1, 1, 1), texture=tex("concrete")),
    "rock": Material("rock", (1, 1, 1), texture=tex("rock")),
    "chequer": Material("chequer", (1, 1, 1), emissive=(0.12, 0.12, 0.12), texture=tex("chequer")),
    "white_paint": Material("white_paint", (0.93, 0.94, 0.96), roughness=0.35),
    "red_paint": Material("red_paint", (0.85, 0.16, 0.12), roughness=0.4),
    "green_glow": Material("green_glow", (0.2, 0.85, 0.35), emissive=(0.08, 0.35, 0.12),
                           roughness=0.4),
    "lamp_glow": Material("lamp_glow", (1.0, 0.95, 0.75), emissive=(0.6, 0.55, 0.35),
                          roughness=0.2),
}


def paint(name, colour, roughness=0.35):
    return Material(name, colour, roughness=roughness)


def annulus(r_out, r_in, x, facing, segments=20, uv_scale=1.0):
    """A flat ring across the x axis at `x`, its front towards `facing` (+1 or -1)."""
    m = Mesh()
    n = (facing, 0, 0)
    outer, inner = [], []
    for i in range(segments):
        a = 2 * math.pi * i / segments
        c, s = math.cos(a), math.sin(a)
        outer.append(m.vertex((x, r_out * s, r_out * c), n, (0.5 + 0.5 * c * uv_scale,
                                                             0.5 + 0.5 * s * uv_scale)))
        inner.append(m.vertex((x, r_in * s, r_in * c), n, (0.5 + 0.5 * c * r_in / r_out,
                                                           0.5 + 0.5 * s * r_in / r_out)))
    for i in range(segments):
        j = (i + 1) % segments
        m.triangle(outer[i], outer[j], inner[j])
        m.triangle(outer[i], inner[j], inner[i])
    return m
