"""Renders the cat in its rest pose wearing items, to check that hats, glasses and accessories
sit on their sockets.

    blender -b --python content/tools/try_on.py -- OUT.png hat_0,glasses_1,collar_0 [hat_2,bow_1 ...]
One picture per comma-separated set, each from the front and from three-quarters.
"""
import os
import sys

import bpy
import numpy

if not hasattr(numpy, "bool") or numpy.bool is not bool:
    numpy.bool = bool

HERE = os.path.dirname(os.path.abspath(__file__))
MODELS = os.path.join(os.path.dirname(HERE), "models")
SOCKET = {"hat": "head_socket", "glasses": "face_socket", "collar": "neck_socket", "bow": "neck_socket"}
FILE = {"hat": "hats", "glasses": "glasses", "collar": "accessories", "bow": "accessories"}


def main():
    argv = sys.argv[sys.argv.index("--") + 1:]
    out, sets = argv[0], argv[1:]
    sys.argv = [sys.argv[0], "--", os.path.join(MODELS, "cat.glb"), out]
    shots = []
    import importlib.util
    spec = importlib.util.spec_from_file_location("preview", os.path.join(HERE, "preview.py"))
    preview = importlib.util.module_from_spec(spec)
    sys.modules["preview_main_guard"] = preview
    src = open(os.path.join(HERE, "preview.py")).read().replace("\nmain()\n", "\n")
    exec(compile(src, "preview.py", "exec"), preview.__dict__)
    for k, items in enumerate(sets):
        for view in ("front", "three_quarter"):
            bpy.ops.wm.read_factory_settings(use_empty=True)
            bpy.ops.import_scene.gltf(filepath=os.path.join(MODELS, "cat.glb"))
            arm = next(o for o in bpy.data.objects if o.type == "ARMATURE")
            for item in items.split(","):
                kind = item.rsplit("_", 1)[0]
                before = set(bpy.data.objects)
                bpy.ops.import_scene.gltf(filepath=os.path.join(MODELS, FILE[kind] + ".glb"))
                new = [o for o in bpy.data.objects if o not in before]
                head = arm.matrix_world @ arm.pose.bones[SOCKET[kind]].head
                for o in new:
                    if o.parent is None:
                        if o.name == item:
                            o.location = head
                        else:
                            bpy.data.objects.remove(o)
            cam = bpy.data.objects.new("cam", bpy.data.cameras.new("cam"))
            bpy.context.scene.collection.objects.link(cam)
            bpy.context.scene.camera = cam
            heads = [o for o in bpy.data.objects if o.type == "MESH"]
            preview.frame(cam, heads, view)
            cam.data.lens = 110
            p = "%s_%d_%s.png" % (os.path.splitext(out)[0], k, view)
            preview.render(p, 300)
            shots.append(p)
    preview.sheet(shots, out, 300)
    for p in shots:
        os.remove(p)


main()
