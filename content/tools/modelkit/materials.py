"""Materials: flat colours and base-colour textures, made once per name and shared in a file."""
import bpy


def hex_rgb(h):
    h = h.lstrip("#")
    srgb = [int(h[i:i + 2], 16) / 255 for i in (0, 2, 4)]
    # glTF base colour factors are linear
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in srgb)


def _principled(mat):
    mat.use_nodes = True
    nodes = mat.node_tree.nodes
    bsdf = next(n for n in nodes if n.type == "BSDF_PRINCIPLED")
    return mat.node_tree, bsdf


def flat(name, colour, rough=0.7, alpha=1.0):
    """A plain material of one colour ("#rrggbb")."""
    mat = bpy.data.materials.get(name)
    if mat:
        return mat
    mat = bpy.data.materials.new(name)
    _, bsdf = _principled(mat)
    rgb = hex_rgb(colour)
    bsdf.inputs["Base Color"].default_value = (*rgb, alpha)
    bsdf.inputs["Roughness"].default_value = rough
    bsdf.inputs["Metallic"].default_value = 0.0
    bsdf.inputs["Specular"].default_value = 0.3
    mat.diffuse_color = (*rgb, alpha)
    if alpha < 1.0:
        bsdf.inputs["Alpha"].default_value = alpha
        mat.blend_method = "BLEND"
    return mat


def textured(name, image, rough=0.8):
    """A material whose base colour is the image (a bpy image), sampled with mipmaps."""
    mat = bpy.data.materials.get(name)
    if mat:
        return mat
    mat = bpy.data.materials.new(name)
    tree, bsdf = _principled(mat)
    tex = tree.nodes.new("ShaderNodeTexImage")
    tex.image = image
    tex.interpolation = "Linear"
    tree.links.new(tex.outputs["Color"], bsdf.inputs["Base Color"])
    bsdf.inputs["Roughness"].default_value = rough
    bsdf.inputs["Metallic"].default_value = 0.0
    bsdf.inputs["Specular"].default_value = 0.3
    return mat


class Palette:
    """Named flat colours: a part names its material by a key of this table."""

    def __init__(self, table, rough=None):
        self.table = table
        self.rough = rough or {}

    def get(self, key):
        if bpy.data.materials.get(key):
            return bpy.data.materials[key]
        colour = self.table[key]
        return flat(key, colour, self.rough.get(key, 0.7))
