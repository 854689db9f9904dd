"""A level course: road pieces, water slabs and the flats between bends."""

import math

from .blocks import comp, mesh, obj, rgb


ROAD_W = 8.0
ROAD_T = 0.9
WATER_TOP = -1.0
WATER_W = 24.0
GROUND_TOP = -2.0
ROAD = rgb(0.32, 0.32, 0.35)
PAD = rgb(0.36, 0.36, 0.39)
WATER = rgb(0.12, 0.38, 0.78)
ROCK = rgb(0.45, 0.42, 0.38)
BARRIER = rgb(0.9, 0.3, 0.15)
BANK_OFFSET = 0.7  # clear of the road edge, and of the next piece on the inside of a bend
BANK_HEIGHT = 1.2  # above the road: the truck body sits higher than its wheels' reach
PLANE_ALONG, PLANE_SPAN = 30.0, 12.0  # where the aeroplane stands on the first stretch
PLANE_GAP = (1, PLANE_ALONG - PLANE_SPAN / 2, PLANE_ALONG + PLANE_SPAN / 2)
START_Y = 0.3  # trucks are placed a little above the road and settle on their wheels


class Course:
    """Lays a road piece by piece from the origin along +Z and keeps what the level needs to
    know about it: the flat stretches (where checkpoints may go) and points along the way."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.x, self.z, self.y, self.yaw = 0.0, -8.0, 0.0, 0.0
        self.dist = 0.0
        self.pieces, self.water, self.extras = [], [], []
        self.flats = []  # (x, z, y, yaw, length, dist at start)
        self.busy = set()  # flats with obstacles on the road: no checkpoint there
        self.count = 0
        self.numbers = {}
        self.path = []  # the road's centre line, one point per piece end

    def ahead(self, along, lateral=0.0, yaw=None):
        a = math.radians(self.yaw if yaw is None else yaw)
        fx, fz = math.sin(a), math.cos(a)
        return self.x + fx * along + fz * lateral, self.z + fz * along - fx * lateral

    def next_name(self, stem):
        self.count += 1
        self.numbers[stem] = self.numbers.get(stem, 0) + 1
        return "%s%02d" % (stem, self.numbers[stem])

    def add_water(self, length, high, gap=None):
        """Water both sides of a piece. The drawn slabs lie a metre below the road and let the
        suspension rays through, so a truck that lands on them sinks in and its body touches
        the water. Beside the road an unseen bank, tall enough that the body meets it as soon
        as the truck leaves the road, makes the same contact at once. `gap` = (side, from, to)
        leaves an opening in a bank where something else stands."""
        # Slabs reach past both ends so turns leave no bare gap; alternate heights keep their
        # overlapping tops from fighting in the depth buffer.
        top = WATER_TOP - (0.02 if self.count % 2 else 0.0)
        for side in (-1, 1):
            cx, cz = self.ahead(length / 2, side * (ROAD_W / 2 + WATER_W / 2))
            self.water.append(mesh(self.next_name("Water"), (cx, top - 0.5, cz),
                                   (WATER_W, 1.0, length + 20), WATER, rot=(0, self.yaw, 0),
                                   tag="water", collider=True, sink=True))
            spans = [(0.0, length)]
            if gap and gap[0] == side:
                spans = [(0.0, gap[1]), (gap[2], length)]
            for a, b in spans:
                self.bank((a + b) / 2, side, b - a, self.yaw, high)

    def bank(self, along, side, length, yaw, high):
        lat = side * (ROAD_W / 2 + BANK_OFFSET + 0.5)
        cx, cz = self.ahead(along, lat, yaw)
        top = high + BANK_HEIGHT
        self.water.append(obj(self.next_name("Bank"),
                              [comp("BoxCollider", {"raycastTarget": False})], tag="water",
                              pos=(cx, (top + GROUND_TOP) / 2, cz), rot=(0, yaw, 0),
                              scale=(1.0, top - GROUND_TOP, length)))

    def straight(self, length, *, lines=True, gap=None):
        cx, cz = self.ahead(length / 2)
        parts = []
        if lines:
            parts.append(mesh("Line", (0, 0.5 + 0.01 / ROAD_T, 0), (0.02, 0.02 / ROAD_T, 0.6),
                              rgb(0.95, 0.95, 0.9)))
        self.pieces.append(mesh(self.next_name("Road"), (cx, self.y - ROAD_T / 2, cz),
                                (ROAD_W, ROAD_T, length), ROAD, rot=(0, self.yaw, 0),
                                collider=True, children=parts))
        if self.y > 0:
            bottom = self.y - ROAD_T
            self.pieces.append(mesh(self.next_name("Pillar"), (cx, (bottom + GROUND_TOP) / 2, cz),
                                    (2.0, bottom - GROUND_TOP, 2.0), PAD, shape="cylinder"))
        self.add_water(length, self.y, gap)
        self.flats.append((self.x, self.z, self.y, self.yaw, length, self.dist))
        self.advance(length)

    def advance(self, length):
        self.x, self.z = self.ahead(length)
        self.dist += length
        self.path.append((self.x, self.y, self.z))

    def turn(self, angle):
        mid = self.yaw + angle / 2
        self.pieces.append(mesh(self.next_name("Bend"), (self.x, self.y - ROAD_T / 2 - 0.02,
                                                         self.z),
                                (ROAD_W, ROAD_T, ROAD_W), PAD, rot=(0, mid, 0), collider=True))
        # The banks of the two pieces part on the outside of the bend; close the wedge.
        reach = ROAD_W / 2 + BANK_OFFSET + 1.0
        self.bank(0.0, -1 if angle > 0 else 1, 2 * reach * math.tan(math.radians(abs(angle) / 2))
                  + 1.0, mid, self.y)
        self.yaw += angle

    def ramp(self, length, height, *, up=True):
        """A wedge the truck drives up (or down): the collider rises along its own +Z, so a ramp
        down is the same wedge turned round."""
        cx, cz = self.ahead(length / 2)
        base = self.y if up else self.y - height
        yaw = self.yaw if up else self.yaw + 180
        self.pieces.append(obj(self.next_name("Ramp"), [
            comp("MeshCollider", {"shape": "ramp", "size": [ROAD_W, height, length]})], [
            mesh("Surface", (0, height / 2, 0), (ROAD_W, height, length),
                 rgb(0.55, 0.45, 0.3), shape="wedge")], pos=(cx, base, cz), rot=(0, yaw, 0)))
        self.add_water(length, self.y + (height if up else 0))
        self.advance(length)
        self.y = base + height if up else base

    def pose_at(self, flat, along, height=START_Y):
        x, z, y, yaw, _, _ = flat
        a = math.radians(yaw)
        return (x + math.sin(a) * along, y + height, z + math.cos(a) * along), yaw

    def midpoint_flat(self, fraction):
        """The flat ground-level stretch nearest to a fraction of the course."""
        goal = self.dist * fraction
        ok = [f for i, f in enumerate(self.flats)
              if 0 < i < len(self.flats) - 1 and i not in self.busy and f[2] == 0 and f[4] >= 20]
        assert ok, "a course needs a clear flat stretch between its first and last"
        return min(ok, key=lambda f: abs(f[5] + f[4] / 2 - goal))
