"""Procedural low-poly shapes in model space (+Y up, front +Z), as plain vertex and face lists.

A `Part` is one piece of a model: vertices, faces (index lists, counter-clockwise seen from
outside), a material name, and optional tags (a bone list for skinning, a paint tag for
texture baking, a palette cell). Shapes are made at the origin and placed with the chainable
`move`, `turn` and `scale`.
"""
import math

from mathutils import Euler, Matrix, Vector


class Part:
    def __init__(self, verts, faces, material, **tags):
        self.verts = [Vector(v) for v in verts]
        self.faces = [tuple(f) for f in faces]
        self.material = material
        self.bones = tags.get("bones")      # skinning: bone names this part may follow
        self.paint = tags.get("paint")      # baking: tag handed to the look painter
        self.cell = tags.get("cell")        # palette: name of the texture cell of its colour
        self.smooth = tags.get("smooth", True)

    def copy(self, material=None, **tags):
        p = Part(self.verts, self.faces, material or self.material)
        for k in ("bones", "paint", "cell", "smooth"):
            setattr(p, k, tags.get(k, getattr(self, k)))
        return p

    def apply(self, m):
        self.verts = [m @ v for v in self.verts]
        if m.determinant() < 0:
            self.faces = [tuple(reversed(f)) for f in self.faces]
        return self

    def move(self, x=0.0, y=0.0, z=0.0):
        d = Vector((x, y, z))
        self.verts = [v + d for v in self.verts]
        return self

    def turn(self, x=0.0, y=0.0, z=0.0):
        """Rotate by Euler degrees about the model axes (X, then Y, then Z)."""
        m = Euler((math.radians(x), math.radians(y), math.radians(z)), "XYZ").to_matrix()
        self.verts = [m @ v for v in self.verts]
        return self

    def scale(self, x=1.0, y=None, z=None):
        y = x if y is None else y
        z = x if z is None else z
        return self.apply(Matrix.Diagonal((x, y, z)))

    def bounds(self):
        lo = Vector([min(v[i] for v in self.verts) for i in range(3)])
        hi = Vector([max(v[i] for v in self.verts) for i in range(3)])
        return lo, hi

    def tris(self):
        return sum(len(f) - 2 for f in self.faces)


def box(w, h, d, material, bevel=0.0, **tags):
    """A box w (X) by h (Y) by d (Z), base on y = 0. `bevel` cuts its edges (a chamfer)."""
    if bevel <= 0:
        x, z = w / 2, d / 2
        v = [(-x, 0, -z), (x, 0, -z), (x, 0, z), (-x, 0, z),
             (-x, h, -z), (x, h, -z), (x, h, z), (-x, h, z)]
        f = [(0, 1, 2, 3), (4, 7, 6, 5), (0, 4, 5, 1), (1, 5, 6, 2), (2, 6, 7, 3), (3, 7, 4, 0)]
        return orient_outward(Part(v, f, material, smooth=False, **tags))
    b = min(bevel, w / 2 - 1e-4, h / 2 - 1e-4, d / 2 - 1e-4)
    # A chamfered box as the hull of three boxes: each face inset by b, each edge cut at 45 deg.
    xs, ys, zs = (w / 2, w / 2 - b), (h, h - b), (d / 2, d / 2 - b)
    verts, index = [], {}
    for sx in (-1, 1):
        for sy in (0, 1):
            for sz in (-1, 1):
                for axis in range(3):
                    px = sx * (xs[0] if axis == 0 else xs[1])
                    py = (ys[0] if axis == 1 else ys[1]) if sy else ((0 if axis == 1 else b))
                    pz = sz * (zs[0] if axis == 2 else zs[1])
                    index[(sx, sy, sz, axis)] = len(verts)
                    verts.append((px, py, pz))
    faces = []

    def q(a, b_, c, d_):
        faces.append((a, b_, c, d_))
    S = (-1, 1)
    # six main faces
    for s in S:
        q(*[index[k] for k in ((s, 0, -1, 0), (s, 1, -1, 0), (s, 1, 1, 0), (s, 0, 1, 0))])
        q(*[index[k] for k in ((-1, 0, s, 2), (1, 0, s, 2), (1, 1, s, 2), (-1, 1, s, 2))])
    for sy in (0, 1):
        q(*[index[k] for k in ((-1, sy, -1, 1), (1, sy, -1, 1), (1, sy, 1, 1), (-1, sy, 1, 1))])
    # twelve edge faces
    for sx in S:
        for sy in (0, 1):
            q(*[index[k] for k in ((sx, sy, -1, 0), (sx, sy, 1, 0), (sx, sy, 1, 1), (sx, sy, -1, 1))])
        for sz in S:
            q(*[index[k] for k in ((sx, 0, sz, 0), (sx, 1, sz, 0), (sx, 1, sz, 2), (sx, 0, sz, 2))])
    for sy in (0, 1):
        for sz in S:
            q(*[index[k] for k in ((-1, sy, sz, 2), (1, sy, sz, 2), (1, sy, sz, 1), (-1, sy, sz, 1))])
    # eight corner triangles
    for sx in S:
        for sy in (0, 1):
            for sz in S:
                faces.append(tuple(index[(sx, sy, sz, a)] for a in range(3)))
    part = Part(verts, faces, material, smooth=False, **tags)
    return orient_outward(part)


def orient_outward(part, center=None):
    """Turn every face of a convex part so its normal points away from `center`."""
    c = center if center is not None else sum(part.verts, Vector()) / len(part.verts)
    out = []
    for f in part.faces:
        a, b, cc = (part.verts[i] for i in f[:3])
        n = (b - a).cross(cc - a)
        mid = sum((part.verts[i] for i in f), Vector()) / len(f)
        out.append(f if n.dot(mid - c) >= 0 else tuple(reversed(f)))
    part.faces = out
    return part


def lathe(profile, material, segments=12, **tags):
    """Turn a profile of (radius, height) points about the Y axis. A radius of 0 is a pole;
    the ends of the profile are closed by caps when their radius is not 0."""
    verts, faces, rings = [], [], []
    for r, y in profile:
        if r <= 1e-6:
            rings.append([len(verts)])
            verts.append((0, y, 0))
        else:
            ring = []
            for i in range(segments):
                a = 2 * math.pi * i / segments
                ring.append(len(verts))
                verts.append((r * math.sin(a), y, r * math.cos(a)))
            rings.append(ring)
    for lo, hi in zip(rings, rings[1:]):
        if len(lo) == 1 and len(hi) == 1:
            continue
        for i in range(segments):
            j = (i + 1) % segments
            if len(lo) == 1:
                faces.append((lo[0], hi[i], hi[j]))
            elif len(hi) == 1:
                faces.append((lo[i], hi[0], lo[j]))
            else:
                faces.append((lo[i], hi[i], hi[j], lo[j]))
    # the sides wind clockwise seen from outside as built: turn them, then close the ends
    faces = [tuple(reversed(f)) for f in faces]
    if len(rings[0]) > 1:
        faces.append(tuple(reversed(rings[0])))
    if len(rings[-1]) > 1:
        faces.append(tuple(rings[-1]))
    return Part(verts, faces, material, **tags)


def cylinder(radius, height, material, segments=12, top=None, **tags):
    """An upright cylinder (or a cone frustum with `top` as its upper radius), base on y = 0."""
    t = radius if top is None else top
    return lathe([(radius, 0), (t, height)], material, segments, smooth=tags.pop("smooth", True), **tags)


def sphere(radius, material, segments=12, rings=8, **tags):
    """A UV sphere centred at the origin."""
    prof = [(radius * math.sin(math.pi * i / rings), -radius * math.cos(math.pi * i / rings))
            for i in range(rings + 1)]
    prof[0] = (0, -radius)
    prof[-1] = (0, radius)
    return lathe(prof, material, segments, **tags)


def torus(major, minor, material, segments=16, sides=6, **tags):
    """A ring about the Y axis, centred at the origin."""
    verts, faces = [], []
    for i in range(segments):
        a = 2 * math.pi * i / segments
        for j in range(sides):
            b = 2 * math.pi * j / sides
            r = major + minor * math.cos(b)
            verts.append((r * math.sin(a), minor * math.sin(b), r * math.cos(a)))
    for i in range(segments):
        for j in range(sides):
            i2, j2 = (i + 1) % segments, (j + 1) % sides
            faces.append((i * sides + j, i2 * sides + j, i2 * sides + j2, i * sides + j2))
    return Part(verts, faces, material, **tags)


def tube(points, radii, material, sides=6, caps=True, **tags):
    """A tube along a polyline; `radii` is one radius per point (or one for all)."""
    pts = [Vector(p) for p in points]
    if not isinstance(radii, (list, tuple)):
        radii = [radii] * len(pts)
    verts, faces = [], []
    prev_side = None
    for k, p in enumerate(pts):
        t = (pts[min(k + 1, len(pts) - 1)] - pts[max(k - 1, 0)]).normalized()
        ref = Vector((0, 1, 0)) if abs(t.y) < 0.9 else Vector((1, 0, 0))
        side = prev_side if prev_side is not None else t.cross(ref).normalized()
        side = (side - t * side.dot(t)).normalized()
        up = t.cross(side).normalized()
        prev_side = side
        for j in range(sides):
            a = 2 * math.pi * j / sides
            verts.append(p + (side * math.cos(a) + up * math.sin(a)) * radii[k])
    for k in range(len(pts) - 1):
        for j in range(sides):
            j2 = (j + 1) % sides
            a, b = k * sides + j, k * sides + j2
            faces.append((a, b, b + sides, a + sides))
    if caps:
        faces.append(tuple(reversed(range(sides))))
        n = (len(pts) - 1) * sides
        faces.append(tuple(range(n, n + sides)))
    part = Part(verts, faces, material, **tags)
    return part


def prism(outline, depth, material, **tags):
    """A flat shape: a 2D outline [(x, y), ...] counter-clockwise in the XY plane, extruded
    `depth` along Z and centred on z = 0. The outline may be concave."""
    n = len(outline)
    z = depth / 2
    verts = [(x, y, z) for x, y in outline] + [(x, y, -z) for x, y in outline]
    faces = [tuple(range(n)), tuple(reversed(range(n, 2 * n)))]
    for i in range(n):
        j = (i + 1) % n
        faces.append((i, i + n, j + n, j))
    return Part(verts, faces, material, smooth=False, **tags)


def circle_outline(r, n=16, y=0.0, x=0.0):
    return [(x + r * math.cos(2 * math.pi * i / n), y + r * math.sin(2 * math.pi * i / n)) for i in range(n)]


def star_outline(r_out, r_in, points=5):
    out = []
    for i in range(points * 2):
        a = math.pi / 2 + math.pi * i / points
        r = r_out if i % 2 == 0 else r_in
        out.append((r * math.cos(a), r * math.sin(a)))
    return out


def heart_outline(size, n=24):
    out = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        out.append((x * size / 32, y * size / 32))
    return out


def grid(w, d, material, nx=1, nz=1, **tags):
    """A flat rectangle on y = 0 facing up, split nx by nz."""
    verts, faces = [], []
    for j in range(nz + 1):
        for i in range(nx + 1):
            verts.append((-w / 2 + w * i / nx, 0, -d / 2 + d * j / nz))
    for j in range(nz):
        for i in range(nx):
            a = j * (nx + 1) + i
            faces.append((a, a + nx + 1, a + nx + 2, a + 1))
    return Part(verts, faces, material, smooth=False, **tags)


def ellipsoid(rx, ry, rz, material, segments=12, rings=8, **tags):
    return sphere(1.0, material, segments, rings, **tags).scale(rx, ry, rz)


def pillow(w, h, d, material, segments=16, rings=8, squareness=0.75, **tags):
    """A puffy cushion: a sphere pushed out towards a square footprint, base on y = 0."""
    part = sphere(1.0, material, segments, rings, **tags)
    out = []
    for v in part.verts:
        r = math.hypot(v.x, v.z)
        if r > 1e-6:
            c = max(abs(v.x), abs(v.z)) / r
            k = (1.0 / c) ** squareness
            v = Vector((v.x * k, v.y, v.z * k))
        out.append(v)
    part.verts = out
    return part.scale(w / 2, h / 2, d / 2).move(0, h / 2, 0)


def scene_block(ex, ey, ez, sx, sy, sz, material):
    """A box where a block of the house scene stands (centre and size in the scene's own
    left-handed coordinates), in model space."""
    return box(sx, sy, sz, material).move(-ex, ey - sy / 2, ez)


def total_tris(parts):
    return sum(p.tris() for p in parts)
