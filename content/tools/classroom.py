"""The classroom set of the quiz levels: content/models/classroom.glb.

    blender -b --python content/tools/classroom.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import furniture_shapes as F  # noqa: E402
from modelkit import geom as G  # noqa: E402
from modelkit.build import make_object, reset  # noqa: E402
from modelkit.export import export  # noqa: E402
from modelkit.materials import Palette  # noqa: E402

PALETTE = Palette({**F.COLOURS, "class_wall": "#f3e6c4", "class_floor": "#c9a06a", "board_green": "#2f5d46",
                   "board_frame": "#8c5e36", "chalk": "#f5f5f5", "desk_top": "#d7b78a", "desk_metal": "#5d7fa8",
                   "globe_blue": "#2d7fd3", "globe_land": "#4caf50", "clock_white": "#fafafa"})


def room():
    parts = [G.box(8, 0.05, 8, "class_floor").move(0, -0.05, 0)]
    parts.append(G.box(8, 3, 0.15, "class_wall").move(0, 0, -4))
    for s in (1, -1):
        parts.append(G.box(0.15, 3, 8, "class_wall").move(s * 4, 0, 0))
    parts.append(G.cylinder(0.25, 0.05, "clock_white", 16).turn(90, 0, 0).move(2.6, 2.4, -3.95))
    return parts


def blackboard():
    parts = [G.box(3.1, 1.3, 0.06, "board_frame"), G.box(3.0, 1.2, 0.02, "board_green").move(0, 0.05, 0.03)]
    parts.append(G.box(3.0, 0.04, 0.12, "board_frame").move(0, -0.02, 0.06))
    for k, (x, y, w) in enumerate(((-0.9, 0.9, 0.8), (-0.7, 0.7, 0.5), (0.4, 0.95, 0.9), (0.2, 0.55, 0.6), (-1.1, 0.3, 0.4))):
        parts.append(G.box(w, 0.025, 0.005, "chalk").move(x, y, 0.045))
    return [p.move(0, 0.85, 0) for p in parts]


def school_desk():
    parts = [G.box(1.0, 0.04, 0.6, "desk_top").move(0, 0.7, 0)]
    for sx in (-1, 1):
        for sz in (-1, 1):
            parts.append(G.box(0.04, 0.7, 0.04, "desk_metal").move(sx * 0.45, 0, sz * 0.25))
    parts.append(G.box(0.9, 0.02, 0.45, "desk_metal").move(0, 0.55, -0.05))
    return parts


def school_chair():
    parts = [G.box(0.42, 0.04, 0.4, "desk_top").move(0, 0.42, 0)]
    for sx in (-1, 1):
        for sz in (-1, 1):
            parts.append(G.box(0.03, 0.42, 0.03, "desk_metal").move(sx * 0.18, 0, sz * 0.17))
        parts.append(G.box(0.03, 0.4, 0.03, "desk_metal").move(sx * 0.18, 0.46, -0.17))
    parts.append(G.box(0.42, 0.2, 0.03, "desk_top").move(0, 0.66, -0.18))
    return parts


def teacher_desk():
    return F.desk(1.8, 0.8)


def globe():
    return [G.cylinder(0.1, 0.03, "board_frame", 10), G.cylinder(0.012, 0.25, "board_frame", 6),
            G.sphere(0.18, "globe_blue", 12, 8).move(0, 0.42, 0),
            G.ellipsoid(0.1, 0.08, 0.05, "globe_land", 8, 5).move(0.05, 0.46, 0.14),
            G.ellipsoid(0.07, 0.1, 0.05, "globe_land", 8, 5).move(-0.1, 0.38, 0.1)]


def main():
    reset()
    for name, parts in (("classroom_room", room()), ("school_desk", school_desk()), ("school_chair", school_chair()),
                        ("teacher_desk", teacher_desk()), ("blackboard", blackboard()),
                        ("classroom_shelf", F.bookshelf(1.6, 1.6, 0.4)), ("globe", globe())):
        make_object(name, parts, PALETTE.get)
    export("classroom")


main()
