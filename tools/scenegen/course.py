"""A level course: the road laid piece by piece, what lies beside it, and its driving line.

A course starts at a point of its own, facing a heading of its own, and is laid by calls that
each add a stretch: straight or bent, level or climbing, and of one kind of surroundings:

    causeway  a road over the water with unseen banks beside it, tall enough that the truck's
              body meets them (and so the water) as soon as it leaves the road
    land      a road with firm ground beside it (towns, airfields, stunt yards); water beyond
    bridge    a deck on pillars high over open water, with railings
    board     a narrow plank over the water, no edge at all

Every piece reaches a little into the next, so joints leave no gap, and every stretch adds its
points to the route (the line a careful driver follows, with the speed the road asks for where
it asks for one). Nothing draws the route.

World: left-handed, Y up, +Z forward, yaw in degrees turns +Z towards +X, pitch (the first
Euler angle) tips the nose down.
"""

import math

from . import materials
from .blocks import comp, mesh, obj, rgb


ROAD_W = 8.0
ROAD_T = 0.9
WATER_TOP = -1.0
WATER_W = 30.0
GROUND_TOP = -2.0
LAND_W = 14.0
LAND_TOP = -0.04
BANK_OFFSET = 0.7  # clear of the road edge, and of the next piece on the inside of a bend
BANK_HEIGHT = 1.2  # above the road: the truck body sits higher than its wheels' reach
OVERLAP = 0.6
START_Y = 0.3  # trucks are placed a little above the road and settle on their wheels
MAX_STEP_DEG = 6.0
MAX_STEP_LEN = 4.0

ROAD = rgb(0.32, 0.32, 0.35)
PAD = rgb(0.36, 0.36, 0.39)
WATER = rgb(0.12, 0.38, 0.78)
ROCK = rgb(0.45, 0.42, 0.38)
BARRIER = rgb(0.9, 0.3, 0.15)
CONCRETE = rgb(0.62, 0.62, 0.6)
EARTH = rgb(0.45, 0.38, 0.28)
GRASS = rgb(0.3, 0.52, 0.24)
PLANK = rgb(0.62, 0.46, 0.28)
WHITE = rgb(1, 1, 1)

# What each colour a course is laid in is made of (the plans pass some colours of their own: the
# cobbles of a street, asphalt and sand for the land beside a road, the stunt yards' packed earth,
# their wooden ramps and their decks). A colour not named here is drawn as a plain colour.
SURFACES = {
    tuple(PAD): "asphalt", tuple(GRASS): "grass", tuple(EARTH): "dirt",
    tuple(CONCRETE): "concrete", tuple(PLANK): "planks",
    (0.42, 0.38, 0.35, 1.0): "cobbles", (0.4, 0.4, 0.42, 1.0): "asphalt",
    (0.76, 0.7, 0.5, 1.0): "sand", (0.55, 0.5, 0.42, 1.0): "dirt",
    (0.62, 0.5, 0.3, 1.0): "planks", (0.45, 0.42, 0.5, 1.0): "concrete_flat",
}


def dressed(colour, flat=False):
    """The colour to draw in and the MeshRenderer's look for a surface of `colour`: textured
    surfaces are drawn white, so the texture shows its own colours."""
    kind = SURFACES.get(tuple(colour))
    if kind is None:
        return colour, {}
    if flat and kind == "concrete":
        kind = "concrete_flat"
    return WHITE, materials.look(kind)


class Course:
    def __init__(self, mode, origin=(0.0, 0.0), heading=0.0, *, water=WATER, land=GRASS,
                 road=ROAD):
        self.mode = mode
        self.x, self.z = float(origin[0]), float(origin[1])
        self.y, self.yaw = 0.0, float(heading)
        self.water_color, self.land_color, self.road_color = water, land, road
        self.pieces, self.water, self.props = [], [], []
        self.route = []  # [x, y, z, speed]
        self.count = 0
        self.numbers = {}
        self.start = (self.x, self.y, self.z, self.yaw)
        self.checkpoint_pose = None
        self.flags = []  # poses of pass-through markers
        self.finish_pose = None
        self.arrow_pose = None
        self.dist = 0.0
        self.lay_start_pad()
        self.mark(0)

    def lay_start_pad(self, length=10.0):
        """Road behind the start point, so the whole truck stands on it, closed by a block."""
        self.x, self.z = self.ahead(-length)
        (x, y, z), yaw = self.pose(-0.5)
        self.props.append(mesh("RoadEndStart", (x, y + 0.6, z),
                               (ROAD_W + 2 * BANK_OFFSET + 2, 1.2, 1.0), WHITE,
                               rot=(0, yaw, 0), collider=True, look=materials.look("hazard")))
        self.piece(length, 0.0, kind="causeway", width=ROAD_W, lines=False)
        self.x, self.z = self.ahead(length)

    # -- where things are ----------------------------------------------------------------

    def ahead(self, along, lateral=0.0, yaw=None):
        a = math.radians(self.yaw if yaw is None else yaw)
        fx, fz = math.sin(a), math.cos(a)
        return self.x + fx * along + fz * lateral, self.z + fz * along - fx * lateral

    def pose(self, along=0.0, lateral=0.0, height=0.0):
        x, z = self.ahead(along, lateral)
        return (x, self.y + height, z), self.yaw

    def here(self):
        return (self.x, self.y, self.z, self.yaw)

    @staticmethod
    def place(start, along, lateral=0.0, height=0.0):
        """A point `along` metres down and `lateral` to the right of a pose taken by here()."""
        x, y, z, yaw = start
        a = math.radians(yaw)
        return (x + math.sin(a) * along + math.cos(a) * lateral, y + height,
                z + math.cos(a) * along - math.sin(a) * lateral)

    def next_name(self, stem):
        self.count += 1
        self.numbers[stem] = self.numbers.get(stem, 0) + 1
        return "%s%02d" % (stem, self.numbers[stem])

    def mark(self, speed):
        """A route point where the course stands now."""
        point = [round(self.x, 3), round(self.y, 3), round(self.z, 3), float(speed or 0)]
        if self.route and all(abs(a - b) < 1e-6 for a, b in zip(self.route[-1][:3], point[:3])):
            self.route[-1][3] = point[3]
            return
        self.route.append(point)

    def bounds(self, margin=0.0):
        xs = [p[0] for p in self.route]
        zs = [p[2] for p in self.route]
        return min(xs) - margin, max(xs) + margin, min(zs) - margin, max(zs) + margin

    # -- laying stretches ----------------------------------------------------------------

    def straight(self, length, *, rise=0.0, kind="causeway", width=ROAD_W, speed=0, rails=None,
                 color=None, lines=True):
        """A straight stretch, climbing `rise` metres over its `length` if asked; the route
        gets a point every ten metres or so, each with `speed`."""
        steps = max(1, int(math.ceil(length / 10.0)))
        if rise:
            self.piece(length, rise, kind=kind, width=width, rails=rails, color=color,
                       lines=lines)
            self.advance(length, rise, steps, speed)
        else:
            self.piece(length, 0.0, kind=kind, width=width, rails=rails, color=color,
                       lines=lines)
            self.advance(length, 0.0, steps, speed)

    def advance(self, length, rise, steps, speed):
        x0, z0, y0 = self.x, self.z, self.y
        for i in range(1, steps + 1):
            f = i / steps
            self.x, self.z = x0, z0
            self.x, self.z = self.ahead(length * f)
            self.y = y0 + rise * f
            self.mark(speed)
        self.dist += length

    def climb(self, length, rise, *, kind="causeway", pieces=4, speed=0, rails=None,
              width=ROAD_W):
        """A rise (or, with a negative rise, a dip) eased in and out, so the truck meets no
        sharp crest."""
        heights = [rise * (1 - math.cos(math.pi * i / pieces)) / 2 for i in range(pieces + 1)]
        for i in range(pieces):
            self.straight(length / pieces, rise=heights[i + 1] - heights[i], kind=kind,
                          speed=speed, rails=rails, width=width)

    def bend(self, radius, angle, *, kind="causeway", width=ROAD_W, speed=0, rise=0.0,
             rails=None):
        """An arc of `radius` metres through `angle` degrees (positive to the right), laid as
        short chords."""
        arc = abs(math.radians(angle)) * radius
        steps = max(2, int(math.ceil(max(abs(angle) / MAX_STEP_DEG, arc / MAX_STEP_LEN))))
        turn = angle / steps
        chord = 2 * radius * math.sin(math.radians(abs(turn)) / 2)
        for _ in range(steps):
            self.yaw += turn / 2
            self.piece(chord, rise / steps, kind=kind, width=width, bend=(radius, turn),
                       rails=rails)
            self.x, self.z = self.ahead(chord)
            self.y += rise / steps
            self.yaw += turn / 2
            self.dist += chord
            self.mark(speed)

    def gap(self, length, *, speed=0, drop=0.0):
        """Open air over the water: the route goes on over it (a jump), the road does not."""
        self.add_water(length, None)
        self.x, self.z = self.ahead(length)
        self.y -= drop
        self.dist += length
        self.mark(speed)

    def slalom(self, length, gates, *, amplitude=2.0, speed=5, kind="causeway"):
        """A straight with barriers closing alternate halves of the road: the route weaves
        between them. Returns where each barrier stands (a pose and its side)."""
        start = self.here()
        self.piece(length, 0.0, kind=kind, width=ROAD_W)
        waves = gates
        steps = int(length / 2)
        for i in range(1, steps + 1):
            s = length * i / steps
            lat = amplitude * math.sin(math.pi * waves * s / length)
            x, _, z = self.place(start, s, lat)
            self.route.append([round(x, 3), round(self.y, 3), round(z, 3), float(speed)])
        self.x, self.z = self.ahead(length)
        self.dist += length
        barriers = []
        for k in range(waves):
            s = (k + 0.5) * length / waves
            truck_side = 1 if k % 2 == 0 else -1
            barriers.append((self.place(start, s), start[3], -truck_side))
        return barriers

    # -- one piece and its surroundings ----------------------------------------------------

    def piece(self, length, rise, *, kind, width, bend=None, rails=None, color=None,
              lines=True):
        pitch = -math.degrees(math.atan2(rise, length))
        slope_len = math.hypot(length, rise) + OVERLAP
        a, p = math.radians(self.yaw), math.radians(pitch)
        up = (math.sin(a) * math.sin(p), math.cos(p), math.cos(a) * math.sin(p))
        mx, mz = self.ahead(length / 2)
        my = self.y + rise / 2
        thick = 0.3 if kind == "board" else ROAD_T
        centre = (mx - up[0] * thick / 2, my - up[1] * thick / 2, mz - up[2] * thick / 2)
        colour = color or (PLANK if kind == "board" else self.road_color)
        # The road's own texture carries its lines and kerbs; other colours are what they name.
        if colour is self.road_color and tuple(colour) == tuple(ROAD):
            colour, look = WHITE, materials.road(width, self.dist + length / 2)
        else:
            colour, look = dressed(colour, flat=True)
        parts = []
        if lines and kind != "board" and length > 3 and not look:
            parts.append(mesh("Line", (0, 0.5 + 0.01 / thick, 0), (0.02, 0.02 / thick, 0.6),
                              rgb(0.95, 0.95, 0.9)))
        self.pieces.append(mesh(self.next_name("Road"), centre, (width, thick, slope_len),
                                colour, rot=(pitch, self.yaw, 0), collider=True,
                                children=parts, look=look))
        low, high = min(self.y, self.y + rise), max(self.y, self.y + rise)
        self.add_water(length, bend)
        if kind == "causeway":
            self.add_banks(length, high, width, bend)
            if low > 0.3:
                self.support(mx, mz, my - thick, width, length, EARTH, pitch)
            if high < 0.3:
                self.add_shore(length, width, bend, beach=False)
        elif kind == "land":
            self.add_land(length, width, bend)
            self.add_shore(length, width + 2 * LAND_W, bend, beach=True)
        elif kind == "bridge" and low > 0.3:
            self.pillar(mx, mz, my - thick, 1.6)
        elif kind == "board":
            self.pillar(mx, mz, my - thick, 0.5)
        if rails:
            self.add_rails(length, rise, width, rails, bend)

    def side_length(self, length, lateral, bend):
        """How long a strip at `lateral` metres from the centre line runs beside a chord: longer
        on the outside of a bend, shorter on the inside."""
        if not bend:
            return length + OVERLAP
        radius, turn = bend
        outside = lateral * (1 if turn < 0 else -1)  # left of the line is outside a right bend
        return max(0.5, length * (radius + outside) / radius + OVERLAP)

    def add_water(self, length, bend):
        top = WATER_TOP - (0.02 if self.count % 2 else 0.0)
        span = ROAD_W + 2 * WATER_W
        reach = length + 20
        if bend:
            reach = length * (bend[0] + span / 2) / bend[0] + 20
        cx, cz = self.ahead(length / 2)
        self.water.append(mesh(self.next_name("Water"), (cx, top - 0.5, cz), (span, 1.0, reach),
                               self.water_color, rot=(0, self.yaw, 0), tag="water",
                               collider=True, sink=True, look=materials.look("water")))

    def add_banks(self, length, high, width, bend):
        for side in (-1, 1):
            lat = side * (width / 2 + BANK_OFFSET + 0.5)
            run = self.side_length(length, lat, bend)
            cx, cz = self.ahead(length / 2, lat)
            top = high + BANK_HEIGHT
            self.water.append(obj(self.next_name("Bank"),
                                  [comp("BoxCollider", {"raycastTarget": False})], tag="water",
                                  pos=(cx, (top + GROUND_TOP) / 2, cz), rot=(0, self.yaw, 0),
                                  scale=(1.0, top - GROUND_TOP, run)))

    def add_land(self, length, width, bend):
        for side in (-1, 1):
            lat = side * (width / 2 + LAND_W / 2 - 0.05)
            run = self.side_length(length, lat, bend)
            cx, cz = self.ahead(length / 2, lat)
            colour, look = dressed(self.land_color, flat=True)
            self.pieces.append(mesh(self.next_name("Verge"), (cx, LAND_TOP - 0.5, cz),
                                    (LAND_W + 0.1, 1.0, run), colour,
                                    rot=(0, self.yaw, 0), collider=True, look=look))

    def add_shore(self, length, width, bend, *, beach):
        """Where the water meets what the course stands on: foam washing against it and, beside
        land, a sandy beach running down into the water. Only drawn: nothing here is touched."""
        beach_depth, top, bottom = 3.0, LAND_TOP, WATER_TOP - 0.7
        for side in (-1, 1):
            waterline = side * width / 2
            if beach:
                lat = side * (width / 2 + beach_depth / 2)
                cx, cz = self.ahead(length / 2, lat)
                # A wedge climbs along its own +Z: turned so that it rises towards the road.
                self.props.append(mesh(self.next_name("Beach"), (cx, (top + bottom) / 2, cz),
                                       (self.side_length(length, lat, bend), top - bottom,
                                        beach_depth), WHITE, shape="wedge",
                                       rot=(0, self.yaw - 90 * side, 0),
                                       look=materials.look("sand")))
                waterline += side * beach_depth * (top - WATER_TOP) / (top - bottom)
            # The foam's thick edge lies on the waterline and thins out over the water.
            lat = waterline + side * 0.9
            cx, cz = self.ahead(length / 2, lat)
            self.props.append(mesh(self.next_name("Foam"), (cx, WATER_TOP + 0.03, cz),
                                   (self.side_length(length, lat, bend), 1, 1.8), WHITE,
                                   shape="plane", rot=(0, self.yaw + 90 * side, 0),
                                   look=materials.look("foam")))

    def add_rails(self, length, rise, width, tag, bend):
        """Crash rails along both edges; `tag` is what touching them means ("environment" loses
        a stunt level, an empty tag is only a railing)."""
        pitch = -math.degrees(math.atan2(rise, length))
        for side in (-1, 1):
            lat = side * (width / 2 - 0.15)
            run = self.side_length(length, lat, bend) - OVERLAP + 0.1
            cx, cz = self.ahead(length / 2, lat)
            colour, look = (WHITE, materials.look("hazard")) if tag else dressed(CONCRETE)
            self.props.append(mesh(self.next_name("Rail"), (cx, self.y + rise / 2 + 0.45, cz),
                                   (0.3, 0.9, run), colour, rot=(pitch, self.yaw, 0),
                                   tag=tag or None, collider=True, look=look))

    def support(self, x, z, top, width, length, color, pitch):
        colour, look = dressed(color, flat=True)
        self.pieces.append(mesh(self.next_name("Embankment"), (x, (top + GROUND_TOP) / 2, z),
                                (width, top - GROUND_TOP, length + OVERLAP), colour,
                                rot=(0, self.yaw, 0), look=look))

    def pillar(self, x, z, top, size):
        self.pieces.append(mesh(self.next_name("Pillar"), (x, (top + GROUND_TOP) / 2, z),
                                (size, top - GROUND_TOP, size), CONCRETE, shape="cylinder"))

    # -- the level's own places ------------------------------------------------------------

    def checkpoint(self, back=0.0):
        """The checkpoint gate, `back` metres behind where the course stands now."""
        (x, y, z), yaw = self.pose(-back)
        self.checkpoint_pose = ((x, y + START_Y, z), yaw)

    def flag(self, back=0.0):
        (x, y, z), yaw = self.pose(-back)
        self.flags.append(((x, y, z), yaw))

    def arrow(self, back=0.0):
        (x, y, z), yaw = self.pose(-back, 0, 6.0)
        self.arrow_pose = ((x, y, z), yaw)

    def finish(self, run_out=24.0):
        """The finish line here, then a straight run-out the truck stops on and a block across
        the road's end. The driving line stops eight metres short of the block."""
        self.finish_pose = self.pose()
        kept = len(self.route)
        end = self.ahead(run_out - 8.0)
        self.straight(run_out)
        self.route = self.route[:kept] + [[round(end[0], 3), round(self.y, 3), round(end[1], 3),
                                           0.0]]
        (x, y, z), yaw = self.pose(-1.0)
        self.props.append(mesh("RoadEnd", (x, y + 0.6, z),
                               (ROAD_W + 2 * BANK_OFFSET + 2, 1.2, 1.0), WHITE,
                               rot=(0, yaw, 0), collider=True, look=materials.look("hazard")))
