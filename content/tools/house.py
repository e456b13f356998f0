"""The family house, furnished, in the house scene's own coordinates: content/models/house.glb.

    blender -b --python content/tools/house.py
Walls and floors stand exactly where the blocks of scenes/house.json stand (their colliders),
so the cat's walks and the triggers of the levels still fit.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import furniture_shapes as F  # noqa: E402
from modelkit import geom as G  # noqa: E402
from modelkit.build import group, instance, make_object, place, reset  # noqa: E402
from modelkit.export import export  # noqa: E402
from modelkit.materials import Palette  # noqa: E402
from modelkit.space import scene_point  # noqa: E402

COLOURS = {
    **F.COLOURS,
    "floor_wood": "#b07a48", "floor_tiles": "#d8d4c8", "tile_line": "#bdb8aa", "plank_line": "#94643a",
    "wall_cream": "#efe3c8", "wall_blue": "#a9c4dc", "wall_pink": "#e8bcc4", "skirting": "#f4f1ea",
    "roof_red": "#9c3b2e", "roof_dark": "#7a2c22", "door_brown": "#6b4226", "window_glass": "#9fd3ee",
    "window_frame": "#f4f1ea", "chimney": "#8a5a4a", "doormat": "#8a6a3a",
}
PALETTE = Palette(COLOURS, rough={"window_glass": 0.1, "floor_tiles": 0.4})

H = 2.4  # wall height


block = G.scene_block


def floors():
    parts = [block(-5, 0.02, -3, 10, 0.04, 10, "floor_wood"), block(5, 0.02, -3, 10, 0.04, 10, "floor_tiles"),
             block(-5, 0.02, 5, 10, 0.04, 6, "floor_wood"), block(5, 0.02, 5, 10, 0.04, 6, "floor_tiles")]
    for k in range(1, 20):  # plank lines of the wooden floors
        ex = -10 + k * 0.5
        parts.append(block(ex, 0.041, -3, 0.02, 0.002, 10, "plank_line"))
        parts.append(block(ex, 0.041, 5, 0.02, 0.002, 6, "plank_line"))
    for k in range(1, 10):  # tile joints of the kitchen and the study
        parts.append(block(k, 0.041, 0, 0.02, 0.002, 16, "tile_line"))
    for k in range(1, 16):
        parts.append(block(5, 0.041, -8 + k, 10, 0.002, 0.02, "tile_line"))
    return parts


WALLS = [  # name, centre x, z, size x, z, material (the blocks of the scene)
    (0, 8, 20.2, 0.2, "wall_cream"), (-10, 0, 0.2, 16, "wall_cream"), (10, 0, 0.2, 16, "wall_cream"),
    (-6, -8, 8, 0.2, "wall_cream"), (6, -8, 8, 0.2, "wall_cream"),
    (0, 6, 0.2, 4, "wall_blue"), (0, -5.5, 0.2, 5, "wall_blue"),
    (-6.5, 2, 7, 0.2, "wall_pink"), (6.5, 2, 7, 0.2, "wall_pink"),
]


def walls():
    parts = [block(x, H / 2, z, sx, H, sz, m) for x, z, sx, sz, m in WALLS]
    parts.append(block(0, 2.2, -8, 4, 0.4, 0.2, "door_brown"))
    # skirting boards along the inner faces
    for x, z, sx, sz, m in WALLS:
        parts.append(block(x, 0.06, z, sx + 0.04 if sx > 1 else 0.24, 0.12, sz + 0.04 if sz > 1 else 0.24, "skirting"))
    return parts


def window(ex, ez, width, along_x, parts, height=1.0, y=1.4):
    """A framed window set into a wall, seen from both sides."""
    t = 0.26
    sx, sz = (width, t) if along_x else (t, width)
    parts.append(block(ex, y, ez, sx, height, sz, "window_glass"))
    fw = 0.08
    for dy in (-height / 2, height / 2):
        parts.append(block(ex, y + dy, ez, sx + (fw if along_x else 0.02), fw, sz + (0 if along_x else fw), "window_frame"))
    for dw in (-width / 2, 0, width / 2):
        ox, oz = (dw, 0) if along_x else (0, dw)
        parts.append(block(ex + ox, y, ez + oz, fw if along_x else t + 0.02, height, t + 0.02 if along_x else fw, "window_frame"))
    sill_x, sill_z = (width + 0.2, 0.4) if along_x else (0.4, width + 0.2)
    parts.append(block(ex, y - height / 2 - 0.04, ez, sill_x, 0.05, sill_z, "window_frame"))


def windows():
    parts = []
    window(-10.0, -3, 3, False, parts)
    window(10.0, -3, 3, False, parts)
    window(-10.0, 5, 2, False, parts)
    window(10.0, 5, 2, False, parts)
    window(-6, -8, 2.4, True, parts)
    window(6, -8, 2.4, True, parts)
    window(-5, 8, 2, True, parts)
    window(5, 8, 2, True, parts)
    return parts


def doors():
    parts = []
    for ex in (-2.0, 2.0):  # the front door's frame
        parts.append(block(ex, 1.0, -8, 0.16, 2.0, 0.3, "door_brown"))
    # the two leaves, open against the front wall outside
    for s in (-1, 1):
        parts.append(block(s * 2.55, 1.0, -8.14, 1.0, 2.0, 0.06, "door_brown"))
        parts.append(block(s * 2.2, 1.0, -8.2, 0.05, 0.05, 0.06, "metal_grey"))
    parts.append(block(0, 0.01, -8.8, 2.4, 0.02, 1.0, "doormat"))
    parts.append(block(0, 0.06, -8.4, 4.4, 0.12, 0.6, "skirting"))
    # frames of the open doorways between the rooms
    for ez in (-3.0, 4.0):
        parts.append(block(0, 1.1, ez, 0.3, 2.2, 0.1, "door_brown"))
    for ex in (-3.0, 3.0):
        parts.append(block(ex, 1.1, 2, 0.1, 2.2, 0.3, "door_brown"))
    return parts


def roof():
    """A gable roof over the 20 x 16 m house, ridge along X, with an overhang."""
    over, rise = 0.6, 2.2
    w, d = 20.2 + 2 * over, 16.2 + 2 * over
    x0, x1 = -w / 2, w / 2
    z0, z1 = -d / 2, d / 2
    top = H + rise
    parts = []
    for s in (-1, 1):
        z_eave = s * d / 2
        slope = G.Part([(x0, H - 0.1, z_eave), (x1, H - 0.1, z_eave), (x1, top, 0), (x0, top, 0)], [(0, 1, 2, 3)], "roof_red", smooth=False)
        under = G.Part(slope.verts, [(3, 2, 1, 0)], "roof_dark", smooth=False)
        if s < 0:
            slope.faces, under.faces = under.faces, slope.faces
            slope.material, under.material = "roof_red", "roof_dark"
        parts += [slope, under]
    for s in (-1, 1):  # gable ends: walls up to the ridge
        x = s * 10.1
        gable = G.Part([(x, H, -8.1), (x, H, 8.1), (x, top - 0.05, 0)], [(0, 1, 2) if s > 0 else (2, 1, 0)], "wall_cream", smooth=False)
        parts.append(gable.copy())
        back = gable.copy()
        back.faces = [tuple(reversed(f)) for f in back.faces]
        parts.append(back)
    parts.append(G.box(w + 0.05, 0.12, 0.2, "roof_dark").move(0, top - 0.04, 0))
    parts.append(G.box(0.7, 1.6, 0.7, "chimney").move(*scene_point(5.5, 0, 3.5)).move(0, H + 1.4, 0))
    return [p for p in parts]


FURNITURE = [  # node, piece, engine position, engine yaw (degrees)
    ("Sofa", "sofa", (-7.5, 0, -6.725), 0), ("Coffee table", "coffee_table", (-7.5, 0, -4.8), 0),
    ("TV stand", "tv_stand", (-7.5, 0, -0.8), 180), ("TV", "tv", (-7.5, 0.6, -0.8), 180),
    ("Rug", "rug", (-5, 0.04, -4), 0), ("Bookshelf", "bookshelf", (-9.6, 0, -4.5), 90),
    ("Counter", "kitchen_counter", (8.9, 0, -3), -90), ("Fridge", "fridge", (8.9, 0, -6.9), -90),
    ("Dining table", "dining_table", (4, 0, -3), 0), ("Chair 1", "chair", (2.4, 0, -3), 90),
    ("Chair 2", "chair", (5.6, 0, -3), -90), ("Bed", "bed", (-7.5, 0, 6.2), 180),
    ("Wardrobe", "wardrobe", (-2.5, 0, 7.4), 180), ("Bedside table", "bedside_table", (-5.8, 0, 7.3), 180),
    ("Desk", "desk", (5, 0, 7.2), 180), ("Desk chair", "desk_chair", (5, 0, 6.1), 0),
    ("Shelf", "shelf", (9.6, 0, 5), -90), ("Cat bed", "cat_bed", (-3.5, 0.04, -6.8), 0),
]


def main():
    reset()
    make_object("house_floors", floors(), PALETTE.get)
    make_object("house_walls", walls(), PALETTE.get)
    make_object("house_windows", windows(), PALETTE.get)
    make_object("house_doors", doors(), PALETTE.get)
    make_object("house_roof", roof(), PALETTE.get)
    holder = group("house_furniture")
    made = {}
    for node, piece, pos, yaw in FURNITURE:
        if piece not in made:
            made[piece] = make_object(piece + "_mesh", F.PIECES[piece](), PALETTE.get, parent=holder)
            made[piece].name = node
            place(made[piece], scene_point(*pos), -yaw, holder)
        else:
            instance(node, made[piece], scene_point(*pos), -yaw, holder)
    export("house")


main()
