"""The player's cat: skinned mesh, skeleton with sockets, nine clips and seven looks.

    blender -b --python content/tools/cat.py
writes content/models/cat.glb and the looks content/textures/cat_*.png.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import numpy as np  # noqa: E402

from modelkit import quadruped as Q  # noqa: E402
from modelkit import texture as T  # noqa: E402
from modelkit.build import make_object, reset  # noqa: E402
from modelkit.export import TEXTURES, export  # noqa: E402
from modelkit.materials import textured  # noqa: E402
from modelkit.rig import Rig, blend_keys, wave  # noqa: E402

SIZE = 256
BODY = Q.Body()


# ---- looks --------------------------------------------------------------------------------
def rgb(h):
    return np.array(T.hex01(h))


def mix(a, b, t):
    t = np.clip(t, 0, 1)[:, None]
    return a * (1 - t) + b * t


def underside(tag, p, n):
    """1 where a cat's white bib, belly, muzzle and paws would be."""
    m = np.zeros(len(p))
    if tag in ("muzzle", "paw"):
        m[:] = 1
    if tag == "cheek":
        m = np.clip((0.62 - p[:, 1]) * 30 + (n[:, 2] > 0.2) * 0.3, 0, 1)
    if tag in ("body", "chest", "neck"):
        belly = np.clip(-n[:, 1] * 2.2 - 0.3, 0, 1)
        bib = np.clip((p[:, 2] - 0.12) * 12, 0, 1) * np.clip(n[:, 2] * 2 + 0.4, 0, 1) * np.clip((0.55 - p[:, 1]) * 15, 0, 1)
        m = np.maximum(belly, bib)
    return m


def tabby_stripes(tag, p, n):
    """1 on the dark bands of a tabby coat."""
    wob = T.noise3(p, 9, 3) * 2.5
    if tag in ("body", "chest", "thigh"):
        s = np.sin(p[:, 2] * 34 + wob + np.abs(p[:, 0]) * 6)
        top = np.clip((p[:, 1] - 0.36) * 8, 0, 1)
        return np.clip(s * 3 - 0.8, 0, 1) * top
    if tag == "tail":
        d = np.linalg.norm(p - np.array([0, 0.47, -0.40]), axis=1)
        return np.clip(np.sin(d * 40) * 3 - 1.0, 0, 1)
    if tag == "head":
        forehead = np.clip((p[:, 1] - 0.7) * 20, 0, 1) * np.clip(n[:, 2] + 0.6, 0, 1)
        return np.clip(np.sin(p[:, 0] * 70) * 3 - 1.5, 0, 1) * forehead
    if tag == "leg":
        return np.clip(np.sin(p[:, 1] * 45 + wob) * 3 - 1.6, 0, 1)
    return np.zeros(len(p))


def points(tag, p, n):
    """1 on a siamese cat's darker points: mask, ears, legs, tail."""
    if tag in ("ear", "tail", "paw"):
        return np.ones(len(p))
    if tag == "leg":
        return np.clip((0.3 - p[:, 1]) * 6 + 0.3, 0, 1)
    if tag in ("muzzle", "cheek"):
        return np.clip(0.7 + n[:, 2], 0, 1)
    if tag == "head":
        d = np.linalg.norm((p - np.array([0, 0.62, 0.56])) * np.array([1.0, 1.2, 1.0]), axis=1)
        return np.clip((0.16 - d) * 14, 0, 1)
    return np.zeros(len(p))


def fur_noise(p, c, amount=0.06):
    return c * (1 - amount + 2 * amount * T.noise3(p, 40, 7))[:, None]


def look_orange_tabby(tag, p, n):
    base, dark, cream = rgb("#e88a35"), rgb("#a9501a"), rgb("#f7e2c2")
    c = mix(np.tile(base, (len(p), 1)), dark, tabby_stripes(tag, p, n))
    return fur_noise(p, mix(c, cream, underside(tag, p, n)))


def look_grey(tag, p, n):
    base, light = rgb("#8e949e"), rgb("#b9bec6")
    c = mix(np.tile(base, (len(p), 1)), light, underside(tag, p, n) * 0.7)
    return fur_noise(p, c, 0.08)


def look_tuxedo(tag, p, n):
    black, white = rgb("#26262b"), rgb("#f4f2ee")
    m = underside(tag, p, n)
    if tag == "head":
        blaze = np.clip((0.03 - np.abs(p[:, 0])) * 60, 0, 1) * np.clip(n[:, 2] * 2, 0, 1) * np.clip((0.68 - p[:, 1]) * 30, 0, 1)
        m = np.maximum(m, blaze)
    if tag == "leg":
        m = np.clip((0.12 - p[:, 1]) * 30, 0, 1)
    return fur_noise(p, mix(np.tile(black, (len(p), 1)), white, m), 0.05)


def look_calico(tag, p, n):
    white, orange, black = rgb("#f6f1e7"), rgb("#e0822f"), rgb("#2d2a28")
    a = T.noise3(p, 5.5, 11)
    b = T.noise3(p, 6.5, 23)
    c = np.tile(white, (len(p), 1))
    c = mix(c, orange, np.clip((a - 0.55) * 14, 0, 1))
    c = mix(c, black, np.clip((b - 0.6) * 14, 0, 1))
    return fur_noise(p, mix(c, white, underside(tag, p, n)), 0.04)


def look_siamese(tag, p, n):
    cream, point = rgb("#efe0c6"), rgb("#4a3327")
    c = mix(np.tile(cream, (len(p), 1)), point, points(tag, p, n))
    return fur_noise(p, c, 0.04)


def look_black(tag, p, n):
    return fur_noise(p, np.tile(rgb("#1e1e24"), (len(p), 1)), 0.12)


def look_white(tag, p, n):
    c = mix(np.tile(rgb("#fbfaf7"), (len(p), 1)), rgb("#f1c9c9"), (tag == "ear") * np.clip(n[:, 2], 0, 1) * 0.5)
    return fur_noise(p, c, 0.03)


# name -> (painter, eye colour, nose colour)
LOOKS = {
    "cat_orange_tabby": (look_orange_tabby, "#5fae3a", "#e8788a"),
    "cat_grey": (look_grey, "#e0b23c", "#7b6f78"),
    "cat_tuxedo": (look_tuxedo, "#8fc43f", "#2a2224"),
    "cat_calico": (look_calico, "#d08a2c", "#f09aa6"),
    "cat_siamese": (look_siamese, "#4f9be8", "#3a2a26"),
    "cat_black": (look_black, "#f2c230", "#2a2224"),
    "cat_white": (look_white, "#4aa8e0", "#f59ab0"),
}


def cells(eye, nose):
    return {Q.EYE: eye, Q.PUPIL: "#111114", Q.SHINE: "#ffffff", Q.NOSE: nose, Q.MOUTH: "#3a2a2a",
            Q.WHISKER: "#f4f4f0", Q.INNER_EAR: "#f0a8b4", Q.TONGUE: "#e0607a"}


# ---- clips of the cat ---------------------------------------------------------------------
def jump(ph):
    crouch = blend_keys(ph, [(0, 0), (0.2, 1), (0.3, 0), (0.7, 0), (0.8, 0.8), (1, 0)])
    air = blend_keys(ph, [(0.2, 0), (0.45, 1), (0.7, 0)])
    height = 0.45 * math.sin(math.pi * max(0.0, min(1.0, (ph - 0.22) / 0.5)))
    p = {"@root": (0, height - 0.07 * crouch, 0)}
    p["hips"] = [("x", -12 * air + 4 * crouch)]
    p["chest"] = [("x", 8 * air)]
    for s in Q.SIDES:
        p["shoulder_" + s] = [("x", -50 * air + 20 * crouch)]
        p["elbow_" + s] = [("x", 20 * air + 30 * crouch)]
        p["thigh_" + s] = [("x", 45 * air - 35 * crouch)]
        p["knee_" + s] = [("x", 10 * air + 50 * crouch)]
    p["tail_1"] = [("x", -25 * air)]
    p["head"] = [("x", -10 * air + 8 * crouch)]
    return p


def rear_up(p, amount):
    """The body tipped up onto the hind legs, legs kept under it."""
    p["hips"] = [("x", -48 * amount)]
    p["@root"] = (0, 0.02 * amount, -0.05 * amount)
    for s in Q.SIDES:
        p["thigh_" + s] = [("x", 40 * amount)]
        p["knee_" + s] = [("x", 12 * amount)]
    p["neck"] = [("x", 28 * amount)]
    p["head"] = [("x", 14 * amount)]
    p["tail_1"] = [("x", -35 * amount)]
    return p


def scratch(ph):
    p = rear_up({}, 1.0)
    for k, s in enumerate(Q.SIDES):
        rake = wave(ph, 0.5 * k)
        p["shoulder_" + s] = [("x", -60 + 28 * rake)]
        p["elbow_" + s] = [("x", 18 + 16 * max(0.0, rake))]
        p["paw_front_" + s] = [("x", -30)]
    p["head"] = [("x", 14), ("y", 6 * wave(ph))]
    return p


def hit(ph):
    k = blend_keys(ph, [(0, 0), (0.15, 1), (0.45, 0.6), (1, 0)])
    shake = math.sin(ph * math.pi * 6) * (1 - ph)
    p = {"@root": (0, 0.03 * k, -0.1 * k)}
    p["hips"] = [("x", 8 * k)]
    p["neck"] = [("x", -22 * k)]
    p["head"] = [("x", -15 * k), ("y", 12 * shake)]
    p["ear_L"] = [("x", -45 * k), ("z", -25 * k)]
    p["ear_R"] = [("x", -45 * k), ("z", 25 * k)]
    p["tail_1"] = [("x", 30 * k)]
    for s in Q.SIDES:
        p["shoulder_" + s] = [("x", -15 * k)]
        p["thigh_" + s] = [("x", 10 * k)]
    return p


def happy(ph):
    hop = math.sin(math.pi * ((ph * 2) % 1.0)) ** 2
    p = {"@root": (0, 0.1 * hop, 0)}
    for s in Q.SIDES:
        p["shoulder_" + s] = [("x", -14 * hop)]
        p["thigh_" + s] = [("x", 14 * hop)]
        p["knee_" + s] = [("x", 15 * hop)]
    p["tail_1"] = [("x", 55)]
    p["tail_2"] = [("x", 15), ("y", 8 * wave(ph * 2))]
    p["tail_3"] = [("x", -10), ("y", 10 * wave(ph * 2, 0.2))]
    p["tail_4"] = [("x", -30)]
    p["head"] = [("z", 12 * wave(ph)), ("x", -6)]
    p["ear_L"] = [("z", -6 * hop)]
    p["ear_R"] = [("z", 6 * hop)]
    return p


def sad(ph):
    breath = wave(ph)
    p = {"@root": (0, -0.03, 0)}
    p["neck"] = [("x", 30 + 3 * breath)]
    p["head"] = [("x", 22), ("y", 6 * wave(ph, 0.25))]
    p["ear_L"] = [("z", -50), ("x", -20)]
    p["ear_R"] = [("z", 50), ("x", -20)]
    p["tail_1"] = [("x", -55)]
    p["tail_2"] = [("x", -20), ("y", 5 * breath)]
    p["tail_3"] = [("x", -10)]
    p["chest"] = [("x", 4 + 2 * breath)]
    for s in Q.SIDES:
        p["shoulder_" + s] = [("x", 10)]
        p["elbow_" + s] = [("x", 10)]
        p["thigh_" + s] = [("x", -8)]
        p["knee_" + s] = [("x", 14)]
    return p


def pose(ph):
    """Sits down, then lifts the right front paw and tilts the head; holds the last pose."""
    sit = blend_keys(ph, [(0, 0), (0.4, 1)])
    paw = blend_keys(ph, [(0.4, 0), (0.7, 1)])
    p = {"@root": (0, -0.03 * sit, -0.06 * sit)}
    p["hips"] = [("x", -38 * sit)]
    for s in Q.SIDES:
        p["thigh_" + s] = [("x", -30 * sit)]
        p["knee_" + s] = [("x", 95 * sit)]
        p["paw_back_" + s] = [("x", -50 * sit)]
        p["shoulder_" + s] = [("x", 34 * sit)]
        p["elbow_" + s] = [("x", -4 * sit)]
    p["shoulder_R"] = [("x", 34 * sit - 95 * paw)]
    p["elbow_R"] = [("x", -4 * sit + 60 * paw)]
    p["neck"] = [("x", 26 * sit)]
    p["head"] = [("x", 12 * sit), ("z", -14 * paw)]
    p["tail_1"] = [("x", -45 * sit), ("y", 40 * sit)]
    p["tail_2"] = [("y", 30 * sit)]
    p["tail_3"] = [("y", 30 * sit)]
    return p


CLIPS = [
    ("idle", 2.0, Q.idle, True), ("walk", 1.0, Q.walk, True), ("run", 0.5, Q.run, True),
    ("jump", 0.8, jump, False), ("scratch", 1.0, scratch, True), ("hit", 0.5, hit, False),
    ("happy", 1.5, happy, True), ("sad", 2.0, sad, True), ("pose", 1.5, pose, False),
]


def main():
    reset()
    parts = Q.parts(BODY)
    rig = Rig("cat", Q.bones(BODY))
    # the look's texture is written first, so the material can embed it
    first = "cat_orange_tabby"
    path = os.path.join(TEXTURES, first + ".png")
    T.write_png(path, np.full((SIZE, SIZE, 3), 0.5))
    img = T.load_image(path, first)
    mat = textured("cat_fur", img)
    obj = make_object("cat_mesh", parts, lambda key: mat)
    T.bake_coat(obj, parts, {name: look[0] for name, look in LOOKS.items()}, lambda name: cells(*LOOKS[name][1:]), SIZE, img)
    rig.skin(obj, parts)
    for name, seconds, fn, loop in CLIPS:
        rig.clip(name, seconds, fn, loop)
    export("cat", animated=True)


main()
