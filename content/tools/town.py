"""The town: buildings, street pieces, a park and street furniture: content/models/town.glb.

    blender -b --python content/tools/town.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import nature as N  # noqa: E402
from modelkit import geom as G  # noqa: E402
from modelkit.build import make_object, reset  # noqa: E402
from modelkit.export import export  # noqa: E402
from modelkit.materials import Palette  # noqa: E402

PALETTE = Palette({**N.COLOURS,
    "wall_yellow": "#f2d98a", "wall_blue": "#9cc3e0", "wall_white": "#f1ede4", "wall_brick": "#b5563e",
    "wall_green": "#a8d5a2", "roof_red": "#9c3b2e", "roof_grey": "#5b6168", "roof_brown": "#6b4a33",
    "door_brown": "#6b4226", "window_glass": "#9fd3ee", "window_frame": "#f4f1ea", "awning_red": "#e53935",
    "awning_white": "#fafafa", "awning_green": "#2e9e4f", "sign_board": "#3b2a20", "sign_text": "#fdd835",
    "asphalt": "#4a4d52", "road_line": "#f5f5f5", "road_yellow": "#fdd835", "sidewalk": "#c9c4b8", "kerb": "#9a968d",
    "grass": "#5da544", "path_stone": "#cdbf9f", "water": "#3fa7d6", "wood_bench": "#a0683a", "metal_dark": "#3d4046",
    "slide_red": "#e53935", "slide_yellow": "#fdd835", "lamp_glow": "#fff3b0", "light_red": "#e53935",
    "light_amber": "#ffb300", "light_green": "#43a047", "flag_red": "#e53935"},
    rough={"window_glass": 0.1, "water": 0.05})


def windows_on(parts, w, h, floors, d, per_floor=2, y0=0.9):
    for f in range(floors):
        for k in range(per_floor):
            x = -w / 2 + (k + 0.5) * w / per_floor
            if f == 0 and per_floor > 1 and k == per_floor // 2:
                continue
            y = y0 + f * 3.0
            parts.append(G.box(1.0, 1.2, 0.06, "window_glass").move(x, y, d / 2))
            parts.append(G.box(1.15, 0.1, 0.12, "window_frame").move(x, y - 0.08, d / 2))
            parts.append(G.box(0.08, 1.2, 0.08, "window_frame").move(x, y, d / 2 + 0.01))


def gable(w, d, y, rise, material, over=0.4):
    parts = []
    for s in (-1, 1):
        a = math.degrees(math.atan2(rise, w / 2))
        slab = G.box(math.hypot(w / 2, rise) + over, 0.12, d + 2 * over, material).move(s * (math.hypot(w / 2, rise) + over) / 2, 0, 0)
        parts.append(slab.turn(0, 0, -s * a).move(0, y + rise, 0))
    for s in (-1, 1):
        tri = G.prism([(-w / 2, 0), (w / 2, 0), (0, rise)], 0.1, "wall_white").move(0, y, s * (d / 2 - 0.05))
        parts.append(tri)
    return parts


def town_house(wall, roof, floors=2, w=7.0, d=6.0):
    h = floors * 3.0
    parts = [G.box(w, h, d, wall)]
    windows_on(parts, w, h, floors, d, 3)
    parts.append(G.box(1.1, 2.1, 0.1, "door_brown").move(0, 0, d / 2))
    parts.append(G.box(1.6, 0.15, 1.0, "kerb").move(0, 0, d / 2 + 0.5))
    parts += gable(w, d, h, 2.2, roof)
    parts.append(G.box(0.6, 1.6, 0.6, "wall_brick").move(w / 4, h + 1.2, -d / 6))
    return parts


def shop(wall, awning, sign, w=8.0, d=6.0):
    h = 4.0
    parts = [G.box(w, h, d, wall), G.box(w + 0.3, 0.3, d + 0.3, "roof_grey").move(0, h, 0)]
    parts.append(G.box(w - 2.2, 2.2, 0.06, "window_glass").move(-0.8, 0.5, d / 2))
    parts.append(G.box(1.2, 2.3, 0.1, "door_brown").move(w / 2 - 1.2, 0, d / 2))
    for k in range(8):
        c = awning if k % 2 == 0 else "awning_white"
        stripe = G.box(w / 8, 0.06, 1.4, c).turn(-20, 0, 0)
        parts.append(stripe.move(-w / 2 + (k + 0.5) * w / 8, 2.9, d / 2 + 0.65))
    parts.append(G.box(w * 0.6, 0.7, 0.12, "sign_board").move(0, 3.2, d / 2 + 0.05))
    parts.append(G.box(w * 0.5, 0.35, 0.04, sign).move(0, 3.37, d / 2 + 0.13))
    return parts


def school():
    w, d, h = 16.0, 8.0, 6.0
    parts = [G.box(w, h, d, "wall_brick")]
    windows_on(parts, w, h, 2, d, 6)
    parts.append(G.box(2.4, 2.6, 0.1, "door_brown").move(0, 0, d / 2))
    parts.append(G.box(3.4, 0.2, 1.6, "kerb").move(0, 0, d / 2 + 0.8))
    parts += gable(w, d, h, 2.0, "roof_grey")
    parts.append(G.cylinder(0.05, 4.0, "metal_dark", 6).move(w / 2 + 1.5, 0, d / 2))
    parts.append(G.box(1.0, 0.6, 0.03, "flag_red").move(w / 2 + 2.0, 3.3, d / 2))
    return parts


def road_straight():
    parts = [G.box(10, 0.1, 10, "asphalt").move(0, -0.1, 0)]
    for k in range(5):
        parts.append(G.box(0.15, 0.005, 1.2, "road_line").move(0, 0.0, -4 + k * 2))
    for s in (1, -1):
        parts.append(G.box(0.12, 0.005, 10, "road_yellow").move(s * 3.4, 0.0, 0))
    return parts


def road_crossing():
    parts = [G.box(10, 0.1, 10, "asphalt").move(0, -0.1, 0)]
    for k in range(6):  # zebra crossings on all four sides
        for s in (1, -1):
            parts.append(G.box(0.5, 0.005, 2.0, "road_line").move(-3.1 + k * 1.25, 0.0, s * 3.8))
            parts.append(G.box(2.0, 0.005, 0.5, "road_line").move(s * 3.8, 0.0, -3.1 + k * 1.25))
    return parts


def sidewalk():
    return [G.box(10, 0.15, 2, "sidewalk").move(0, -0.05, 0), G.box(10, 0.16, 0.15, "kerb").move(0, -0.05, 1.0)]


def bench():
    parts = []
    for k in range(3):
        parts.append(G.box(1.6, 0.04, 0.12, "wood_bench").move(0, 0.45, -0.15 + k * 0.15))
    for k in range(2):
        parts.append(G.box(1.6, 0.12, 0.04, "wood_bench").turn(-10, 0, 0).move(0, 0.6 + k * 0.18, -0.26))
    for s in (1, -1):
        parts.append(G.box(0.06, 0.45, 0.45, "metal_dark").move(s * 0.7, 0, 0))
        parts.append(G.box(0.06, 0.45, 0.04, "metal_dark").move(s * 0.7, 0.45, -0.25))
    return parts


def swing():
    parts = []
    for s in (1, -1):
        for t in (1, -1):
            parts.append(G.box(0.08, 2.6, 0.08, "metal_dark").turn(-t * 13, 0, 0).move(s * 1.2, 0, t * 0.6))
    parts.append(G.cylinder(0.05, 2.5, "metal_dark", 8).turn(0, 0, 90).move(1.25, 2.5, 0))
    for x in (-0.5, 0.5):
        for dx in (-0.2, 0.2):
            parts.append(G.cylinder(0.01, 1.9, "metal_dark", 4).move(x + dx, 0.55, 0))
        parts.append(G.box(0.5, 0.04, 0.22, "slide_red").move(x, 0.53, 0))
    return parts


def slide():
    parts = [G.box(0.8, 0.08, 0.8, "slide_yellow").move(0, 1.5, -1.2)]
    for s in (1, -1):
        for t in (-1.6, -0.8):
            parts.append(G.box(0.06, 1.5, 0.06, "metal_dark").move(s * 0.37, 0, t))
        parts.append(G.box(0.05, 1.8, 0.05, "metal_dark").turn(25, 0, 0).move(s * 0.3, 0, -2.4))
    length = math.hypot(1.5, 2.2)
    parts.append(G.box(0.6, 0.05, length, "slide_red").move(0, 0, length / 2).turn(math.degrees(math.atan2(1.5, 2.2)), 0, 0).move(0, 1.55, -0.8))
    for k in range(5):
        parts.append(G.box(0.6, 0.04, 0.08, "metal_dark").move(0, 0.3 * k, -1.6 - 0.17 * k + 0.0).move(0, 0.0, -0.2))
    return parts


def street_lamp():
    return [G.cylinder(0.12, 0.3, "metal_dark", 8), G.cylinder(0.05, 4.0, "metal_dark", 8),
            G.tube([(0, 3.9, 0), (0, 4.2, 0.3), (0, 4.2, 0.8)], 0.04, "metal_dark", 6),
            G.cylinder(0.22, 0.2, "metal_dark", 8, top=0.08).turn(180, 0, 0).move(0, 4.25, 0.85),
            G.sphere(0.12, "lamp_glow", 8, 5).move(0, 4.02, 0.85)]


def traffic_light():
    parts = [G.cylinder(0.07, 3.0, "metal_dark", 8), G.box(0.35, 1.0, 0.3, "metal_dark", bevel=0.03).move(0, 2.6, 0)]
    for k, c in enumerate(("light_red", "light_amber", "light_green")):
        parts.append(G.cylinder(0.1, 0.04, c, 10).turn(90, 0, 0).move(0, 3.4 - k * 0.3, 0.15))
    return parts


def park():
    parts = [G.box(20, 0.1, 20, "grass").move(0, -0.08, 0)]
    parts.append(G.box(2.0, 0.03, 20, "path_stone").move(0, 0.0, 0))
    parts.append(G.box(20, 0.03, 2.0, "path_stone").move(0, 0.0, 0))
    parts.append(G.cylinder(2.6, 0.06, "path_stone", 20).move(5.5, 0.0, -5.5))
    parts.append(G.cylinder(2.3, 0.07, "water", 20).move(5.5, 0.0, -5.5))
    for pos, yaw in (((-2.0, 0, 4.0), 90), ((2.0, 0, -4.0), -90), ((4.0, 0, 2.0), 180)):
        parts += [p.turn(0, yaw, 0).move(*pos) for p in bench()]
    parts += [p.move(-5.5, 0, -5.5) for p in swing()]
    parts += [p.turn(0, 45, 0).move(-5.5, 0, 6.0) for p in slide()]
    for pos in ((7, 0, 7), (-8, 0, 1.5), (8, 0, -1.5), (3, 0, 8.5)):
        parts += [p.move(*pos) for p in N.tree_round(2.6)]
    for pos in ((-8.5, 0, -8.5), (8.5, 0, 3.5), (-3, 0, -8.5)):
        parts += [p.move(*pos) for p in N.bush(0.6)]
    return parts


def main():
    reset()
    for name, parts in (
            ("town_house_1", town_house("wall_yellow", "roof_red")), ("town_house_2", town_house("wall_blue", "roof_grey", 2, 6.0, 7.0)),
            ("town_house_3", town_house("wall_green", "roof_brown", 1, 8.0, 6.0)),
            ("shop_bakery", shop("wall_white", "awning_red", "sign_text")), ("shop_grocery", shop("wall_yellow", "awning_green", "road_line")),
            ("school", school()), ("road_straight", road_straight()), ("road_crossing", road_crossing()), ("sidewalk", sidewalk()),
            ("park", park()), ("tree_round", N.tree_round()), ("tree_pine", N.tree_pine()), ("bush", N.bush()),
            ("street_lamp", street_lamp()), ("bench", bench()), ("swing", swing()), ("slide", slide()),
            ("traffic_light", traffic_light())):
        make_object(name, parts, PALETTE.get)
    export("town")


main()
