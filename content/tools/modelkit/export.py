"""glTF binary export with the options every model file uses."""
import os

import bpy

HERE = os.path.dirname(os.path.abspath(__file__))
PACK = os.path.dirname(os.path.dirname(HERE))
MODELS = os.path.join(PACK, "models")
TEXTURES = os.path.join(PACK, "textures")


def export(name, animated=False):
    """Write content/models/<name>.glb from everything in the scene."""
    for obj in bpy.data.objects:
        if obj.type == "ARMATURE" and obj.animation_data:
            obj.animation_data.action = None
    bpy.context.scene.frame_set(0)
    path = os.path.join(MODELS, name + ".glb")
    os.makedirs(MODELS, exist_ok=True)
    bpy.ops.export_scene.gltf(
        filepath=path, export_format="GLB", export_yup=True, export_apply=False,
        export_texcoords=True, export_normals=True, export_tangents=False,
        export_materials="EXPORT", export_colors=False, export_attributes=False,
        export_cameras=False, export_lights=False, export_extras=False,
        export_skins=animated, export_animations=animated, export_force_sampling=True,
        export_nla_strips=True, export_def_bones=False, export_optimize_animation_size=True,
        export_anim_single_armature=True, export_reset_pose_bones=True, export_current_frame=False,
        export_all_influences=False, export_morph=False, export_image_format="AUTO")
    meshes = {obj.data for obj in bpy.data.objects if obj.type == "MESH"}
    tris = 0
    for mesh in meshes:
        mesh.calc_loop_triangles()
        tris += len(mesh.loop_triangles)
    print("model %s: %d meshes, %d triangles, %d bytes" % (name, len(meshes), tris, os.path.getsize(path)))
    return path
