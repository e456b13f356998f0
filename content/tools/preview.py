"""Renders a contact sheet of a .glb with Blender's workbench renderer, to look at a model.

    blender -b --python content/tools/preview.py -- MODEL.glb OUT.png [options]
      --clips idle:0,walk:0.25,...   clip:phase pairs of a skinned model (one picture each)
      --nodes a,b,c                  top-level nodes to show one per picture (default: all at once)
      --view front|side|back|top|three_quarter   (default three_quarter)
      --size N                       pixels per picture (default 320)
      --texture PATH                 put this image on every textured material first
      --hide a,b                     top-level nodes not to show
      --explode F                    move children of shown nodes F times further from their parent
The round trip through Blender's glTF importer also checks that the file loads.
"""
import math
import os
import sys

import bpy
import numpy
from mathutils import Vector

# Blender 3.4's glTF importer still names numpy.bool, which newer numpy dropped.
if not hasattr(numpy, "bool") or numpy.bool is not bool:
    try:
        numpy.bool = bool
    except Exception:
        pass


def args():
    argv = sys.argv[sys.argv.index("--") + 1:]
    opts = {"model": argv[0], "out": argv[1], "clips": "", "nodes": "", "view": "three_quarter",
            "size": "320", "texture": "", "explode": "1", "hide": ""}
    for i in range(2, len(argv) - 1, 2):
        opts[argv[i].lstrip("-")] = argv[i + 1]
    return opts


def bounds(objs):
    lo, hi = Vector((1e9,) * 3), Vector((-1e9,) * 3)
    for o in objs:
        if o.type != "MESH":
            continue
        for c in o.bound_box:
            w = o.matrix_world @ Vector(c)
            lo = Vector(map(min, lo, w))
            hi = Vector(map(max, hi, w))
    return lo, hi


def frame(cam, objs, view):
    lo, hi = bounds(objs)
    centre = (lo + hi) / 2
    radius = max((hi - lo).length / 2, 0.05)
    # Blender space: the model's front is -Y
    dirs = {"front": (0, -1, 0.25), "side": (1, 0, 0.2), "back": (0, 1, 0.3), "top": (0, -0.2, 1),
            "three_quarter": (0.8, -1, 0.6)}
    d = Vector(dirs[view]).normalized()
    cam.data.lens = 50
    dist = radius / math.tan(cam.data.angle / 2) * 1.1
    cam.location = centre + d * dist
    cam.rotation_euler = (-d).to_track_quat("-Z", "Y").to_euler()
    cam.data.clip_end = dist * 4


def render(path, size):
    scene = bpy.context.scene
    scene.render.engine = "BLENDER_WORKBENCH"
    scene.display.shading.light = "STUDIO"
    scene.display.shading.color_type = "TEXTURE"
    scene.display.shading.show_shadows = True
    scene.display.shading.show_cavity = False
    scene.render.resolution_x = scene.render.resolution_y = size
    scene.render.film_transparent = False
    scene.world = scene.world or bpy.data.worlds.new("World")
    scene.display.shading.background_type = "VIEWPORT" if hasattr(scene.display.shading, "background_type") else None
    scene.render.filepath = path
    bpy.ops.render.render(write_still=True)


def sheet(paths, out, size):
    n = len(paths)
    cols = min(n, 4)
    rows = (n + cols - 1) // cols
    big = bpy.data.images.new("sheet", cols * size, rows * size)
    px = [0.2] * (cols * size * rows * size * 4)
    for k, p in enumerate(paths):
        im = bpy.data.images.load(p)
        src = list(im.pixels)
        c, r = k % cols, rows - 1 - k // cols
        for y in range(size):
            row0 = ((r * size + y) * cols * size + c * size) * 4
            px[row0:row0 + size * 4] = src[y * size * 4:(y + 1) * size * 4]
    big.pixels = px
    big.filepath_raw = out
    big.file_format = "PNG"
    big.save()


def main():
    o = args()
    size = int(o["size"])
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.ops.import_scene.gltf(filepath=o["model"])
    if o["texture"]:
        img = bpy.data.images.load(os.path.abspath(o["texture"]))
        for m in bpy.data.materials:
            for n in (m.node_tree.nodes if m.use_nodes else []):
                if n.type == "TEX_IMAGE":
                    n.image = img
    cam = bpy.data.objects.new("cam", bpy.data.cameras.new("cam"))
    bpy.context.scene.collection.objects.link(cam)
    bpy.context.scene.camera = cam
    for name in filter(None, o["hide"].split(",")):
        for ob in bpy.data.objects:
            if ob.name == name:
                for x in [ob] + list(ob.children_recursive):
                    x.hide_render = True
    objs = [ob for ob in bpy.data.objects if ob.type == "MESH" and not ob.hide_render]
    if float(o["explode"]) != 1:
        for ob in bpy.data.objects:
            if ob.parent is not None and ob.parent.type == "EMPTY" and ob.type == "MESH":
                ob.location = ob.location * float(o["explode"])
        bpy.context.view_layer.update()
    tmp = os.path.splitext(o["out"])[0]
    shots = []
    if o["clips"]:
        arm = next(ob for ob in bpy.data.objects if ob.type == "ARMATURE")
        arm.animation_data_create()
        for k, spec in enumerate(o["clips"].split(",")):
            name, phase = spec.split(":")
            act = bpy.data.actions.get(name) or next(a for a in bpy.data.actions if a.name.startswith(name))
            arm.animation_data.action = act
            f0, f1 = act.frame_range
            f = int(round(f0 + (f1 - f0) * float(phase)))
            bpy.context.scene.frame_set(f + 1)  # a change of frame makes the new action evaluate
            bpy.context.scene.frame_set(f)
            frame(cam, objs, o["view"])
            p = "%s_%d.png" % (tmp, k)
            render(p, size)
            shots.append(p)
    elif o["nodes"]:
        names = o["nodes"].split(",")
        tops = [ob for ob in bpy.data.objects if ob.parent is None and ob != cam]
        for k, name in enumerate(names):
            for ob in tops:
                show = ob.name == name or ob.name.startswith(name + ".")
                for x in [ob] + list(ob.children_recursive):
                    x.hide_render = not show
            shown = [x for ob in tops if not ob.hide_render for x in [ob] + list(ob.children_recursive) if x.type == "MESH"]
            frame(cam, shown, o["view"])
            p = "%s_%d.png" % (tmp, k)
            render(p, size)
            shots.append(p)
    else:
        frame(cam, objs, o["view"])
        p = tmp + "_0.png"
        render(p, size)
        shots.append(p)
    sheet(shots, o["out"], size)
    for p in shots:
        os.remove(p)


main()
