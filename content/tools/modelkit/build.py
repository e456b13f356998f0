"""Blender objects from parts: one mesh per object, one material slot per material used."""
import math

import bmesh
import bpy
from mathutils import Euler, Matrix, Vector

from .space import FROM_BLENDER, TO_BLENDER, to_blender


def reset():
    """An empty scene: every model file starts from nothing, so runs give the same file."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.fps = 20
    scene.frame_start = 0
    scene.frame_end = 0
    return scene


def mesh_data(name, parts, material_of, palette_uv=None):
    """A mesh from parts. `material_of(key)` gives the bpy material of a part's material key;
    `palette_uv(cell)` gives the UV of a palette cell (then every part names a `cell`).
    Returns the mesh and, per vertex, the index of the part it came from."""
    verts, faces, face_part, vert_part = [], [], [], []
    for pi, p in enumerate(parts):
        base = len(verts)
        verts.extend(TO_BLENDER @ v for v in p.verts)
        vert_part.extend([pi] * len(p.verts))
        for f in p.faces:
            faces.append(tuple(base + i for i in f))
            face_part.append(pi)
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata([tuple(v) for v in verts], [], faces)
    slots = {}
    for p in parts:
        if p.material not in slots:
            slots[p.material] = len(slots)
            mesh.materials.append(material_of(p.material))
    for poly, pi in zip(mesh.polygons, face_part):
        poly.material_index = slots[parts[pi].material]
        poly.use_smooth = parts[pi].smooth
    mesh.use_auto_smooth = True
    mesh.auto_smooth_angle = math.radians(40)
    if palette_uv:
        uv = mesh.uv_layers.new(name="UVMap")
        for poly, pi in zip(mesh.polygons, face_part):
            u, v = palette_uv(parts[pi].cell)
            for li in poly.loop_indices:
                uv.data[li].uv = (u, v)
    mesh.validate()
    mesh.update()
    return mesh, vert_part, face_part


def place(obj, position=(0, 0, 0), yaw=0.0, parent=None):
    """Set an object's model-space position and turn about the up axis (degrees)."""
    obj.location = to_blender(position)
    obj.rotation_euler = Euler((0, 0, math.radians(yaw)), "XYZ")
    if parent is not None:
        obj.parent = parent
    return obj


def weld(mesh):
    """Merge vertices that coincide, so parts that share an outline become one closed surface."""
    bm = bmesh.new()
    bm.from_mesh(mesh)
    bmesh.ops.remove_doubles(bm, verts=bm.verts[:], dist=1e-5)
    bm.to_mesh(mesh)
    bm.free()


def make_object(name, parts, material_of, position=(0, 0, 0), yaw=0.0, parent=None, palette_uv=None, welded=False):
    mesh, vert_part, face_part = mesh_data(name, parts, material_of, palette_uv)
    if welded:
        weld(mesh)
        vert_part = []
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    place(obj, position, yaw, parent)
    obj["vert_part"] = vert_part
    return obj


def instance(name, source, position=(0, 0, 0), yaw=0.0, parent=None):
    """Another object showing the same mesh (exported once, referenced twice)."""
    obj = bpy.data.objects.new(name, source.data)
    bpy.context.scene.collection.objects.link(obj)
    return place(obj, position, yaw, parent)


def group(name, position=(0, 0, 0), yaw=0.0, parent=None):
    """An empty node that holds children."""
    obj = bpy.data.objects.new(name, None)
    bpy.context.scene.collection.objects.link(obj)
    return place(obj, position, yaw, parent)


def model_matrix(obj):
    """An object's world matrix in model space."""
    m = obj.matrix_world
    r = FROM_BLENDER.to_4x4() @ m @ TO_BLENDER.to_4x4()
    return r
