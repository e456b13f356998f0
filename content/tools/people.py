"""The family and two townspeople: content/models/{father,mother,boy,girl,townsman,townswoman}.glb,
their outfit textures content/textures/<name>_outfit_<n>.png and the hair textures hair_*.png.

    blender -b --python content/tools/people.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import numpy as np  # noqa: E402

from modelkit import humanoid as M  # noqa: E402
from modelkit import texture as T  # noqa: E402
from modelkit.build import make_object, reset  # noqa: E402
from modelkit.export import TEXTURES, export  # noqa: E402
from modelkit.materials import textured  # noqa: E402
from modelkit.rig import Rig  # noqa: E402
from modelkit.space import FROM_BLENDER  # noqa: E402

OUTFIT_SIZE, HAIR_SIZE = 128, 32

HAIR = {"hair_black": "#232025", "hair_brown": "#6b4428", "hair_blonde": "#e0bb6a", "hair_red": "#b4472a",
        "hair_grey": "#a7a5a2"}


def outfit(skin, shirt, trousers, shoes, belt="#3b2a20", skirt=None, accent="#e53935"):
    return {M.SKIN: skin, M.SHIRT: shirt, M.TROUSERS: trousers, M.SHOES: shoes, M.EYE_WHITE: "#fbfbf8",
            M.PUPIL: "#2a2320", M.MOUTH: "#8a3a3a", M.BELT: belt, M.SKIRT: skirt or trousers, M.ACCENT: accent,
            M.CHEEK: _blend(skin, "#ff8a8a", 0.35), M.BROW: "#3a2a22"}


def _blend(a, b, t):
    ca, cb = np.array(T.hex01(a)), np.array(T.hex01(b))
    return tuple(ca * (1 - t) + cb * t)


# name -> (proportions, hair texture, outfits)
PEOPLE = {
    "father": (M.Person(height=1.8, shoulders=1.1, belly=1.1, hair="short", beard=True), "hair_brown",
               [outfit("#f1c7a1", "#3d6fb6", "#3b3f4a", "#3a2a20"), outfit("#f1c7a1", "#2f8f5a", "#c8b48a", "#5a3a22"),
                # the party shirt (the wardrobe's third shirt, and the dress-up level's change)
                outfit("#f1c7a1", "#d6453d", "#2b2e33", "#1f1f22", belt="#1f1f22", accent="#fdd835")]),
    "mother": (M.Person(height=1.7, shoulders=0.9, hair="long", skirt=True), "hair_red",
               [outfit("#f3d1b3", "#d8536b", "#2f3340", "#7a2c3a", skirt="#d8536b"),
                outfit("#f3d1b3", "#f2c14e", "#2f3340", "#3a3a3a", skirt="#3b7bbf")]),
    "boy": (M.Person(height=1.25, head=1.25, shoulders=0.95, hair="spiky"), "hair_black",
            [outfit("#e8b48a", "#e85d2f", "#3a5a9a", "#f4f4f4"), outfit("#e8b48a", "#2e9e4f", "#5a4a3a", "#2a2a2a")]),
    "girl": (M.Person(height=1.2, head=1.25, shoulders=0.9, hair="ponytail", skirt=True), "hair_blonde",
             [outfit("#f6d5bd", "#9c6ade", "#f6d5bd", "#e85d8f", skirt="#9c6ade", accent="#f06292"),
              outfit("#f6d5bd", "#ffffff", "#f6d5bd", "#3a3a3a", skirt="#2e6fb5", accent="#fdd835")]),
    "townsman": (M.Person(height=1.78, shoulders=1.05, hair="bald", beard=False), "hair_grey",
                 [outfit("#9a6a48", "#8a8f96", "#2b2e33", "#2a2a2a")]),
    "townswoman": (M.Person(height=1.68, shoulders=0.9, hair="bun", skirt=True), "hair_black",
                   [outfit("#c68c64", "#4caf50", "#2b2e33", "#5a3a22", skirt="#7a5230")]),
}


def hair_texture(colour):
    base = np.array(T.hex01(colour))
    ys, xs = np.mgrid[0:HAIR_SIZE, 0:HAIR_SIZE]
    streak = 0.85 + 0.15 * np.sin(xs * 1.7 + np.sin(ys * 0.4) * 2.0)
    return np.clip(base[None, None, :] * streak[..., None] * (0.9 + 0.1 * (ys / HAIR_SIZE))[..., None], 0, 1)


def outfit_texture(cells):
    img = np.zeros((OUTFIT_SIZE, OUTFIT_SIZE, 3)) + 0.5
    return T.paint_cells(img, cells)


def build(name, person, hair_name, outfits):
    reset()
    paths = []
    for k, cells in enumerate(outfits):
        path = os.path.join(TEXTURES, "%s_outfit_%d.png" % (name, k))
        T.write_png(path, outfit_texture(cells))
        paths.append(path)
    mat = textured(name + "_outfit", T.load_image(paths[0], "%s_outfit_0" % name))
    hair = textured(name + "_hair", T.load_image(os.path.join(TEXTURES, hair_name + ".png"), hair_name))
    parts = M.parts(person)
    rig = Rig(name, M.bones(person))
    obj = make_object(name + "_mesh", parts, lambda key: hair if key == M.HAIR else mat,
                      palette_uv=lambda cell: T.cell_uv(cell if cell is not None else 0))
    # hair: a planar projection, so the streaks run down the hair
    vp = list(obj["vert_part"])
    uv = obj.data.uv_layers.active.data
    for poly in obj.data.polygons:
        if parts[vp[poly.vertices[0]]].material == M.HAIR:
            for li in poly.loop_indices:
                v = FROM_BLENDER @ obj.data.vertices[obj.data.loops[li].vertex_index].co
                uv[li].uv = (v.x * 4 + v.z * 2 + 0.5, v.y * 2)
    rig.skin(obj, parts)
    for clip, seconds, fn, loop in M.clips(person):
        rig.clip(clip, seconds, fn, loop)
    export(name, animated=True)


def main():
    for hname, colour in HAIR.items():
        T.write_png(os.path.join(TEXTURES, hname + ".png"), hair_texture(colour))
    only = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    for name, (person, hair_name, outfits) in PEOPLE.items():
        if not only or name in only:
            build(name, person, hair_name, outfits)


main()
