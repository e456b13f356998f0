"""Shared helpers of the model scripts: geometry, materials, rigs, clips, textures, export.

Geometry is written in glTF model space (metres, +Y up, the model's front towards +Z, its left
towards +X) and turned into Blender's Z-up space only when a mesh or a bone is made.
"""
