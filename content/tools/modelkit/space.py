"""The one conversion between model space (glTF: +Y up, front +Z) and Blender (+Z up, front -Y)."""
from mathutils import Matrix, Vector

# Model space to Blender space: (x, y, z) -> (x, -z, y), a quarter turn about X.
TO_BLENDER = Matrix(((1, 0, 0), (0, 0, -1), (0, 1, 0)))
FROM_BLENDER = TO_BLENDER.transposed()


def to_blender(v):
    return TO_BLENDER @ Vector(v)


def scene_point(x, y, z):
    """A point of the house scene (the engine's left-handed world) in model space: X flips."""
    return (-x, y, z)
