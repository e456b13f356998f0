"""Broken versions of a model: the whole cut into four pieces by two slanted planes, each cut
face closed with the object's inside material, each piece centred on its own origin."""
import bmesh
import bpy
from mathutils import Vector

from .build import group
from .space import FROM_BLENDER, TO_BLENDER

# (x side, y side) of the four pieces: lower left and right, then upper left and right
QUARTERS = ((-1, -1), (1, -1), (-1, 1), (1, 1))


def _cut(bm, co, no, keep, inside):
    geom = bm.verts[:] + bm.edges[:] + bm.faces[:]
    res = bmesh.ops.bisect_plane(bm, geom=geom, dist=1e-5, plane_co=co, plane_no=no,
                                 clear_inner=keep > 0, clear_outer=keep < 0)
    edges = [e for e in res["geom_cut"] if isinstance(e, bmesh.types.BMEdge) and e.is_valid and e.is_boundary]
    for loop in _loops(edges):
        if len(loop) < 3:
            continue
        try:
            f = bm.faces.new(loop)
        except ValueError:  # a face on these vertices exists already
            continue
        f.material_index = inside
        f.smooth = False
        f.normal_update()
        # the cap must face away from the kept side, along the plane's normal or against it
        if f.normal.dot(Vector(no)) * keep > 0:
            f.normal_flip()


def _loops(edges):
    """Closed chains of vertices through the given boundary edges."""
    links = {}
    for e in edges:
        a, b = e.verts
        links.setdefault(a, []).append(b)
        links.setdefault(b, []).append(a)
    seen, loops = set(), []
    for start in links:
        if start in seen or len(links[start]) != 2:
            continue
        loop, prev, cur = [start], None, start
        seen.add(start)
        while True:
            nxt = [v for v in links[cur] if v is not prev]
            if not nxt or len(links[cur]) != 2:
                loop = []
                break
            prev, cur = cur, nxt[0]
            if cur is start:
                break
            if cur in seen:
                loop = []
                break
            seen.add(cur)
            loop.append(cur)
        if loop:
            loops.append(loop)
    return loops


def make_broken(name, source, inside_material, pivot=(0, 0, 0)):
    """Add `<name>_broken` with `<name>_chunk_1..4` cut from the mesh object `source` (built
    at the origin). `inside_material` closes the cuts."""
    mesh = source.data
    mats = list(mesh.materials)
    if inside_material not in mats:
        mats.append(inside_material)
    inside = mats.index(inside_material)
    lo = Vector([min((FROM_BLENDER @ v.co)[i] for v in mesh.vertices) for i in range(3)])
    hi = Vector([max((FROM_BLENDER @ v.co)[i] for v in mesh.vertices) for i in range(3)])
    mid = (lo + hi) / 2
    size = hi - lo
    # slanted planes so the pieces look broken, not sliced
    x_co, x_no = mid + Vector((size.x * 0.04, 0, 0)), Vector((1, 0.35, 0.2))
    y_co, y_no = mid + Vector((0, size.y * 0.05, 0)), Vector((-0.25, 1, 0.3))
    holder = group(name + "_broken", pivot)
    for k, (sx, sy) in enumerate(QUARTERS):
        bm = bmesh.new()
        bm.from_mesh(mesh)
        _cut(bm, TO_BLENDER @ x_co, TO_BLENDER @ x_no, sx, inside)
        _cut(bm, TO_BLENDER @ y_co, TO_BLENDER @ y_no, sy, inside)
        if not bm.verts:
            bm.free()
            continue
        centre = sum((v.co for v in bm.verts), Vector()) / len(bm.verts)
        for v in bm.verts:
            v.co -= centre
        piece = bpy.data.meshes.new("%s_chunk_%d" % (name, k + 1))
        bm.to_mesh(piece)
        bm.free()
        for m in mats:
            piece.materials.append(m)
        piece.use_auto_smooth = True
        piece.auto_smooth_angle = mesh.auto_smooth_angle
        obj = bpy.data.objects.new(piece.name, piece)
        bpy.context.scene.collection.objects.link(obj)
        obj.parent = holder
        obj.location = centre
    return holder
