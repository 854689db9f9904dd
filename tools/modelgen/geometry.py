"""Meshes in the game's frame (left-handed, +X right, +Y up, +Z forward, metres), built from
boxes, cylinders, spheres and extruded outlines. Every triangle is turned so that
cross(b - a, c - a) points the way its normal does: out of the solid."""

import math


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def normalize(v):
    length = math.sqrt(_dot(v, v)) or 1.0
    return (v[0] / length, v[1] / length, v[2] / length)


def rotate(v, rot):
    """Degrees about z, then x, then y: the engine's Euler order (yaw last)."""
    x, y, z = v
    rx, ry, rz = (math.radians(a) for a in rot)
    if rz:
        x, y = x * math.cos(rz) - y * math.sin(rz), x * math.sin(rz) + y * math.cos(rz)
    if rx:
        y, z = y * math.cos(rx) - z * math.sin(rx), y * math.sin(rx) + z * math.cos(rx)
    if ry:
        x, z = x * math.cos(ry) + z * math.sin(ry), -x * math.sin(ry) + z * math.cos(ry)
    return (x, y, z)


class Mesh:
    def __init__(self):
        self.positions, self.normals, self.uvs, self.indices = [], [], [], []

    def vertex(self, p, n, uv):
        self.positions.append(tuple(float(c) for c in p))
        self.normals.append(normalize(n))
        self.uvs.append((float(uv[0]), float(uv[1])))
        return len(self.positions) - 1

    def triangle(self, a, b, c):
        """Indices of three vertices, turned to face the way their normals point."""
        pa, pb, pc = self.positions[a], self.positions[b], self.positions[c]
        n = self.normals[a]
        face = _cross(_sub(pb, pa), _sub(pc, pa))
        if _dot(face, n) < 0:
            b, c = c, b
        self.indices.extend((a, b, c))

    def quad(self, corners, normal=None, uvs=((0, 0), (1, 0), (1, 1), (0, 1))):
        if normal is None:
            normal = normalize(_cross(_sub(corners[1], corners[0]), _sub(corners[2], corners[0])))
        ids = [self.vertex(p, normal, uv) for p, uv in zip(corners, uvs)]
        self.triangle(ids[0], ids[1], ids[2])
        self.triangle(ids[0], ids[2], ids[3])

    def extend(self, other, offset=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1)):
        base = len(self.positions)
        flip = scale[0] * scale[1] * scale[2] < 0
        for p, n, uv in zip(other.positions, other.normals, other.uvs):
            q = rotate((p[0] * scale[0], p[1] * scale[1], p[2] * scale[2]), rot)
            m = rotate((n[0] / scale[0], n[1] / scale[1], n[2] / scale[2]), rot)
            self.positions.append((q[0] + offset[0], q[1] + offset[1], q[2] + offset[2]))
            self.normals.append(normalize(m))
            self.uvs.append(uv)
        for i in range(0, len(other.indices), 3):
            a, b, c = other.indices[i:i + 3]
            if flip:
                b, c = c, b
            self.indices.extend((base + a, base + b, base + c))
        return self


def box(size, center=(0, 0, 0), uv_metres=None, skip=()):
    """An axis-aligned box. `uv_metres`: metres per texture repeat (faces in metres), else
    each face spans the texture once. `skip`: faces left out, among "+x -x +y -y +z -z"."""
    m = Mesh()
    hx, hy, hz = (s / 2 for s in size)
    cx, cy, cz = center
    faces = {
        "+x": ((1, 0, 0), [(hx, hy, -hz), (hx, hy, hz), (hx, -hy, hz), (hx, -hy, -hz)], (2, 1)),
        "-x": ((-1, 0, 0), [(-hx, hy, hz), (-hx, hy, -hz), (-hx, -hy, -hz), (-hx, -hy, hz)],
               (2, 1)),
        "+y": ((0, 1, 0), [(-hx, hy, hz), (hx, hy, hz), (hx, hy, -hz), (-hx, hy, -hz)], (0, 2)),
        "-y": ((0, -1, 0), [(-hx, -hy, -hz), (hx, -hy, -hz), (hx, -hy, hz), (-hx, -hy, hz)],
               (0, 2)),
        "+z": ((0, 0, 1), [(hx, hy, hz), (-hx, hy, hz), (-hx, -hy, hz), (hx, -hy, hz)], (0, 1)),
        "-z": ((0, 0, -1), [(-hx, hy, -hz), (hx, hy, -hz), (hx, -hy, -hz), (-hx, -hy, -hz)],
               (0, 1)),
    }
    for key, (n, corners, (ua, va)) in faces.items():
        if key in skip:
            continue
        if uv_metres:
            span_u = abs(corners[1][ua] - corners[0][ua]) / uv_metres
            span_v = abs(corners[3][va] - corners[0][va]) / uv_metres
            uvs = ((0, 0), (span_u, 0), (span_u, span_v), (0, span_v))
        else:
            uvs = ((0, 0), (1, 0), (1, 1), (0, 1))
        m.quad([(p[0] + cx, p[1] + cy, p[2] + cz) for p in corners], n, uvs)
    return m


def cylinder(radius, length, segments=16, center=(0, 0, 0), axis="y", caps=True, radius_top=None,
             uv_around=1.0, cap_uv=None):
    """Along `axis`; `radius_top` makes a cone or a frustum. The side's texture wraps round
    `uv_around` times; caps take the texture across their disc, or `cap_uv` if given."""
    top = radius if radius_top is None else radius_top
    m = Mesh()
    h = length / 2
    slope = (radius - top) / length if length else 0
    rings = []
    for i in range(segments + 1):
        a = 2 * math.pi * i / segments
        c, s = math.cos(a), math.sin(a)
        n = normalize((c, slope, s))
        lo = m.vertex((radius * c, -h, radius * s), n, (i / segments * uv_around, 1))
        hi = m.vertex((top * c, h, top * s), n, (i / segments * uv_around, 0))
        rings.append((lo, hi))
    for i in range(segments):
        (a0, a1), (b0, b1) = rings[i], rings[i + 1]
        if radius > 0 or top > 0:
            m.triangle(a0, b0, b1)
            m.triangle(a0, b1, a1)
    if caps:
        for y, r, n in ((h, top, (0, 1, 0)), (-h, radius, (0, -1, 0))):
            if r <= 0:
                continue
            centre = m.vertex((0, y, 0), n, cap_uv or (0.5, 0.5))
            ring = []
            for i in range(segments):
                a = 2 * math.pi * i / segments
                uv = cap_uv or (0.5 + 0.5 * math.cos(a), 0.5 + 0.5 * math.sin(a))
                ring.append(m.vertex((r * math.cos(a), y, r * math.sin(a)), n, uv))
            for i in range(segments):
                m.triangle(centre, ring[i], ring[(i + 1) % segments])
    rot = {"y": (0, 0, 0), "x": (0, 0, 90), "z": (90, 0, 0)}[axis]
    return Mesh().extend(m, center, rot)


def sphere(radii, center=(0, 0, 0), rings=8, segments=12, wobble=None):
    """An ellipsoid; `wobble(x, y, z)` gives a factor per direction for lumpy rocks and crowns."""
    m = Mesh()
    rx, ry, rz = radii if isinstance(radii, tuple) else (radii,) * 3
    grid = []
    for r in range(rings + 1):
        theta = math.pi * r / rings
        row = []
        for s in range(segments + 1):
            phi = 2 * math.pi * (s % segments) / segments
            d = (math.sin(theta) * math.cos(phi), math.cos(theta), math.sin(theta) * math.sin(phi))
            k = wobble(*d) if wobble else 1.0
            p = (d[0] * rx * k, d[1] * ry * k, d[2] * rz * k)
            n = normalize((d[0] / rx, d[1] / ry, d[2] / rz))
            row.append(m.vertex((p[0] + center[0], p[1] + center[1], p[2] + center[2]), n,
                                (s / segments * 2, r / rings)))
        grid.append(row)
    for r in range(rings):
        for s in range(segments):
            a, b, c, d = grid[r][s], grid[r][s + 1], grid[r + 1][s + 1], grid[r + 1][s]
            if r != 0:
                m.triangle(a, b, d)
            if r != rings - 1:
                m.triangle(b, c, d)
    return m


def prism(outline, x0, x1, uv_metres=1.0, cap_x=True):
    """An outline in the z-y plane (points in order round it) extruded from x0 to x1: the side
    view of a cab or a bonnet. Sides are flat-shaded; the ends take the outline as it is."""
    m = Mesh()
    n = len(outline)
    # Which way the outline runs decides which way its edges face.
    area = sum(outline[i][0] * outline[(i + 1) % n][1] - outline[(i + 1) % n][0] * outline[i][1]
               for i in range(n))
    turn = 1 if area > 0 else -1
    along = 0.0
    for i in range(n):
        (za, ya), (zb, yb) = outline[i], outline[(i + 1) % n]
        edge = math.hypot(zb - za, yb - ya)
        normal = normalize((0, -(zb - za) * turn, (yb - ya) * turn))
        u0, u1 = along / uv_metres, (along + edge) / uv_metres
        w = (x1 - x0) / uv_metres
        m.quad([(x0, ya, za), (x1, ya, za), (x1, yb, zb), (x0, yb, zb)], normal,
               ((u0, 0), (u0, w), (u1, w), (u1, 0)))
        along += edge
    if cap_x:
        for x, nx in ((x0, -1), (x1, 1)):
            ids = [m.vertex((x, y, z), (nx, 0, 0), (z / uv_metres, -y / uv_metres))
                   for z, y in outline]
            for i in range(1, n - 1):
                m.triangle(ids[0], ids[i], ids[i + 1])
    return m
