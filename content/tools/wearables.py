"""Hats, glasses and accessories of the cat: content/models/{hats,glasses,accessories}.glb.

    blender -b --python content/tools/wearables.py
Each item is built around its socket on the cat (head_socket, face_socket, neck_socket): the
node's origin is the socket, its axes the cat's (Y up, +Z forward).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from mathutils import Euler, Vector  # noqa: E402

from modelkit import geom as G  # noqa: E402
from modelkit.build import make_object, reset  # noqa: E402
from modelkit.export import export  # noqa: E402
from modelkit.materials import Palette  # noqa: E402

PALETTE = Palette({
    "hat_black": "#1f1f24", "hat_band": "#c62828", "party_blue": "#3b7dd8", "party_dot": "#fdd835", "pompom": "#f06292",
    "straw": "#e5c77a", "ribbon_blue": "#3b6fd1", "gold": "#f4c430", "jewel_red": "#d0103a", "jewel_blue": "#2d6cdf",
    "cap_red": "#e53935", "cap_white": "#f5f5f5", "beanie_green": "#3c9a5c", "beanie_stripe": "#f2f2f2",
    "frame_black": "#151518", "lens_clear": "#cfe8f5", "lens_dark": "#1c2430", "frame_gold": "#d9a521",
    "star_pink": "#f06292", "lens_pink": "#f8bbd0", "heart_red": "#e53935", "lens_red": "#ff8a80",
    "goggle_orange": "#ff9800", "goggle_band": "#263238", "lens_mirror": "#4fc3f7",
    "collar_red": "#d32f2f", "bell_gold": "#f4c430", "collar_blue": "#1e5bb8", "tag_silver": "#cfd3d8",
    "collar_black": "#1f1f24", "spike_silver": "#d8dde2", "bow_pink": "#f48fb1", "bow_red": "#e53935",
    "dot_white": "#fafafa", "bow_blue": "#2e6fb5",
}, rough={"gold": 0.3, "lens_dark": 0.1, "lens_mirror": 0.05, "bell_gold": 0.3, "frame_gold": 0.3})

# ---- hats: origin at the top of the head, between the ears ---------------------------------


def hat_top():
    return [G.cylinder(0.15, 0.012, "hat_black", 18).move(0, -0.012, 0.0),
            G.cylinder(0.095, 0.17, "hat_black", 16, top=0.1),
            G.cylinder(0.097, 0.035, "hat_band", 16).move(0, 0.01, 0)]


def hat_party():
    parts = [G.cylinder(0.085, 0.24, "party_blue", 14, top=0.004).move(0, -0.015, 0)]
    for k in range(6):
        a = math.radians(60 * k)
        y = 0.04 + 0.05 * (k % 3)
        r = 0.085 * (1 - (y + 0.015) / 0.24) + 0.004
        parts.append(G.sphere(0.012, "party_dot", 6, 4).move(r * math.sin(a), y, r * math.cos(a)))
    parts.append(G.sphere(0.03, "pompom", 8, 5).move(0, 0.23, 0))
    return [p.turn(-8, 0, 0) for p in parts]


def hat_straw():
    return [G.lathe([(0.24, -0.02), (0.23, -0.005), (0.1, 0.0), (0.095, 0.1), (0, 0.11)], "straw", 18),
            G.cylinder(0.098, 0.03, "ribbon_blue", 16).move(0, 0.005, 0)]


def hat_crown():
    parts = [G.lathe([(0.09, -0.01), (0.09, 0.05), (0.082, 0.05), (0.082, -0.01)], "gold", 16)]
    for k in range(5):
        a = math.radians(72 * k)
        parts.append(G.cylinder(0.02, 0.06, "gold", 4, top=0.002).move(0.085 * math.sin(a), 0.045, 0.085 * math.cos(a)))
        parts.append(G.sphere(0.01, "gold", 6, 4).move(0.085 * math.sin(a), 0.11, 0.085 * math.cos(a)))
    parts.append(G.sphere(0.016, "jewel_red", 8, 5).move(0, 0.02, 0.09))
    for s in (1, -1):
        parts.append(G.sphere(0.012, "jewel_blue", 8, 5).move(s * 0.06, 0.02, 0.067))
    return parts


def hat_cap():
    return [G.lathe([(0.12, -0.02), (0.115, 0.03), (0.08, 0.08), (0, 0.095)], "cap_red", 16),
            G.cylinder(0.1, 0.012, "cap_white", 14).scale(1, 1, 0.75).move(0, -0.02, 0.13),
            G.sphere(0.015, "cap_white", 6, 4).move(0, 0.095, 0)]


def hat_beanie():
    parts = [G.lathe([(0.15, -0.04), (0.145, 0.02), (0.11, 0.09), (0, 0.12)], "beanie_green", 16)]
    parts.append(G.torus(0.148, 0.02, "beanie_stripe", 16, 5).move(0, -0.03, 0))
    parts.append(G.sphere(0.04, "beanie_stripe", 8, 5).move(0, 0.14, 0))
    return parts


HATS = [hat_top, hat_party, hat_straw, hat_crown, hat_cap, hat_beanie]

# ---- glasses: origin between the eyes, at eye height, in front of the face ------------------
EYE_X, LENS_Z = 0.068, 0.01


def temples(parts, material, y=0.0):
    for s in (1, -1):
        parts.append(G.tube([(s * (EYE_X + 0.05), y, LENS_Z), (s * 0.16, y + 0.01, -0.06), (s * 0.165, y - 0.01, -0.13)], 0.005, material, 4))
    return parts


def ring(outline, lens, frame, depth=0.008):
    """A frame of the given 2D outline (a ring of thin boxes along it) with a lens inside."""
    parts = [G.prism(outline, depth * 0.5, lens)]
    n = len(outline)
    for i in range(n):
        a, b = Vector((*outline[i], 0)), Vector((*outline[(i + 1) % n], 0))
        parts.append(G.tube([a, b], 0.006, frame, 4, caps=False))
    return parts


def pair(outline, lens, frame, bridge_y=0.01):
    parts = []
    for s in (1, -1):
        parts += [p.move(s * EYE_X, 0, LENS_Z) for p in ring(outline, lens, frame)]
    parts.append(G.tube([(-0.025, bridge_y, LENS_Z), (0, bridge_y + 0.008, LENS_Z + 0.004), (0.025, bridge_y, LENS_Z)], 0.005, frame, 4))
    return temples(parts, frame)


def glasses_round():
    return pair(G.circle_outline(0.045, 16), "lens_clear", "frame_gold")


def glasses_sun():
    out = [(-0.055, 0.035), (0.055, 0.035), (0.05, -0.015), (0.02, -0.04), (-0.03, -0.035), (-0.055, -0.005)]
    parts = []
    for s in (1, -1):
        o = [(s * x, y) for x, y in out] if s > 0 else [(s * x, y) for x, y in reversed(out)]
        parts += [p.move(s * EYE_X, 0, LENS_Z) for p in ring(o, "lens_dark", "frame_black")]
    parts.append(G.box(0.05, 0.008, 0.008, "frame_black").move(0, 0.028, LENS_Z))
    return temples(parts, "frame_black")


def glasses_star():
    return pair(G.star_outline(0.06, 0.028), "lens_pink", "star_pink")


def glasses_heart():
    return pair(G.heart_outline(0.1), "lens_red", "heart_red")


def glasses_square():
    out = [(-0.05, -0.035), (0.05, -0.035), (0.05, 0.035), (-0.05, 0.035)]
    parts = []
    for s in (1, -1):
        parts.append(G.prism(out, 0.004, "lens_clear").move(s * EYE_X, 0, LENS_Z))
        for (x, y, w, h) in ((0, 0.04, 0.11, 0.014), (0, -0.04, 0.11, 0.014), (0.05, 0, 0.014, 0.09), (-0.05, 0, 0.014, 0.09)):
            parts.append(G.box(w, h, 0.014, "frame_black").move(s * EYE_X + x, y - h / 2, LENS_Z))
    parts.append(G.box(0.04, 0.012, 0.012, "frame_black").move(0, 0.01, LENS_Z))
    return temples(parts, "frame_black")


def glasses_goggles():
    lens = G.ellipsoid(0.13, 0.055, 0.03, "lens_mirror", 14, 6).move(0, 0, LENS_Z + 0.005)
    rim = G.torus(1.0, 0.12, "goggle_orange", 16, 5).turn(90, 0, 0).scale(0.135, 0.06, 0.03).move(0, 0, LENS_Z)
    band = G.torus(0.17, 0.012, "goggle_band", 18, 4).scale(1, 1.6, 0.85).move(0, 0.0, -0.08)
    return [lens, rim, band]


GLASSES = [glasses_round, glasses_sun, glasses_star, glasses_heart, glasses_square, glasses_goggles]

# ---- accessories: origin at the neck socket; the ring follows the neck's slant ---------------
NECK_TILT, NECK_R = 39, 0.125


def on_ring(v):
    """A point given on the untilted ring, turned with the neck."""
    return Euler((math.radians(NECK_TILT), 0, 0)).to_matrix() @ Vector(v)


def band(material):
    return G.torus(NECK_R, 0.018, material, 20, 5).scale(1, 1.6, 1).turn(NECK_TILT, 0, 0).move(0, 0.01, 0.02)


def collar_bell():
    return [band("collar_red"), G.sphere(0.028, "bell_gold", 10, 6).move(*on_ring((0, -0.03, NECK_R + 0.03))).move(0, 0.01, 0.02)]


def collar_tag():
    tag = G.cylinder(0.03, 0.006, "tag_silver", 12).turn(90, 0, 0)
    return [band("collar_blue"), tag.move(*on_ring((0, -0.045, NECK_R + 0.025))).move(0, 0.01, 0.02)]


def collar_spiked():
    parts = [band("collar_black")]
    for k in range(9):
        a = math.radians(-100 + 25 * k)
        spike = G.cylinder(0.012, 0.03, "spike_silver", 5, top=0.001).turn(90, 0, 0).turn(0, math.degrees(a), 0)
        p = on_ring((NECK_R * 1.05 * math.sin(a), 0, NECK_R * 1.05 * math.cos(a)))
        parts.append(spike.turn(NECK_TILT, 0, 0).move(p.x, p.y + 0.01, p.z + 0.02))
    return parts


def bow(material, dots=None):
    parts = []
    for s in (1, -1):
        wing = G.prism([(0, 0), (s * 0.08, 0.045), (s * 0.09, -0.045)] if s > 0 else [(0, 0), (s * 0.09, -0.045), (s * 0.08, 0.045)], 0.025, material)
        parts.append(wing)
        if dots:
            parts.append(G.sphere(0.009, dots, 6, 4).move(s * 0.06, 0.012, 0.013))
            parts.append(G.sphere(0.009, dots, 6, 4).move(s * 0.07, -0.02, 0.013))
    parts.append(G.sphere(0.022, material, 8, 5).scale(1, 1, 0.7))
    p = on_ring((0, -0.01, NECK_R + 0.03))
    return [x.turn(NECK_TILT - 30, 0, 0).move(p.x, p.y + 0.01, p.z + 0.02) for x in parts]


def bow_pink():
    return bow("bow_pink")


def bow_polka():
    return bow("bow_red", "dot_white")


def bow_tie():
    return [band("bow_blue")] + bow("bow_blue")


ACCESSORIES = [("collar", [collar_bell, collar_tag, collar_spiked]), ("bow", [bow_pink, bow_polka, bow_tie])]


def main():
    for file, items in (("hats", [("hat", HATS)]), ("glasses", [("glasses", GLASSES)]), ("accessories", ACCESSORIES)):
        reset()
        for prefix, shapes in items:
            for k, shape in enumerate(shapes):
                make_object("%s_%d" % (prefix, k), shape(), PALETTE.get)
        export(file)


main()
