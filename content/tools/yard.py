"""The yard around the house, in the house scene's own coordinates: content/models/yard.glb.

    blender -b --python content/tools/yard.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import nature as N  # noqa: E402
import props_town as W  # noqa: E402
from modelkit import geom as G  # noqa: E402
from modelkit.build import group, make_object, place, reset  # noqa: E402
from modelkit.export import export  # noqa: E402
from modelkit.materials import Palette  # noqa: E402
from modelkit.space import scene_point  # noqa: E402

COLOURS = {**N.COLOURS, **W.COLOURS, "grass": "#5da544", "grass_dark": "#4e9139", "path_stone": "#b8b0a0",
           "stone_dark": "#9c9484", "fence_white": "#f4f1ea", "pool_water": "#3fa7d6", "white": "#f5f5f5",
           "pot_terracotta": "#c0643a", "soil": "#5b3b25", "kennel_red": "#b5452f", "kennel_roof": "#4a4d52",
           "metal_dark": "#3d4046"}
PALETTE = Palette(COLOURS, rough={"pool_water": 0.05})


block = G.scene_block


def lawn():
    parts = [block(0, -0.05, -4, 44, 0.1, 40, "grass")]
    for k in range(24):  # darker mowing stripes
        if k % 2:
            parts.append(block(-22 + (k + 0.5) * 44 / 24, 0.001, -4, 44 / 24, 0.002, 40, "grass_dark"))
    return parts


def path():
    parts = [block(0, 0.01, -14, 2.4, 0.02, 12, "path_stone")]
    for k in range(12):
        parts.append(block(0.35 * ((k % 2) * 2 - 1), 0.021, -19.5 + k, 1.0, 0.01, 0.8, "stone_dark"))
    return parts


def fence_run(x0, z0, x1, z1, parts, gate=None):
    """A picket fence from (x0, z0) to (x1, z1) in scene coordinates: rails and pointed pickets."""
    import math
    length = math.hypot(x1 - x0, z1 - z0)
    n = int(length / 0.5)
    dx, dz = (x1 - x0) / length, (z1 - z0) / length
    for k in range(n + 1):
        t = k * length / n
        ex, ez = x0 + dx * t, z0 + dz * t
        if gate and abs(ex - gate[0]) < gate[1] and abs(ez - gate[2]) < 0.5:
            continue
        picket = G.prism([(-0.045, 0), (0.045, 0), (0.045, 0.85), (0, 0.95), (-0.045, 0.85)], 0.03, "fence_white")
        x, y, z = scene_point(ex, 0, ez)
        yaw = math.degrees(math.atan2(dx, dz))
        parts.append(picket.turn(0, -yaw + 90, 0).move(x, 0, z))
    for y in (0.3, 0.7):
        parts.append(block((x0 + x1) / 2, y + 0.04, (z0 + z1) / 2, abs(x1 - x0) + 0.08, 0.08, abs(z1 - z0) + 0.08, "fence_white"))


def fence():
    parts = []
    fence_run(-22, -24, 22, -24, parts, gate=(0, 1.3, -24))
    fence_run(-22, -24, -22, 16, parts)
    fence_run(22, -24, 22, 16, parts)
    fence_run(-22, 16, 22, 16, parts)
    return parts


def pool():
    parts = [block(10, 0.15, -16, 5, 0.3, 3.5, "white"), block(10, 0.31, -16, 4.4, 0.02, 2.9, "pool_water")]
    x, y, z = scene_point(12.2, 0.3, -16)
    parts.append(G.tube([(x, y, z - 0.4), (x, y + 0.6, z - 0.4), (x - 0.2, y + 0.7, z - 0.4)], 0.03, "white", 6))
    parts.append(G.tube([(x, y, z + 0.4), (x, y + 0.6, z + 0.4), (x - 0.2, y + 0.7, z + 0.4)], 0.03, "white", 6))
    return parts


def flower_beds():
    parts = []
    for ex in (-6, 6):
        parts.append(block(ex, 0.15, -10, 5, 0.3, 1, "pot_terracotta"))
        parts.append(block(ex, 0.305, -10, 4.8, 0.02, 0.8, "soil"))
        x, y, z = scene_point(ex, 0.31, -10)
        parts += [p.move(x, y, z) for p in N.flowers(4.8, 0.8, 18, seed=3 if ex < 0 else 5)]
    return parts


def kennel():
    parts = [G.box(1.0, 0.7, 1.2, "kennel_red")]
    for s in (-1, 1):
        roof = G.box(0.8, 0.04, 1.35, "kennel_roof").move(s * 0.38, 0, 0).turn(0, 0, s * -35)
        parts.append(roof.move(0, 0.95, 0))
    parts.append(G.prism([(-0.5, 0), (0.5, 0), (0, 0.38)], 1.2, "kennel_red").move(0, 0.7, 0))
    parts.append(G.prism([(-0.2, 0), (0.2, 0), (0.2, 0.35), (0, 0.48), (-0.2, 0.35)], 0.02, "metal_dark").move(0, 0.02, 0.6))
    return parts


def main():
    reset()
    make_object("yard_lawn", lawn(), PALETTE.get)
    make_object("yard_path", path(), PALETTE.get)
    make_object("yard_fence", fence(), PALETTE.get)
    make_object("yard_pool", pool(), PALETTE.get)
    make_object("yard_flower_beds", flower_beds(), PALETTE.get)
    trees = group("yard_trees")
    for k, (pos, crown) in enumerate((((-14, 0, -12), 2.4), ((14, 0, -16), 2.8), ((-16, 0, 10), 2.2))):
        make_object("Tree %d" % (k + 1), N.tree_round(crown), PALETTE.get, scene_point(*pos), 0, trees)
    extras = group("yard_extras")
    for k, pos in enumerate(((-20, 0, -20), (19, 0, 12), (-19, 0, 2), (16, 0, -22))):
        make_object("Bush %d" % (k + 1), N.bush(0.7), PALETTE.get, scene_point(*pos), 0, extras)
    make_object("Pine 1", N.tree_pine(5), PALETTE.get, scene_point(18, 0, 4), 0, extras)
    make_object("Kennel", kennel(), PALETTE.get, scene_point(-15, 0, -4), 90, extras)
    make_object("Letter box", W.mailbox(), PALETTE.get, scene_point(2.2, 0, -24.6), 180, extras)
    export("yard")


main()
