"""Shapes of the house's and yard's task objects and breakables (used by props.py).

Each function returns the parts of one object, pivot on the floor at its centre, front +Z.
"""
import math

from modelkit import geom as G

COLOURS = {
    "box_cardboard": "#c9a26b", "cardboard_tape": "#8a6436", "cardboard_inside": "#dcc396",
    "crate_wood": "#b07434", "crate_dark": "#6e4520", "wood_raw": "#d9b27c",
    "bottle_green": "#2e8b57", "bottle_label": "#f3ead2", "bottle_cap": "#c0392b",
    "melon_green": "#2f8a36", "melon_stripe": "#1b5e20", "melon_flesh": "#e84a5f", "melon_seed": "#1d1d1d",
    "statue_stone": "#a7a7a0", "stone_inside": "#8c8c84",
    "barrel_red": "#a23b2a", "metal_dark": "#3d4046",
    "pot_terracotta": "#c0643a", "soil": "#5b3b25", "plant_green": "#2e9e4f", "leaf_light": "#62c46c",
    "flower_pink": "#f06292", "flower_yellow": "#fdd835",
    "vase_blue": "#3b6fd1", "vase_white": "#f3f3f3", "clay": "#cf9a70",
    "ball_orange": "#f08a24", "ball_seam": "#2a1a10",
    "balloon_red": "#e53935", "balloon_yellow": "#fdd835", "string_white": "#eeeeee",
    "cushion_yellow": "#f2c14e", "cushion_button": "#b98a1f", "foam": "#f5f0dc",
    "lamp_shade": "#f7e7a6", "lamp_metal": "#6d6f73",
    "laptop_silver": "#c0c4c8", "laptop_keys": "#2b2e33", "screen_blue": "#2d6cdf", "circuit_green": "#2f7d4f",
    "plate_white": "#fafafa", "plate_rim": "#3b6fd1",
    "cup_pink": "#f48fb1",
    "dustbin_green": "#4caf50", "dustbin_lid": "#2e7d32", "dustbin_inside": "#24331f",
    "scratch_mark": "#fff3c4",
    "mouse_grey": "#9e9e9e", "mouse_pink": "#f4a6b8", "eye_black": "#101010",
    "bowl_red": "#d84343", "food_orange": "#c8742c",
    "coin_gold": "#ffd23f", "coin_dark": "#d79b12",
    "hurdle_stripes": "#ff7043", "hurdle_white": "#f8f8f8",
    "ruby_red": "#d0103a", "purple_stone": "#8e44ad", "purple_light": "#c39bd3",
}


def cardboard_box():
    s = 0.7
    parts = [G.box(s, s, s, "box_cardboard", bevel=0.015)]
    parts.append(G.box(0.14, 0.006, s + 0.004, "cardboard_tape").move(0, s, 0))
    for side in (-1, 1):
        parts.append(G.box(0.14, 0.2, 0.006, "cardboard_tape").move(0, s - 0.2, side * (s / 2 + 0.001)))
    # the flaps' seam across the top, and a printed arrow on the front
    parts.append(G.box(s - 0.04, 0.004, 0.012, "cardboard_tape").move(0, s, 0).turn(0, 90, 0).move(0, 0.001, 0))
    arrow = G.prism([(-0.03, 0), (0.03, 0), (0.03, 0.1), (0.07, 0.1), (0, 0.18), (-0.07, 0.1), (-0.03, 0.1)], 0.006, "cardboard_tape")
    parts.append(arrow.move(0.18, 0.25, s / 2 + 0.002))
    return parts


def crate():
    s = 0.7
    parts = [G.box(s - 0.04, s - 0.04, s - 0.04, "crate_dark").move(0, 0.02, 0)]
    plank_h = s / 3 - 0.025
    for k in range(3):
        y = 0.0125 + k * s / 3
        for side in (-1, 1):
            parts.append(G.box(s - 0.14, plank_h, 0.03, "crate_wood").move(0, y, side * (s / 2 - 0.015)))
            parts.append(G.box(0.03, plank_h, s - 0.14, "crate_wood").move(side * (s / 2 - 0.015), y, 0))
        parts.append(G.box(s - 0.14, 0.03, plank_h, "crate_wood").move(0, s - 0.03, -s / 3 + k * s / 3))
    for sx in (-1, 1):
        for sz in (-1, 1):
            parts.append(G.box(0.08, s, 0.08, "crate_wood", bevel=0.008).move(sx * (s / 2 - 0.04), 0, sz * (s / 2 - 0.04)))
    # a diagonal brace on the front and the back
    for side in (-1, 1):
        brace = G.box(0.07, math.hypot(s - 0.16, s - 0.16), 0.03, "crate_wood").move(0, -math.hypot(s - 0.16, s - 0.16) / 2, 0)
        parts.append(brace.turn(0, 0, 45 * side).move(0, s / 2, side * (s / 2 + 0.005)))
    return parts


def bottle():
    prof = [(0, 0), (0.075, 0), (0.085, 0.02), (0.085, 0.29), (0.07, 0.34), (0.032, 0.39), (0.028, 0.44),
            (0.032, 0.45), (0.032, 0.47), (0, 0.47)]
    parts = [G.lathe(prof, "bottle_green", 12)]
    parts.append(G.cylinder(0.088, 0.12, "bottle_label", 12).move(0, 0.12, 0))
    parts.append(G.cylinder(0.035, 0.035, "bottle_cap", 10).move(0, 0.465, 0))
    return parts


def watermelon():
    rings, segs = 8, 16
    prof = [(0.5 * math.sin(math.pi * i / rings), -0.5 * math.cos(math.pi * i / rings)) for i in range(rings + 1)]
    prof[0], prof[-1] = (0, -0.5), (0, 0.5)
    whole = G.lathe(prof, "melon_green", segs)
    dark = G.Part(whole.verts, [f for i, f in enumerate(whole.faces) if (i % segs) // 2 % 2 == 0], "melon_stripe")
    light = G.Part(whole.verts, [f for i, f in enumerate(whole.faces) if (i % segs) // 2 % 2 == 1], "melon_green")
    parts = []
    for p in (dark, light):
        parts.append(p.scale(0.55, 0.7, 0.5).turn(90, 0, 0).move(0, 0.25, 0))
    parts.append(G.cylinder(0.015, 0.04, "melon_stripe", 6).turn(90, 0, 0).move(0, 0.25, 0.36))
    return parts


def statue():
    """A stone cat on a pedestal."""
    st = "statue_stone"
    parts = [G.box(0.5, 0.28, 0.5, st, bevel=0.02), G.box(0.42, 0.06, 0.42, st, bevel=0.01).move(0, 0.28, 0)]
    parts.append(G.ellipsoid(0.13, 0.2, 0.14, st, 10, 7).move(0, 0.52, -0.02))
    parts.append(G.ellipsoid(0.14, 0.07, 0.17, st, 10, 5).move(0, 0.38, 0.0))
    parts.append(G.ellipsoid(0.11, 0.1, 0.1, st, 10, 6).move(0, 0.8, 0.03))
    for s in (1, -1):
        parts.append(G.cylinder(0.04, 0.08, st, 4, top=0.004).move(s * 0.06, 0.86, 0.03))
        parts.append(G.tube([(s * 0.05, 0.36, 0.1), (s * 0.05, 0.42, 0.12), (s * 0.05, 0.62, 0.08)], 0.025, st, 6))
    parts.append(G.tube([(0, 0.36, -0.15), (0.12, 0.35, -0.12), (0.17, 0.36, 0.02), (0.14, 0.36, 0.12)], 0.025, st, 6))
    return parts


def barrel():
    prof = [(0, 0), (0.26, 0), (0.29, 0.2), (0.3, 0.4), (0.29, 0.6), (0.26, 0.8), (0, 0.8)]
    parts = [G.lathe(prof, "barrel_red", 14)]
    for y in (0.1, 0.7):
        parts.append(G.cylinder(0.285, 0.04, "metal_dark", 14).move(0, y - 0.02, 0))
    parts.append(G.cylinder(0.3 + 0.006, 0.04, "metal_dark", 14).move(0, 0.38, 0))
    parts.append(G.cylinder(0.2, 0.012, "metal_dark", 12).move(0, 0.8, 0))
    return parts


def plant_pot():
    prof = [(0, 0), (0.15, 0), (0.2, 0.24), (0.23, 0.25), (0.23, 0.3), (0.0, 0.3)]
    parts = [G.lathe(prof, "pot_terracotta", 12)]
    parts.append(G.cylinder(0.195, 0.012, "soil", 12).move(0, 0.29, 0))
    for k in range(7):
        a = k * 360 / 7
        leaf = G.ellipsoid(0.05, 0.16, 0.02, "plant_green" if k % 2 else "leaf_light", 6, 4).move(0, 0.16, 0)
        parts.append(leaf.turn(22 + 8 * (k % 3), 0, 0).turn(0, a, 0).move(0, 0.3, 0))
    for k, c in enumerate(("flower_pink", "flower_yellow", "flower_pink")):
        a = math.radians(k * 120 + 30)
        parts.append(G.sphere(0.035, c, 6, 4).move(0.08 * math.sin(a), 0.56 + 0.02 * k, 0.08 * math.cos(a)))
    return parts


def vase():
    prof = [(0, 0), (0.08, 0), (0.1, 0.03), (0.165, 0.2), (0.165, 0.28), (0.1, 0.44), (0.07, 0.5),
            (0.085, 0.57), (0.1, 0.6), (0.085, 0.6), (0.06, 0.52), (0, 0.52)]
    parts = [G.lathe(prof, "vase_blue", 14)]
    parts.append(G.cylinder(0.168, 0.03, "vase_white", 14, top=0.168).move(0, 0.215, 0))
    parts.append(G.cylinder(0.15, 0.025, "vase_white", 14, top=0.14).move(0, 0.34, 0))
    return parts


def ball():
    r = 0.25
    parts = [G.sphere(r, "ball_orange", 16, 10).move(0, r, 0)]
    parts.append(G.torus(r + 0.002, 0.006, "ball_seam", 24, 4).move(0, r, 0))
    parts.append(G.torus(r + 0.002, 0.006, "ball_seam", 24, 4).turn(90, 0, 0).move(0, r, 0))
    for s in (1, -1):
        parts.append(G.torus(r * 0.72, 0.006, "ball_seam", 20, 4).turn(0, 0, 90).move(s * r * 0.68, r, 0))
    return parts


def balloon(colour):
    parts = [G.lathe([(0, 0), (0.07, 0.03), (0.2, 0.14), (0.25, 0.3), (0.23, 0.44), (0.14, 0.55), (0, 0.58)], colour, 14).move(0, 0.62, 0)]
    parts.append(G.cylinder(0.03, 0.04, colour, 8, top=0.01).move(0, 0.59, 0))
    parts.append(G.tube([(0, 0.6, 0), (0.03, 0.42, 0.01), (-0.02, 0.22, 0), (0, 0.0, 0)], 0.004, "string_white", 3))
    return parts


def cushion():
    parts = [G.pillow(0.5, 0.2, 0.5, "cushion_yellow")]
    for y in (0.0, 0.19):
        parts.append(G.cylinder(0.025, 0.012, "cushion_button", 8).move(0, y, 0))
    return parts


def lamp():
    parts = [G.cylinder(0.16, 0.03, "lamp_metal", 14, top=0.14)]
    parts.append(G.cylinder(0.015, 0.86, "lamp_metal", 6).move(0, 0.03, 0))
    parts.append(G.lathe([(0.2, 0.0), (0.12, 0.3), (0.11, 0.3), (0.19, 0.0)], "lamp_shade", 14).move(0, 0.86, 0))
    parts.append(G.sphere(0.05, "vase_white", 8, 5).move(0, 0.92, 0))
    return parts


def laptop():
    parts = [G.box(0.6, 0.025, 0.4, "laptop_silver", bevel=0.008)]
    parts.append(G.box(0.52, 0.004, 0.2, "laptop_keys").move(0, 0.025, -0.04))
    parts.append(G.box(0.16, 0.003, 0.09, "laptop_keys").move(0, 0.025, 0.12))
    lid = G.box(0.6, 0.38, 0.018, "laptop_silver", bevel=0.006)
    screen = G.box(0.54, 0.32, 0.004, "screen_blue").move(0, 0.03, 0.009)
    for p in (lid, screen):
        parts.append(p.turn(-14, 0, 0).move(0, 0.02, -0.19))
    return parts


def plates():
    prof = [(0, 0), (0.09, 0), (0.1, 0.008), (0.165, 0.022), (0.175, 0.03), (0.165, 0.032), (0.1, 0.016), (0, 0.016)]
    parts = []
    for k in range(3):
        parts.append(G.lathe(prof, "plate_white", 16).move(0, k * 0.03, 0))
        parts.append(G.torus(0.168, 0.004, "plate_rim", 16, 3).move(0, k * 0.03 + 0.03, 0))
    return parts


def cup():
    prof = [(0, 0), (0.055, 0), (0.062, 0.02), (0.065, 0.17), (0.058, 0.17), (0.055, 0.03), (0, 0.03)]
    parts = [G.lathe(prof, "cup_pink", 14)]
    parts.append(G.torus(0.04, 0.01, "cup_pink", 12, 5).turn(90, 0, 0).move(0.065, 0.095, 0))
    return parts


def dustbin():
    parts = [G.lathe([(0, 0), (0.2, 0), (0.23, 0.6), (0, 0.6)], "dustbin_green", 14)]
    parts.append(G.lathe([(0.245, 0), (0.24, 0.05), (0.15, 0.1), (0, 0.11)], "dustbin_lid", 14).move(0, 0.6, 0))
    parts.append(G.box(0.14, 0.03, 0.08, "dustbin_lid").move(0, 0.02, 0.23))
    parts.append(G.box(0.1, 0.03, 0.03, "dustbin_lid", bevel=0.01).move(0, 0.7, 0.0))
    return parts


def scratch_mark():
    parts = []
    for k in (-1, 0, 1):
        mark = G.box(0.045, 0.012, 0.36 - 0.06 * abs(k), "scratch_mark", bevel=0.004)
        parts.append(mark.turn(0, 12 * k, 0).move(k * 0.14, 0, 0))
    return parts


def mouse():
    parts = [G.ellipsoid(0.06, 0.05, 0.1, "mouse_grey", 10, 6).move(0, 0.05, 0.0)]
    parts.append(G.cylinder(0.04, 0.07, "mouse_grey", 8, top=0.008).turn(90, 0, 0).move(0, 0.05, 0.07))
    parts.append(G.sphere(0.011, "mouse_pink", 6, 4).move(0, 0.05, 0.145))
    for s in (1, -1):
        parts.append(G.cylinder(0.03, 0.008, "mouse_grey", 10).turn(90, 0, 0).move(s * 0.035, 0.1, 0.04))
        parts.append(G.cylinder(0.021, 0.004, "mouse_pink", 10).turn(90, 0, 0).move(s * 0.035, 0.1, 0.047))
        parts.append(G.sphere(0.009, "eye_black", 6, 4).move(s * 0.025, 0.072, 0.1))
    parts.append(G.tube([(0, 0.04, -0.09), (0.03, 0.02, -0.15), (-0.02, 0.01, -0.2), (0.01, 0.01, -0.25)], 0.006, "mouse_pink", 4))
    return parts


def food_bowl():
    prof = [(0, 0), (0.2, 0), (0.25, 0.12), (0.22, 0.12), (0.18, 0.03), (0, 0.03)]
    parts = [G.lathe(prof, "bowl_red", 16)]
    for k in range(16):
        a = k * 2.4
        r = 0.03 + 0.012 * k
        parts.append(G.ellipsoid(0.025, 0.018, 0.02, "food_orange", 5, 3).move(r * math.cos(a), 0.06 + 0.025 * (1 - r / 0.25), r * math.sin(a)))
    return parts


def coin():
    parts = [G.cylinder(0.225, 0.06, "coin_gold", 20).move(0, -0.03, 0)]
    parts.append(G.torus(0.19, 0.012, "coin_dark", 20, 4).move(0, 0.03, 0))
    parts.append(G.torus(0.19, 0.012, "coin_dark", 20, 4).move(0, -0.03, 0))
    star = G.star_outline(0.11, 0.05)
    parts.append(G.prism(star, 0.075, "coin_dark").turn(-90, 0, 0))
    return [p.turn(90, 0, 0).move(0, 0.4, 0) for p in parts]


def hurdle():
    parts = []
    for s in (1, -1):
        parts.append(G.box(0.08, 0.5, 0.3, "hurdle_white", bevel=0.01).move(s * 0.76, -0.25, 0))
    for k in range(8):
        c = "hurdle_stripes" if k % 2 == 0 else "hurdle_white"
        for y in (0.05, -0.15):
            parts.append(G.box(0.18, 0.12, 0.06, c).move(-0.63 + k * 0.18, y, 0))
    return parts


def ruby():
    prof = [(0, 0), (0.15, 0.14), (0.09, 0.22), (0, 0.22)]
    return [G.lathe(prof, "ruby_red", 8).move(0, 0.05, 0)]


def purple_stone():
    parts = []
    for k, (x, z, h, t) in enumerate(((0, 0, 0.3, 0), (0.08, 0.03, 0.2, -20), (-0.07, -0.02, 0.22, 18))):
        c = "purple_stone" if k != 1 else "purple_light"
        parts.append(G.lathe([(0, 0), (0.05, 0), (0.05, h * 0.75), (0, h)], c, 6).turn(0, 0, t).move(x, 0, z))
    return parts
