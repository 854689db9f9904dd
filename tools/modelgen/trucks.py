"""The two trucks and their wheel. The bodies stop above the axles: the wheels are separate
objects that the vehicle kit spins and steers. Origin on the ground under the truck's middle,
+Z the front; sizes match the truck data in tools/scenegen/trucks.py."""

from .geometry import Mesh, box, cylinder, prism
from .parts import MATERIALS as M, annulus, paint, tex
from .gltf import Material


class Parts:
    """Meshes gathered by material, so a model has one part per material."""

    def __init__(self):
        self.by_material = {}

    def add(self, material, mesh, offset=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1)):
        entry = self.by_material.setdefault(material.name, (material, Mesh()))
        entry[1].extend(mesh, offset, rot, scale)

    def mirrored(self, material, mesh, offset, rot=(0, 0, 0)):
        """The piece as placed, and its mirror image on the other side of the truck."""
        self.add(material, mesh, offset, rot)
        self.add(material, mesh, (-offset[0], offset[1], offset[2]), (rot[0], -rot[1], -rot[2]),
                 (-1, 1, 1))

    def list(self):
        return list(self.by_material.values())


def _cab(p, paint_mat, z0, z1, y0, y1, half_w, nose, rake):
    """A cab in side view: a slanted windscreen above a short bonnet front."""
    outline = [(z0, y0), (z1, y0), (z1 + nose, y0 + (y1 - y0) * 0.42),
               (z1 - rake, y1 - 0.12), (z1 - rake - 0.18, y1), (z0 + 0.1, y1), (z0, y1 - 0.1)]
    p.add(paint_mat, prism(outline, -half_w, half_w))
    # Glass a hair proud of the panels: the windscreen on the slanted face, windows on the sides.
    (fa, fy), (fb, fyb) = outline[2], outline[3]
    lift = 0.015

    def on_face(t):
        z, y = fa + (fb - fa) * t, fy + (fyb - fy) * t
        # Out along the face's normal in the side view.
        dz, dy = fb - fa, fyb - fy
        k = lift / (dz * dz + dy * dy) ** 0.5
        return z + dy * k, y - dz * k

    (zb, yb), (zt, yt) = on_face(0.12), on_face(0.9)
    ws = Mesh()
    ws.quad([(-half_w + 0.1, yt, zt), (half_w - 0.1, yt, zt), (half_w - 0.1, yb, zb),
             (-half_w + 0.1, yb, zb)], normal=(0, -(fb - fa), fyb - fy))
    p.add(M["glass"], ws)
    top, mid = yt, yb
    side = box((0.02, top - mid - 0.05, (z1 - z0) * 0.45), (half_w + 0.01, (top + mid) / 2,
                                                            z1 - (z1 - z0) * 0.32))
    p.mirrored(M["glass"], side, (0, 0, 0))
    # Mirrors on short arms, a sun visor and a roof beacon.
    p.mirrored(M["dark"], box((0.5, 0.05, 0.05)), (half_w + 0.2, top - 0.05, z1 - 0.25))
    p.mirrored(M["black"], box((0.08, 0.42, 0.22)), (half_w + 0.45, top - 0.2, z1 - 0.25))
    p.add(M["amber"], box((0.5, 0.14, 0.22)), (0, y1 + 0.07, z0 + 0.6))


def _front(p, half_w, z, y0, grille_h, lamp_y):
    p.add(M["dark"], box((2 * half_w - 0.5, grille_h, 0.06)), (0, y0 + grille_h / 2 + 0.1, z))
    for k in range(4):
        p.add(M["chrome"], box((2 * half_w - 0.6, 0.04, 0.03)),
              (0, y0 + 0.18 + k * grille_h / 4.2, z + 0.04))
    p.mirrored(M["lamp"], box((0.42, 0.24, 0.05)), (half_w - 0.38, lamp_y, z + 0.01))
    p.mirrored(M["amber"], box((0.14, 0.12, 0.05)), (half_w - 0.08, lamp_y, z))
    p.add(M["dark"], box((2 * half_w + 0.08, 0.3, 0.24)), (0, y0 - 0.12, z + 0.08))


def _chassis(p, length, wheels_z, fender_paint):
    p.mirrored(M["dark"], box((0.22, 0.32, length - 0.4)), (0.55, 0.78, 0))
    p.add(M["black"], box((1.1, 0.12, length - 0.6)), (0, 0.7, 0))
    for z in wheels_z:
        p.mirrored(fender_paint, box((0.55, 0.07, 1.25)), (1.0, 1.14, z))
    # Tail lights and the underrun bar at the back.
    back = -length / 2
    p.mirrored(M["taillight"], box((0.34, 0.16, 0.05)), (0.92, 0.95, back - 0.02))
    p.add(M["dark"], box((2.2, 0.14, 0.12)), (0, 0.55, back + 0.1))


def _fuel_tank(p, x, z, length=1.0):
    p.add(M["chrome"], cylinder(0.3, length, 16, center=(x, 0.82, z), axis="z"))


def tipper():
    """Truck 0: a yellow tipper with a short bonnet and an open steel body."""
    p = Parts()
    yellow = paint("tipper_yellow", (0.97, 0.74, 0.12))
    _cab(p, yellow, 1.4, 3.05, 0.95, 2.8, 1.16, 0.08, 0.32)
    _front(p, 1.16, 3.14, 0.95, 0.65, 1.28)
    _chassis(p, 6.4, (2.1, -1.9), yellow)
    _fuel_tank(p, -0.95, 0.6)
    p.add(M["dark"], cylinder(0.08, 1.5, 10, center=(0.95, 2.25, 1.3)))  # exhaust stack
    body = Material("tipper_body", (0.62, 0.6, 0.57), texture=tex("metal_ribs"), roughness=0.5)
    floor_y, z0, z1, h = 1.12, -3.15, 1.2, 1.05
    p.add(body, box((2.36, 0.14, z1 - z0), (0, floor_y, (z0 + z1) / 2), uv_metres=0.6))
    p.mirrored(body, box((0.08, h, z1 - z0), (0, 0, 0), uv_metres=0.6),
               (1.14, floor_y + h / 2, (z0 + z1) / 2))
    p.add(body, box((2.36, h + 0.35, 0.1), uv_metres=0.6), (0, floor_y + (h + 0.35) / 2, z1))
    p.add(body, box((2.36, h, 0.1), uv_metres=0.6), (0, floor_y + h / 2, z0))
    # The lip that reaches over the cab roof, and the ram that tips the body.
    p.add(body, box((2.2, 0.08, 0.55)), (0, floor_y + h + 0.35, z1 + 0.25))
    p.add(M["steel"], cylinder(0.1, 0.9, 10, center=(0, 0.95, 1.05), axis="y"))
    for z in (z0 + 0.6, (z0 + z1) / 2, z1 - 0.6):
        p.mirrored(M["dark"], box((0.1, h, 0.12)), (1.19, floor_y + h / 2, z))
    return p.list()


def hauler():
    """Truck 1: a blue cab-over with a long white box body on three axles."""
    p = Parts()
    blue = paint("hauler_blue", (0.14, 0.33, 0.82))
    _cab(p, blue, 2.2, 3.75, 0.95, 3.1, 1.22, 0.06, 0.12)
    _front(p, 1.22, 3.82, 0.95, 0.8, 1.3)
    _chassis(p, 7.6, (2.7, -1.4, -2.7), blue)
    _fuel_tank(p, -1.0, 1.2, 1.2)
    # A wind deflector on the roof.
    p.add(blue, prism([(2.3, 3.1), (3.3, 3.1), (2.5, 3.55), (2.3, 3.55)], -1.1, 1.1))
    white = paint("hauler_box", (0.92, 0.93, 0.94), 0.5)
    z0, z1, y0, y1 = -3.8, 2.05, 1.15, 3.35
    p.add(white, box((2.5, y1 - y0, z1 - z0), (0, (y0 + y1) / 2, (z0 + z1) / 2)))
    stripe = paint("hauler_stripe", (0.82, 0.14, 0.12), 0.4)
    p.mirrored(stripe, box((0.02, 0.3, z1 - z0 - 0.4)), (1.255, y0 + 0.55, (z0 + z1) / 2))
    p.mirrored(blue, box((0.02, 0.12, z1 - z0 - 0.4)), (1.255, y0 + 0.86, (z0 + z1) / 2))
    for x in (-1.26, 1.26):
        for z in (z0, z1):
            p.add(M["steel"], box((0.08, y1 - y0, 0.08)), (x, (y0 + y1) / 2, z))
    # The rear doors: a seam down the middle and two locking bars each.
    p.add(M["dark"], box((0.03, y1 - y0 - 0.1, 0.02)), (0, (y0 + y1) / 2, z0 - 0.01))
    for x in (-0.6, -0.3, 0.3, 0.6):
        p.add(M["steel"], box((0.04, y1 - y0 - 0.3, 0.03)), (x, (y0 + y1) / 2, z0 - 0.02))
    p.mirrored(M["dark"], box((0.06, 0.35, 1.6)), (1.15, 0.85, 0.4))  # side skirts
    return p.list()


def wheel(radius=0.5, width=0.45, rim=0.3):
    """Both faces alike, so one model serves either side. Five spokes and the valve make the
    spin visible."""
    p = Parts()
    p.add(M["tread"], cylinder(radius, width, 24, axis="x", caps=False, uv_around=3))
    hw = width / 2
    for side in (-1, 1):
        p.add(M["rubber"], annulus(radius, rim, side * hw, side, 24))
        p.add(M["steel"], annulus(rim, 0.001, side * (hw - 0.06), side, 20))
        p.add(M["steel"], cylinder(rim, 0.06, 20, center=(side * (hw - 0.03), 0, 0), axis="x",
                                   caps=False))
        p.add(M["chrome"], cylinder(0.08, 0.06, 12, center=(side * (hw - 0.02), 0, 0), axis="x"))
        for k in range(5):
            spoke = box((0.02, 0.05, rim - 0.1), (0, 0, (rim - 0.1) / 2 + 0.06))
            p.add(M["dark"], spoke, (side * (hw - 0.05), 0, 0), (k * 72, 0, 0))
        p.add(M["red_paint"], box((0.03, 0.05, 0.05)), (side * (hw - 0.05), 0, -rim + 0.04))
    return p.list()


MODELS = {"truck_tipper": tipper, "truck_hauler": hauler, "wheel": wheel}
