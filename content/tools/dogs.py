"""The three dogs: content/models/dog_{beagle,pug,husky}.glb with clips idle, walk and eat.

    blender -b --python content/tools/dogs.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import numpy as np  # noqa: E402

from modelkit import quadruped as Q  # noqa: E402
from modelkit import texture as T  # noqa: E402
from modelkit.build import make_object, reset  # noqa: E402
from modelkit.export import TEXTURES, export  # noqa: E402
from modelkit.materials import textured  # noqa: E402
from modelkit.rig import Rig  # noqa: E402

SIZE = 256


def rgb(h):
    return np.array(T.hex01(h))


def mix(c, other, t):
    t = np.clip(t, 0, 1)[:, None]
    return c * (1 - t) + rgb(other) * t


def beagle(tag, p, n):
    c = np.tile(rgb("#c8864a"), (len(p), 1))
    saddle = (tag in ("body", "chest")) * np.clip((p[:, 1] - 0.5) * 14, 0, 1) * np.clip((0.25 - p[:, 2]) * 6, 0, 1)
    c = mix(c, "#2a221c", saddle)
    white = np.zeros(len(p))
    if tag in ("paw", "muzzle", "leg"):
        white[:] = 1 if tag != "leg" else 0
        if tag == "leg":
            white = np.clip((0.2 - p[:, 1]) * 10, 0, 1)
    if tag in ("body", "chest", "neck", "cheek"):
        white = np.clip(-n[:, 1] * 2 - 0.2, 0, 1)
    if tag == "tail":
        white = np.clip((p[:, 1] - 0.85) * 12, 0, 1)
    if tag == "head":
        white = np.clip((0.03 - np.abs(p[:, 0])) * 50, 0, 1) * np.clip(n[:, 2] * 2, 0, 1)
    return mix(c, "#f5efe4", white) * (0.95 + 0.1 * T.noise3(p, 30, 2))[:, None]


def pug(tag, p, n):
    c = np.tile(rgb("#d9b98a"), (len(p), 1))
    mask = np.zeros(len(p))
    if tag in ("muzzle", "ear"):
        mask[:] = 1
    if tag == "head":
        mask = np.clip(n[:, 2] * 2 - 0.8, 0, 1) * np.clip((0.66 - p[:, 1]) * 10, 0, 1)
    return mix(c, "#2a2420", mask) * (0.96 + 0.08 * T.noise3(p, 30, 4))[:, None]


def husky(tag, p, n):
    c = np.tile(rgb("#6f7479"), (len(p), 1))
    white = np.zeros(len(p))
    if tag in ("paw", "muzzle", "cheek"):
        white[:] = 1
    if tag == "leg":
        white = np.clip((0.35 - p[:, 1]) * 6, 0, 1)
    if tag in ("body", "chest", "neck"):
        white = np.clip(-n[:, 1] * 2.2, 0, 1) + np.clip(n[:, 2] * 2 - 0.8, 0, 1) * (p[:, 2] > 0.15)
    if tag == "head":
        white = np.clip((0.62 - p[:, 1]) * 12 + np.clip(n[:, 2] * 1.5 - 0.6, 0, 1), 0, 1) * np.clip(n[:, 2] + 0.3, 0, 1)
    if tag == "tail":
        white = np.clip(-n[:, 1] * 2, 0, 1)
    return mix(c, "#f2f2f0", white) * (0.94 + 0.12 * T.noise3(p, 25, 6))[:, None]


DOGS = {
    "dog_beagle": (Q.Body(hip_y=0.5, length=0.42, girth=(0.18, 0.18), head=0.15, head_at=(0.74, 0.5), snout=(0.08, 0.07, 0.1),
                          snout_at=0.14, ear=("floppy", 0.09, 0.16), leg_r=0.055, eye=(0.03, 0.032, 0.018), whiskers=False,
                          tail=[(0, 0.56, -0.42), (0, 0.66, -0.5), (0, 0.78, -0.55), (0, 0.9, -0.55), (0, 0.98, -0.52)],
                          tail_r=[0.04, 0.035, 0.03, 0.026, 0.02]), beagle, "#4a2e1c"),
    "dog_pug": (Q.Body(hip_y=0.36, length=0.32, girth=(0.19, 0.17), head=0.17, head_at=(0.6, 0.36), snout=(0.09, 0.06, 0.04),
                       snout_at=0.12, ear=("fold", 0.06, 0.09), leg_r=0.055, leg_x=0.11, eye=(0.04, 0.042, 0.025), whiskers=False,
                       tail=[(0, 0.44, -0.33), (0, 0.52, -0.36), (0.05, 0.56, -0.3), (0.02, 0.58, -0.24), (-0.03, 0.55, -0.25)],
                       tail_r=[0.04, 0.038, 0.035, 0.03, 0.025]), pug, "#2a2018"),
    "dog_husky": (Q.Body(hip_y=0.58, length=0.46, girth=(0.19, 0.2), head=0.16, head_at=(0.86, 0.54), snout=(0.07, 0.06, 0.1),
                         snout_at=0.15, ear=("cat", 0.07, 0.14), leg_r=0.06, leg_x=0.11, eye=(0.03, 0.03, 0.018), whiskers=False,
                         tail=[(0, 0.64, -0.46), (0, 0.78, -0.58), (0, 0.92, -0.6), (0, 1.0, -0.52), (0, 1.02, -0.42)],
                         tail_r=[0.06, 0.075, 0.075, 0.06, 0.04]), husky, "#3f8fd8"),
}

CLIPS = [("idle", 2.0, Q.idle, True), ("walk", 1.0, Q.walk, True), ("eat", 1.5, Q.eat, True)]


def build(name, body, painter, eye):
    reset()
    parts = Q.parts(body)
    rig = Rig(name, Q.bones(body))
    path = os.path.join(TEXTURES, name + ".png")
    T.write_png(path, np.full((SIZE, SIZE, 3), 0.5))
    img = T.load_image(path, name + "_coat")
    mat = textured(name + "_coat", img)
    obj = make_object(name + "_mesh", parts, lambda key: mat)
    T.bake_coat(obj, parts, {name: painter}, lambda _: {
        Q.EYE: eye, Q.PUPIL: "#0e0c0c", Q.SHINE: "#ffffff", Q.NOSE: "#1a1716", Q.MOUTH: "#2a1a1a",
        Q.WHISKER: "#f4f4f0", Q.INNER_EAR: "#e8a0a8", Q.TONGUE: "#e0607a"}, SIZE, img)
    rig.skin(obj, parts)
    for clip, seconds, fn, loop in CLIPS:
        rig.clip(clip, seconds, fn, loop)
    export(name, animated=True)


def main():
    for name, (body, painter, eye) in DOGS.items():
        build(name, body, painter, eye)


main()
