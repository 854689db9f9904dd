"""What stands on and beside a course: the level's gates, aeroplanes, a town, stunt barriers
and rocks, scenery, and the route object itself."""

import math

from . import materials
from .blocks import comp, mesh, obj, ref, rgb
from .course import Course, GROUND_TOP, LAND_TOP, LAND_W, PAD, ROAD_W, START_Y, WATER_W


WHITE = rgb(1, 1, 1)


def drawn(name, model, pos=(0, 0, 0), rot=None, scale=None, **fields):
    """An object drawn as one of the models of tools/make_models.py."""
    return obj(name, [comp("MeshRenderer", materials.model(model, **fields))], pos=pos, rot=rot,
               scale=scale)


def arch(name, model):
    """A portal over the road, nine metres between its posts and five high."""
    return [drawn(name + "Arch", model)]


def checkpoint(c, prefix):
    pos, yaw = c.checkpoint_pose
    marker = obj("Marker", None, arch("Gate", "gate_checkpoint"), pos=(0, -START_Y, 0))
    return obj("CheckPoint", [comp("checkPoint"),
                              comp("BoxCollider", {"isTrigger": True, "size": [ROAD_W, 5, 2],
                                                   "center": [0, 2.2, 0]})],
               [marker], id=prefix + "checkpoint", pos=pos, rot=(0, yaw, 0))


def checkpnt_marker(pose):
    """A blue flag across the road: passing it counts as passing a checkpoint, but it puts no
    truck back."""
    pos, yaw = pose
    flag = [mesh("Pole", (3.6, 2.0, 0), (0.2, 4.0, 0.2), rgb(0.9, 0.9, 0.9)),
            mesh("Flag", (3.0, 3.5, 0), (1.2, 0.8, 0.05), rgb(0.2, 0.6, 1.0),
                 emissive=rgb(0.05, 0.2, 0.4))]
    return obj("CheckMarker", [comp("Checkpnt"),
                               comp("BoxCollider", {"isTrigger": True, "size": [ROAD_W, 5, 2],
                                                    "center": [0, 2.5, 0]})],
               flag, pos=pos, rot=(0, yaw, 0))


def finish(c, prefix, tag):
    pos, yaw = c.finish_pose
    trigger = obj("FinishLine", [comp("BoxCollider", {"isTrigger": True,
                                                      "size": [ROAD_W, 5, 3],
                                                      "center": [0, 2.5, 0]})],
                  id=prefix + "finish", tag=tag, pos=pos, rot=(0, yaw, 0))
    gate = obj("FinishArch", None, arch("Finish", "gate_finish"), pos=pos, rot=(0, yaw, 0))
    return trigger, gate


def start_point(c, prefix):
    x, y, z, yaw = c.start
    return obj("StartPoint", None, id=prefix + "start", pos=(x, y + START_Y, z), rot=(0, yaw, 0))


def route(c, cruise=8.0):
    """The driving line as level data; nothing draws it."""
    return obj("Route", [comp("Route", {"points": [p[:3] for p in c.route],
                                        "speeds": [p[3] for p in c.route],
                                        "cruiseSpeed": cruise})])


def arrow(c, targets):
    """A floating arrow over the first stretch that points at the next goal."""
    pose = c.arrow_pose
    if pose is None:
        x, y, z, yaw = c.start
        pose = (Course.place(c.start, 14.0, 0, 6.0), yaw)
    (x, y, z), yaw = pose
    glow = rgb(0.6, 0.3, 0.0)
    return obj("TargetArrow", [comp("TargetIndicator", {"targets": [ref(t) for t in targets],
                                                        "currentLevel": 0})], [
        mesh("Shaft", (0, 0, -0.6), (0.35, 0.35, 2.2), rgb(1, 0.55, 0.1), emissive=glow),
        mesh("HeadL", (-0.35, 0, 0.55), (0.3, 0.35, 1.2), rgb(1, 0.55, 0.1), emissive=glow,
             rot=(0, -40, 0)),
        mesh("HeadR", (0.35, 0, 0.55), (0.3, 0.35, 1.2), rgb(1, 0.55, 0.1), emissive=glow,
             rot=(0, 40, 0)),
    ], pos=(x, y, z), rot=(0, yaw, 0))


# -- the airfield ------------------------------------------------------------------------

PLANE_SPAN, PLANE_DEPTH = 12.0, 11.0


LIVERIES = ["aeroplane_blue", "aeroplane_red", "aeroplane_green"]


def aeroplane(name, pos, nose_yaw, livery=0):
    """A parked aeroplane: touching any part of its box is touching the plane."""
    return obj(name, [comp("BoxCollider", {"size": [PLANE_SPAN, 3.2, PLANE_DEPTH],
                                           "center": [0, 1.6, 0]})], [
        drawn("Airliner", LIVERIES[livery % len(LIVERIES)]),
    ], tag="Plane", pos=pos, rot=(0, nose_yaw, 0))


def airfield(c, start, length, sides, *, gap=1.2, width=ROAD_W, first=8.0, spacing=16.0):
    """Aeroplanes parked nose to the road along a land stretch of course `c`, `gap` metres off
    its edge, on the given sides (1 right, -1 left), and a hangar behind them."""
    out = []
    n = 0
    along = first
    while along + PLANE_SPAN / 2 <= length:
        for side in sides:
            lat = side * (width / 2 + gap + PLANE_DEPTH / 2)
            x, _, z = Course.place(start, along, lat)
            n += 1
            out.append(aeroplane(c.next_name("Aeroplane"), (x, LAND_TOP, z),
                                 start[3] - 90 * side, n))
        along += spacing
    for side in sides:
        x, _, z = Course.place(start, length / 2, side * (width / 2 + LAND_W + 10))
        out.append(drawn("Hangar", "hangar", (x, 3.5 + LAND_TOP, z), (0, start[3] + 90, 0),
                         (14, 7, max(20, length * 0.6))))
    return out


# -- the town ----------------------------------------------------------------------------

WALLS = [rgb(0.9, 0.85, 0.75), rgb(0.8, 0.7, 0.6), rgb(0.85, 0.85, 0.9), rgb(0.75, 0.55, 0.45)]
SHIRTS = [rgb(0.8, 0.2, 0.2), rgb(0.2, 0.5, 0.85), rgb(0.2, 0.7, 0.3), rgb(0.9, 0.75, 0.2)]


def walker(name, pos, yaw, n):
    return obj(name, [comp("Character")], [
        mesh("Legs", (0, 0.45, 0), (0.4, 0.9, 0.3), rgb(0.2, 0.2, 0.3)),
        mesh("Torso", (0, 1.25, 0), (0.55, 0.75, 0.35), SHIRTS[n % len(SHIRTS)]),
        mesh("Head", (0, 1.85, 0), (0.35, 0.35, 0.35), rgb(0.9, 0.75, 0.6), shape="sphere"),
    ], pos=pos, rot=(0, yaw, 0))


def town(start, length, *, width=ROAD_W, seed=0, parked=(), walkers=4):
    """A street: pavements, a row of houses each side, lamps, cars parked at the kerb (at the
    given distances, on the given sides) and people strolling along the pavements."""
    out = []
    yaw = start[3]
    for side in (-1, 1):
        x, _, z = Course.place(start, length / 2, side * (width / 2 + 1.25))
        out.append(mesh("Pavement", (x, LAND_TOP + 0.07, z), (2.5, 0.14, length + 0.6),
                        WHITE, rot=(0, yaw, 0), collider=True,
                        look=materials.look("concrete_flat")))
        along, n = 4.0, 0
        while along + 4 <= length:
            n += 1
            h = 5 + (n * 3 + seed + (side > 0)) % 4
            x, _, z = Course.place(start, along + 3.5, side * (width / 2 + 2.5 + 4.0))
            wall = WALLS[(n + seed + side) % len(WALLS)]
            # The town house is six metres high; taller and lower ones are it stretched.
            out.append(obj("House%s%02d" % ("L" if side < 0 else "R", n),
                           [comp("BoxCollider", {"size": [8, h, 7], "center": [0, h / 2, 0]})], [
                drawn("Building", "house_town", scale=(1, h / 6.0, 1),
                      color=[0.8 + 0.2 * c for c in wall[:3]] + [1]),
            ], pos=(x, LAND_TOP, z), rot=(0, yaw + (90 if side > 0 else -90), 0)))
            along += 9.0
        for k in range(int(length // 14)):
            x, _, z = Course.place(start, 7 + 14 * k, side * (width / 2 + 0.4))
            # The lamp's arm reaches out over the road.
            out.append(drawn("Lamp", "street_lamp", (x, LAND_TOP, z),
                             (0, yaw + (90 if side < 0 else -90), 0)))
    for i, (along, side) in enumerate(parked):
        x, _, z = Course.place(start, along, side * (width / 2 - 1.05))
        out.append(obj("ParkedCar%02d" % (i + 1), [comp("BoxCollider", {
            "size": [1.8, 1.4, 4.2], "center": [0, 0.7, 0]})], [
            drawn("Car", "car", color=SHIRTS[(i + 1) % 4]),
        ], pos=(x, LAND_TOP, z), rot=(0, yaw, 0)))
    for i in range(walkers):
        side = 1 if i % 2 else -1
        along = 6 + (length - 12) * i / max(1, walkers - 1)
        x, _, z = Course.place(start, along, side * (width / 2 + 1.4))
        out.append(walker("Walker%d" % (i + 1), (x, LAND_TOP + 0.14, z),
                          yaw + (180 if i % 3 == 2 else 0), i + seed))
    return out


# -- the stunt yard ------------------------------------------------------------------------

def barriers(list_of, *, width=ROAD_W, length=3.4, y=0.0):
    """Crash barriers from Course.slalom, each closing one half of the road at its edge."""
    out = []
    for i, (pos, yaw, side) in enumerate(list_of):
        x, py, z = pos
        a = math.radians(yaw)
        lat = side * (width / 2 - length / 2)
        out.append(mesh("Barrier%02d" % (i + 1), (x + math.cos(a) * lat, py + 0.6,
                                                  z - math.sin(a) * lat),
                        (length, 1.2, 0.6), WHITE, rot=(0, yaw, 0), tag="environment",
                        collider=True, look=materials.look("hazard")))
    return out


def rocks(start, length, *, width=ROAD_W, first=6.0, spacing=11.0, seed=0, offset=1.6):
    """Boulders on firm ground beside a land stretch, clear of any water: a truck that strays
    off the road hits a rock before anything else."""
    out = []
    along, n = first, 0
    while along < length - 2:
        for side in (-1, 1):
            n += 1
            size = 1.8 + 0.4 * ((n + seed) % 3)
            lat = side * (width / 2 + offset + size / 2 + 0.6 * ((n + seed) % 2))
            x, _, z = Course.place(start, along + 3 * ((n + seed) % 2), lat)
            out.append(obj("Rock%02d" % n, [
                comp("MeshRenderer", materials.model("rock", color=[0.9, 0.88, 0.85, 1])),
                comp("SphereCollider", {"radius": 0.5})], tag="environment",
                pos=(x, LAND_TOP + size * 0.3, z), scale=(size, size * 0.8, size)))
        along += spacing
    return out


def walls(start, length, *, width, height=1.1):
    """Concrete blocks lining a narrow passage; a scrape costs nothing but time."""
    out = []
    for side in (-1, 1):
        x, y, z = Course.place(start, length / 2, side * (width / 2 + 0.3))
        out.append(mesh("Wall", (x, y + height / 2, z), (0.6, height, length + 0.4), WHITE,
                        rot=(0, start[3], 0), collider=True, look=materials.look("concrete"),
                        children=[mesh("Stripe", (0, 0.3, 0), (1.02, 0.12, 1.0),
                                       rgb(0.95, 0.8, 0.1))]))
    return out


def towers(start, length, *, width=ROAD_W, height=12.0):
    """The portal frames of a bridge, standing clear outside its railings."""
    out = []
    for k in (1, 2):
        at = length * k / 3
        for side in (-1, 1):
            x, y, z = Course.place(start, at, side * (width / 2 + 0.8))
            out.append(mesh("Tower", (x, y + height / 2 - 1, z), (0.8, height, 0.8), PAD))
        x, y, z = Course.place(start, at)
        out.append(mesh("TowerBeam", (x, y + height - 1, z), (width + 2.4, 0.8, 0.8), PAD,
                        rot=(0, start[3], 0)))
    return out


# -- around the course -----------------------------------------------------------------------

def scenery(c, name, seed, *, active=False):
    """Trees and houses on the dry ground beyond the water along the whole course, wherever
    no other part of the course runs close by."""
    items, n = [], 0
    pts = c.route
    clear = ROAD_W / 2 + WATER_W + 3
    for i in range(0, len(pts) - 1, 2):
        x0, _, z0, _ = pts[i]
        x1, _, z1, _ = pts[i + 1]
        yaw = math.degrees(math.atan2(x1 - x0, z1 - z0))
        for side in (-1, 1):
            n += 1
            lat = side * (clear + 6 + (n * 7 + seed) % 11)
            px, _, pz = Course.place((x0, 0, z0, yaw), 0, lat)
            if min((px - p[0]) ** 2 + (pz - p[2]) ** 2 for p in pts) < clear ** 2:
                continue
            items.append(house(n, px, pz, yaw) if (n + seed) % 4 == 0 else tree(n, px, pz))
    return obj(name, None, items, active=active)


TREES = ["tree_round", "tree_pine", "tree_round", "tree_poplar", "tree_pine"]


def tree(n, x, z):
    """One of a few kinds of tree, each a little different in size and turn."""
    k = 0.85 + 0.1 * (n % 4)
    return drawn("Tree%02d" % n, TREES[n % len(TREES)], (x, GROUND_TOP, z), (0, (n * 47) % 360, 0),
                 (k, k * (0.9 + 0.08 * (n % 3)), k))


def house(n, x, z, yaw):
    """A cottage, now and then with a fence along its front garden."""
    tint = [0.8 + 0.2 * c for c in WALLS[n % 3][:3]] + [1]
    parts = [drawn("Cottage", "house_cottage", color=tint)]
    if n % 2:
        parts += [drawn("Fence%d" % k, "fence", (x0, 0, 5.2)) for k, x0 in enumerate((-4, 0, 4))]
    return obj("House%02d" % n, None, parts, pos=(x, GROUND_TOP, z), rot=(0, yaw, 0))


def finish_effect(index, pos, yaw):
    colours = [rgb(1, 0.3, 0.3), rgb(1, 0.85, 0.2), rgb(0.3, 0.9, 0.4), rgb(0.3, 0.6, 1)]
    bursts = []
    for i in range(8):
        ang = math.radians(i * 45)
        col = colours[i % 4]
        bursts.append(mesh("Burst%d" % (i + 1), (math.cos(ang) * 3.5, 6.5 + math.sin(ang) * 1.5,
                                                 0.6), (0.7, 0.7, 0.7), col, shape="sphere",
                           emissive=[v * 0.9 for v in col[:3]] + [1]))
    # Confetti over the line while the effect is lit.
    bursts.append(obj("Confetti", [comp("ParticleEmitter", {
        "color": rgb(1, 0.85, 0.3, 1), "endColor": rgb(0.9, 0.3, 0.5, 0.0), "size": 0.25,
        "endSize": 0.2, "lifetime": 2.5, "speed": 6, "spread": 0.8, "gravity": 0.25,
        "drag": 0.6, "rate": 40, "emitting": True, "maxParticles": 120})], pos=(0, 5.5, 0)))
    return obj("FinishEffect%02d" % (index + 1), None, bursts, active=False,
               pos=pos, rot=(0, yaw, 0))
