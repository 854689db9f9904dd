"""What stands on a course: checkpoints, the finish, the aeroplane, walkers, scenery."""

import math

from .blocks import comp, mesh, obj, ref, rgb
from .hud import GREEN
from .course import (
    BANK_OFFSET, BARRIER, Course, GROUND_TOP, PAD, PLANE_ALONG, PLANE_GAP, PLANE_SPAN, ROAD_T,
    ROAD_W, ROCK, START_Y, WATER_TOP, WATER_W)


def arch(name, color, *, width=ROAD_W + 1.0, height=5.0, emissive=None):
    e = emissive or [c * 0.4 for c in color[:3]] + [1]
    return [
        mesh(name + "PostL", (-width / 2, height / 2, 0), (0.4, height, 0.4), color, emissive=e),
        mesh(name + "PostR", (width / 2, height / 2, 0), (0.4, height, 0.4), color, emissive=e),
        mesh(name + "Beam", (0, height, 0), (width + 0.4, 0.6, 0.4), color, emissive=e),
    ]


def checkpoint(c, prefix, flat):
    pos, yaw = c.pose_at(flat, flat[4] / 2)
    marker = obj("Marker", None, arch("Gate", GREEN), pos=(0, -START_Y, 0))
    return obj("CheckPoint", [comp("checkPoint"),
                              comp("BoxCollider", {"isTrigger": True, "size": [ROAD_W, 5, 2],
                                                   "center": [0, 2.2, 0]})],
               [marker], id=prefix + "checkpoint", pos=pos, rot=(0, yaw, 0))


def checkpnt_marker(c, flat, along):
    pos, yaw = c.pose_at(flat, along, 0.0)
    flag = [mesh("Pole", (3.6, 2.0, 0), (0.2, 4.0, 0.2), rgb(0.9, 0.9, 0.9)),
            mesh("Flag", (3.0, 3.5, 0), (1.2, 0.8, 0.05), rgb(0.2, 0.6, 1.0),
                 emissive=rgb(0.05, 0.2, 0.4))]
    return obj("CheckMarker", [comp("Checkpnt"),
                               comp("BoxCollider", {"isTrigger": True, "size": [ROAD_W, 5, 2],
                                                    "center": [0, 2.5, 0]})],
               flag, pos=pos, rot=(0, yaw, 0))


def finish(c, prefix, tag):
    """The finish line sits a few metres into the last stretch, which runs on beyond it so a
    truck that crosses at speed stops on the road."""
    flat = c.flats[-1]
    pos, yaw = c.pose_at(flat, 6.0, 0.0)
    trigger = obj("FinishLine", [comp("BoxCollider", {"isTrigger": True,
                                                      "size": [ROAD_W, 5, 3],
                                                      "center": [0, 2.5, 0]})],
                  id=prefix + "finish", tag=tag, pos=pos, rot=(0, yaw, 0))
    chequer = [mesh("Banner", (0, 4.4, 0.25), (ROAD_W, 0.9, 0.05), rgb(1, 1, 1),
                    emissive=rgb(0.3, 0.3, 0.3))]
    gate = obj("FinishArch", None, arch("Finish", rgb(0.95, 0.95, 0.95)) + chequer, pos=pos,
               rot=(0, yaw, 0))
    return trigger, gate, pos, yaw


def aeroplane(c):
    """A parked aeroplane on an apron beside the first stretch. The bank is open there, so a
    truck that leaves the road at that spot meets the aeroplane instead of the water."""
    x, z, _, yaw, _, _ = c.flats[0]
    a = math.radians(yaw)

    def at(al, lat):
        return x + math.sin(a) * al + math.cos(a) * lat, z + math.cos(a) * al - math.sin(a) * lat

    ax, az = at(PLANE_ALONG, ROAD_W / 2 + 6.5)
    apron = mesh("Apron", (ax, -ROAD_T / 2 - 0.01, az), (13, ROAD_T, PLANE_SPAN + 4), PAD,
                 rot=(0, yaw, 0), collider=True)
    depth = 11.0
    px, pz = at(PLANE_ALONG, ROAD_W / 2 + BANK_OFFSET + depth / 2)
    white, blue = rgb(0.92, 0.93, 0.95), rgb(0.2, 0.35, 0.7)
    plane = obj("Aeroplane", [comp("BoxCollider", {"size": [PLANE_SPAN, 3.2, depth],
                                                   "center": [0, 1.6, 0]})], [
        mesh("Fuselage", (0, 1.6, 0), (1.8, 10, 1.8), white, shape="cylinder", rot=(90, 0, 0)),
        mesh("Nose", (0, 1.6, 5.0), (1.8, 1.8, 1.8), white, shape="sphere"),
        mesh("Wings", (0, 1.5, 0.5), (PLANE_SPAN, 0.2, 2.2), blue),
        mesh("Tail", (0, 2.8, -4.4), (0.2, 2.2, 1.4), blue),
        mesh("Tailplane", (0, 2.1, -4.5), (4.0, 0.15, 1.0), blue),
        mesh("Gear", (0, 0.35, 0), (0.4, 0.7, 0.4), rgb(0.1, 0.1, 0.1), shape="cylinder"),
    ], tag="Plane", pos=(px, 0, pz), rot=(0, yaw - 90, 0))
    return [apron, plane]


def end_barriers(c):
    """Concrete blocks across both ends of the road; they are no hazard, only the end."""
    x, z, y, yaw, _, _ = c.flats[0]
    grey = rgb(0.6, 0.6, 0.6)
    size = (ROAD_W + 2 * BANK_OFFSET + 2, 1.2, 1.0)
    ex, ey, ez = c.path[-1]
    return [mesh("RoadEndStart", (x, y + 0.6, z), size, grey, rot=(0, yaw, 0), collider=True),
            mesh("RoadEndFinish", (ex, c.y + 0.6, ez), size, grey, rot=(0, c.yaw, 0),
                 collider=True)]


def arrow(c, targets):
    """A floating arrow over the first stretch that points at the next goal."""
    (x, y, z), yaw = c.pose_at(c.flats[0], 22.0, 6.0)
    glow = rgb(0.6, 0.3, 0.0)
    return obj("TargetArrow", [comp("TargetIndicator", {"targets": [ref(t) for t in targets],
                                                        "currentLevel": 0})], [
        mesh("Shaft", (0, 0, -0.6), (0.35, 0.35, 2.2), rgb(1, 0.55, 0.1), emissive=glow),
        mesh("HeadL", (-0.35, 0, 0.55), (0.3, 0.35, 1.2), rgb(1, 0.55, 0.1), emissive=glow,
             rot=(0, -40, 0)),
        mesh("HeadR", (0.35, 0, 0.55), (0.3, 0.35, 1.2), rgb(1, 0.55, 0.1), emissive=glow,
             rot=(0, 40, 0)),
    ], pos=(x, y, z), rot=(0, yaw, 0))


SHIRTS = [rgb(0.8, 0.2, 0.2), rgb(0.2, 0.5, 0.85), rgb(0.2, 0.7, 0.3), rgb(0.9, 0.75, 0.2)]


def walkers(c, count):
    """Figures strolling on the far bank; the ground runs on for kilometres, so they never walk
    off its edge during a level."""
    out = []
    x, z, _, yaw, _, _ = c.flats[0]
    a = math.radians(yaw)
    for i in range(count):
        side = 1 if i % 2 else -1
        along = 6 + 9 * i
        lat = side * (ROAD_W / 2 + WATER_W + 5 + i % 3)
        wx = x + math.sin(a) * along + math.cos(a) * lat
        wz = z + math.cos(a) * along - math.sin(a) * lat
        out.append(obj("Walker%d" % (i + 1), [comp("Character")], [
            mesh("Legs", (0, 0.45, 0), (0.4, 0.9, 0.3), rgb(0.2, 0.2, 0.3)),
            mesh("Torso", (0, 1.25, 0), (0.55, 0.75, 0.35), SHIRTS[i % len(SHIRTS)]),
            mesh("Head", (0, 1.85, 0), (0.35, 0.35, 0.35), rgb(0.9, 0.75, 0.6), shape="sphere"),
        ], pos=(wx, GROUND_TOP, wz), rot=(0, yaw + (180 if i == 2 else 0), 0)))
    return out


def scenery(c, name, seed, *, active=False):
    """Trees and houses on the far banks along the whole course."""
    items = []
    n = 0
    for fx, fz, _, yaw, length, _ in c.flats:
        a = math.radians(yaw)
        along = 5.0
        while along < length:
            for side in (-1, 1):
                n += 1
                lat = side * (ROAD_W / 2 + WATER_W + 12 + (n * 7 + seed) % 9)
                px = fx + math.sin(a) * along + math.cos(a) * lat
                pz = fz + math.cos(a) * along - math.sin(a) * lat
                items.append(house(n, px, pz, yaw) if (n + seed) % 3 == 0 else tree(n, px, pz))
            along += 22.0
    return obj(name, None, items, active=active)


def tree(n, x, z):
    h = 3.0 + n % 3
    return obj("Tree%02d" % n, None, [
        mesh("Trunk", (0, h / 2, 0), (0.5, h, 0.5), rgb(0.45, 0.3, 0.15), shape="cylinder"),
        mesh("Crown", (0, h + 1.2, 0), (3.2, 3.2, 3.2), rgb(0.15, 0.5 + 0.05 * (n % 3), 0.2),
             shape="sphere"),
    ], pos=(x, GROUND_TOP, z))


def house(n, x, z, yaw):
    wall = [rgb(0.9, 0.85, 0.75), rgb(0.8, 0.7, 0.6), rgb(0.85, 0.85, 0.9)][n % 3]
    return obj("House%02d" % n, None, [
        mesh("Walls", (0, 2.0, 0), (7, 4, 6), wall),
        mesh("RoofA", (0, 5.0, -1.5), (7.4, 2.0, 3.0), rgb(0.6, 0.2, 0.15), shape="wedge"),
        mesh("RoofB", (0, 5.0, 1.5), (7.4, 2.0, 3.0), rgb(0.6, 0.2, 0.15), shape="wedge",
             rot=(0, 180, 0)),
        mesh("Door", (0, 1.1, 3.01), (1.2, 2.2, 0.05), rgb(0.35, 0.2, 0.1)),
    ], pos=(x, GROUND_TOP, z), rot=(0, yaw, 0))


def finish_effect(index, pos, yaw):
    colours = [rgb(1, 0.3, 0.3), rgb(1, 0.85, 0.2), rgb(0.3, 0.9, 0.4), rgb(0.3, 0.6, 1)]
    bursts = []
    for i in range(8):
        ang = math.radians(i * 45)
        col = colours[i % 4]
        bursts.append(mesh("Burst%d" % (i + 1), (math.cos(ang) * 3.5, 6.5 + math.sin(ang) * 1.5,
                                                 0.6), (0.7, 0.7, 0.7), col, shape="sphere",
                           emissive=[v * 0.9 for v in col[:3]] + [1]))
    return obj("FinishEffect%02d" % (index + 1), None, bursts, active=False,
               pos=pos, rot=(0, yaw, 0))


def sign(i):
    return (1, -1, -1, 1)[i % 4]


def build_mode1_course(k):
    c = Course("m1")
    c.straight(50, gap=PLANE_GAP)
    angle = 0 if k == 0 else 12 + 1.5 * k
    seg = 44 + 2 * k
    for i in range(1 + k // 2 + (1 if k % 2 else 0)):
        if angle:
            c.turn(sign(i) * angle)
        c.straight(seg)
    c.straight(40)
    return c


def build_mode2_course(k):
    c = Course("m2")
    c.straight(50, gap=PLANE_GAP)
    height, ramp_len = 1.5 + 0.3 * k, 14.0 + k
    platform = max(16.0, 24.0 - k)
    for s in range(1 + k // 4):
        if s and k >= 2:
            c.turn(sign(s) * (10 + 2 * k))
        c.straight(30)
        c.ramp(ramp_len, height, up=True)
        c.straight(platform, lines=False)
        c.extras += platform_rails(c, platform) if k >= 5 else []
        c.ramp(ramp_len, height, up=False)
        c.straight(40)
        if k >= 3:
            c.extras += slalom(c)
            c.busy.add(len(c.flats) - 1)
    c.straight(40)
    return c


def platform_rails(c, length):
    """Crash rails along a raised stretch: they keep a truck from dropping off, at a price."""
    flat = c.flats[-1]
    out = []
    for side in (-1, 1):
        (x, _, z), yaw = c.pose_at(flat, length / 2, 0.0)
        a = math.radians(yaw)
        lat = side * (ROAD_W / 2 - 0.2)
        out.append(mesh(c.next_name("Rail"), (x + math.cos(a) * lat, flat[2] + 0.4,
                                              z - math.sin(a) * lat),
                        (0.3, 0.8, length - 1), BARRIER, rot=(0, yaw, 0), tag="environment",
                        collider=True))
    return out


def slalom(c):
    """Two barriers that close alternate halves of the road; the way through is recorded on
    the centre line so it stays a drivable line."""
    x, z, y, yaw, _, _ = c.flats[-1]
    a = math.radians(yaw)
    out = []
    end = c.path.pop()
    for i, (along, lat) in enumerate(((10.0, 2.4), (28.0, -2.4))):
        px = x + math.sin(a) * along + math.cos(a) * lat
        pz = z + math.cos(a) * along - math.sin(a) * lat
        c.path.append((x + math.sin(a) * along - math.cos(a) * lat * 0.8, y,
                       z + math.cos(a) * along + math.sin(a) * lat * 0.8))
        out.append(mesh("Barrier%d" % (i + 1), (px, y + 0.6, pz), (3.2, 1.2, 0.6), BARRIER,
                        rot=(0, yaw, 0), tag="environment", collider=True,
                        children=[mesh("Stripe", (0, 0.2, 0.51), (0.9, 0.2, 0.05),
                                       rgb(1, 1, 1))]))
    c.path.append(end)
    return out


def rocks(c):
    """Boulders in the shallows along the ground-level stretches, hard against the road edge."""
    out = []
    n = 0
    for fx, fz, y, yaw, length, _ in c.flats:
        if y != 0:
            continue
        a = math.radians(yaw)
        along = 12.0
        while along < length - 4:
            n += 1
            side = 1 if n % 2 else -1
            lat = side * (ROAD_W / 2 + 1.3)
            size = 2.2 + 0.3 * (n % 3)
            out.append(obj("Rock%02d" % n, [
                comp("MeshRenderer", {"shape": "sphere", "color": ROCK}),
                comp("SphereCollider", {"radius": 0.5})], tag="environment",
                pos=(fx + math.sin(a) * along + math.cos(a) * lat, WATER_TOP + 0.4,
                     fz + math.cos(a) * along - math.sin(a) * lat),
                scale=(size, size * 0.8, size)))
            along += 24.0
    return out
