"""A person from a few proportions: the family and the townspeople share the rig and the clips.

The outfit is one small palette texture: each part takes the colour of one cell, so an outfit
is another palette on the same layout. Hair is a second material with its own texture.
"""
import math

from mathutils import Vector

from . import geom
from .rig import Bone, blend_keys, ease, socket, wave

OUTFIT, HAIR = "outfit", "hair"
SKIN, SHIRT, TROUSERS, SHOES, EYE_WHITE, PUPIL, MOUTH, BELT, SKIRT, ACCENT, CHEEK, BROW = range(12)


class Person:
    def __init__(self, **kw):
        self.height = 1.8
        self.head = 1.0        # head size factor (children have bigger heads)
        self.shoulders = 1.0
        self.belly = 1.0
        self.hair = "short"    # short, long, ponytail, bun, spiky, bald
        self.skirt = False
        self.beard = False
        self.__dict__.update(kw)

    @property
    def s(self):
        return self.height / 1.8


def bones(p):
    s = p.s
    out = [
        Bone("root", None, (0, 0, 0), (0, 0, 0.2)),
        Bone("hips", "root", (0, 0.95 * s, 0), (0, 1.05 * s, 0)),
        Bone("spine", "hips", (0, 1.05 * s, 0), (0, 1.25 * s, 0)),
        Bone("chest", "spine", (0, 1.25 * s, 0), (0, 1.45 * s, 0)),
        Bone("neck", "chest", (0, 1.45 * s, 0), (0, 1.53 * s, 0)),
        Bone("head", "neck", (0, 1.53 * s, 0), (0, 1.53 * s + 0.27 * s * p.head, 0)),
    ]
    sw = 0.2 * s * p.shoulders
    for k, side in ((1, "L"), (-1, "R")):
        out += [
            Bone("upper_arm_" + side, "chest", (k * sw, 1.42 * s, 0), (k * (sw + 0.03 * s), 1.13 * s, 0)),
            Bone("forearm_" + side, "upper_arm_" + side, (k * (sw + 0.03 * s), 1.13 * s, 0), (k * (sw + 0.04 * s), 0.87 * s, 0.02 * s)),
            Bone("hand_" + side, "forearm_" + side, (k * (sw + 0.04 * s), 0.87 * s, 0.02 * s), (k * (sw + 0.045 * s), 0.77 * s, 0.03 * s)),
            Bone("thigh_" + side, "hips", (k * 0.09 * s, 0.95 * s, 0), (k * 0.09 * s, 0.52 * s, 0.01 * s)),
            Bone("shin_" + side, "thigh_" + side, (k * 0.09 * s, 0.52 * s, 0.01 * s), (k * 0.09 * s, 0.09 * s, 0)),
            Bone("foot_" + side, "shin_" + side, (k * 0.09 * s, 0.09 * s, 0), (k * 0.09 * s, 0.03 * s, 0.15 * s)),
        ]
    out.append(socket("head_socket", "head", (0, 1.53 * s + 0.27 * s * p.head, 0)))
    out.append(socket("hand_socket_R", "hand_R", (-(sw + 0.045 * s), 0.77 * s, 0.03 * s)))
    return out


def parts(p):
    s, hs = p.s, p.head
    P = []

    def add(part, cell, bones_, material=OUTFIT):
        part.material, part.cell, part.bones = material, cell, list(bones_)
        P.append(part)
        return part
    hr = 0.115 * s * hs
    hy = 1.53 * s + hr * 1.05
    # head and face
    add(geom.ellipsoid(hr, hr * 1.12, hr * 1.02, OUTFIT, 12, 8).move(0, hy, 0), SKIN, ["head"])
    for k in (1, -1):
        add(geom.ellipsoid(hr * 0.2, hr * 0.3, hr * 0.15, OUTFIT, 6, 4).move(k * hr * 0.98, hy, 0), SKIN, ["head"])
        ex = k * hr * 0.36
        add(geom.ellipsoid(hr * 0.17, hr * 0.2, hr * 0.08, OUTFIT, 8, 5).move(ex, hy + hr * 0.12, hr * 0.93), EYE_WHITE, ["head"])
        add(geom.ellipsoid(hr * 0.1, hr * 0.12, hr * 0.06, OUTFIT, 6, 4).move(ex, hy + hr * 0.1, hr * 0.99), PUPIL, ["head"])
        add(geom.box(hr * 0.34, hr * 0.06, hr * 0.06, OUTFIT).turn(0, 0, -k * 6).move(ex, hy + hr * 0.42, hr * 0.9), BROW, ["head"])
        add(geom.ellipsoid(hr * 0.15, hr * 0.1, hr * 0.05, OUTFIT, 6, 4).move(k * hr * 0.55, hy - hr * 0.25, hr * 0.82), CHEEK, ["head"])
    add(geom.ellipsoid(hr * 0.12, hr * 0.16, hr * 0.14, OUTFIT, 6, 4).move(0, hy - hr * 0.08, hr * 1.02), SKIN, ["head"])
    add(geom.tube([(-hr * 0.25, hy - hr * 0.4, hr * 0.92), (0, hy - hr * 0.48, hr * 0.97), (hr * 0.25, hy - hr * 0.4, hr * 0.92)],
                  hr * 0.045, OUTFIT, 4), MOUTH, ["head"])
    add(geom.cylinder(0.05 * s, 0.12 * s, OUTFIT, 8).move(0, 1.43 * s, 0), SKIN, ["neck", "head"])
    hair(p, add, hr, hy)
    if p.beard:
        add(geom.ellipsoid(hr * 0.75, hr * 0.45, hr * 0.6, HAIR, 10, 6).move(0, hy - hr * 0.6, hr * 0.45), None, ["head"], HAIR)
    # torso
    sw = 0.2 * s * p.shoulders
    add(geom.ellipsoid(sw * 0.95, 0.17 * s, 0.12 * s, OUTFIT, 12, 7).move(0, 1.33 * s, 0), SHIRT, ["spine", "chest", "neck"])
    add(geom.ellipsoid(0.15 * s * p.belly, 0.16 * s, 0.11 * s * p.belly, OUTFIT, 12, 7).move(0, 1.13 * s, 0.005 * s), SHIRT, ["hips", "spine", "chest"])
    add(geom.cylinder(0.145 * s, 0.05 * s, OUTFIT, 12).move(0, 0.98 * s, 0), BELT, ["hips"])
    add(geom.ellipsoid(0.15 * s, 0.1 * s, 0.1 * s, OUTFIT, 12, 6).move(0, 0.95 * s, 0), TROUSERS, ["hips"])
    if p.skirt:
        add(geom.cylinder(0.15 * s, 0.42 * s, OUTFIT, 14, top=0.13 * s).turn(180, 0, 0).move(0, 1.0 * s, 0).move(0, 0, 0), SKIRT,
            ["hips", "thigh_L", "thigh_R"])
        P[-1].scale(1, 1, 0.85)
    # arms
    for k, side in ((1, "L"), (-1, "R")):
        a = (k * (sw + 0.0 * s), 1.42 * s, 0)
        e = (k * (sw + 0.03 * s), 1.13 * s, 0)
        w = (k * (sw + 0.04 * s), 0.87 * s, 0.02 * s)
        add(geom.sphere(0.055 * s, OUTFIT, 8, 5).move(*a), SHIRT, ["chest", "upper_arm_" + side])
        add(geom.tube([a, e], [0.05 * s, 0.042 * s], OUTFIT, 8), SHIRT, ["upper_arm_" + side])
        add(geom.tube([e, w], [0.038 * s, 0.032 * s], OUTFIT, 8), SKIN, ["upper_arm_" + side, "forearm_" + side])
        add(geom.ellipsoid(0.035 * s, 0.055 * s, 0.025 * s, OUTFIT, 8, 5).move(w[0], w[1] - 0.05 * s, w[2] + 0.01 * s), SKIN, ["hand_" + side])
    # legs
    for k, side in ((1, "L"), (-1, "R")):
        x = k * 0.09 * s
        leg_cell = SKIN if p.skirt else TROUSERS
        add(geom.tube([(x, 0.97 * s, 0), (x, 0.52 * s, 0.01 * s)], [0.075 * s, 0.06 * s], OUTFIT, 8), TROUSERS if not p.skirt else SKIN,
            ["hips", "thigh_" + side])
        add(geom.tube([(x, 0.52 * s, 0.01 * s), (x, 0.1 * s, 0)], [0.055 * s, 0.042 * s], OUTFIT, 8), leg_cell, ["thigh_" + side, "shin_" + side])
        add(geom.box(0.1 * s, 0.08 * s, 0.25 * s, OUTFIT, bevel=0.02 * s).move(x, 0.0, 0.05 * s), SHOES, ["foot_" + side, "shin_" + side])
    return P


def hair(p, add, hr, hy):
    H = HAIR
    if p.hair == "bald":
        return
    cap = geom.ellipsoid(hr * 1.08, hr * 0.8, hr * 1.1, H, 12, 6).move(0, hy + hr * 0.38, -hr * 0.06)
    add(cap, None, ["head"], H)
    add(geom.ellipsoid(hr * 1.0, hr * 0.9, hr * 0.5, H, 10, 6).move(0, hy + hr * 0.1, -hr * 0.65), None, ["head"], H)
    if p.hair == "spiky":
        for k in range(5):
            spike = geom.cylinder(hr * 0.22, hr * 0.45, H, 5, top=0.003).turn(-30 + 15 * k, 0, (k - 2) * 18)
            add(spike.move(0, hy + hr * 0.95, hr * 0.2 - hr * 0.15 * k), None, ["head"], H)
    elif p.hair == "short":
        add(geom.ellipsoid(hr * 0.9, hr * 0.22, hr * 0.4, H, 8, 4).turn(-15, 0, 0).move(0, hy + hr * 0.78, hr * 0.55), None, ["head"], H)
    elif p.hair == "long":
        add(geom.ellipsoid(hr * 1.1, hr * 1.3, hr * 0.5, H, 10, 6).move(0, hy - hr * 0.55, -hr * 0.55), None, ["head", "neck"], H)
        for k in (1, -1):
            add(geom.ellipsoid(hr * 0.3, hr * 1.0, hr * 0.45, H, 8, 5).move(k * hr * 0.95, hy - hr * 0.35, -hr * 0.05), None, ["head"], H)
        add(geom.ellipsoid(hr * 0.95, hr * 0.3, hr * 0.45, H, 8, 4).turn(-20, 0, 0).move(0, hy + hr * 0.7, hr * 0.55), None, ["head"], H)
    elif p.hair == "ponytail":
        add(geom.tube([(0, hy + hr * 0.4, -hr * 1.0), (0, hy + hr * 0.1, -hr * 1.35), (0, hy - hr * 0.7, -hr * 1.3)],
                      [hr * 0.3, hr * 0.32, hr * 0.15], H, 8), None, ["head"], H)
        add(geom.sphere(hr * 0.18, OUTFIT, 6, 4).move(0, hy + hr * 0.42, -hr * 1.02), ACCENT, ["head"])
        add(geom.ellipsoid(hr * 0.95, hr * 0.3, hr * 0.45, H, 8, 4).turn(-20, 0, 0).move(0, hy + hr * 0.7, hr * 0.55), None, ["head"], H)
    elif p.hair == "bun":
        add(geom.sphere(hr * 0.42, H, 10, 6).move(0, hy + hr * 1.05, -hr * 0.45), None, ["head"], H)
        add(geom.ellipsoid(hr * 0.95, hr * 0.3, hr * 0.45, H, 8, 4).turn(-20, 0, 0).move(0, hy + hr * 0.7, hr * 0.55), None, ["head"], H)


# ---- clips --------------------------------------------------------------------------------
SIDES = (("L", 1), ("R", -1))


def relaxed(p, side, k):
    p["upper_arm_" + side] = [("z", k * 4)]
    p["forearm_" + side] = [("x", -10)]
    return p


def idle(ph):
    p = {"@root": (0, 0.004 * wave(ph * 2), 0)}
    p["chest"] = [("x", 1.5 * wave(ph * 2))]
    p["head"] = [("y", 8 * wave(ph)), ("x", 2 * wave(ph * 2, 0.3))]
    for side, k in SIDES:
        relaxed(p, side, k)
    p["hips"] = [("z", 2 * wave(ph))]
    return p


def walk(ph):
    p = {"@root": (0, 0.025 * wave(ph * 2, 0.25), 0)}
    for side, k in SIDES:
        shift = 0.0 if side == "L" else 0.5
        a = 2 * math.pi * (ph + shift)
        p["thigh_" + side] = [("x", -26 * math.sin(a))]
        p["shin_" + side] = [("x", 40 * max(0.0, math.cos(a)))]
        p["foot_" + side] = [("x", -10 * max(0.0, math.cos(a)))]
        p["upper_arm_" + side] = [("x", 22 * math.sin(a)), ("z", k * 4)]
        p["forearm_" + side] = [("x", -15 - 10 * max(0.0, math.sin(a)))]
    p["hips"] = [("y", 5 * wave(ph))]
    p["chest"] = [("y", -7 * wave(ph))]
    p["head"] = [("y", 2 * wave(ph))]
    return p


def sit_pose(person, p, amount=1.0):
    s = person.s
    lt = 0.43 * s
    p["@root"] = (0, amount * (0.53 - 0.95 * s), amount * (0.08 - lt))
    for side, k in SIDES:
        p["thigh_" + side] = [("x", -90 * amount)]
        p["shin_" + side] = [("x", 90 * amount)]
        p["upper_arm_" + side] = [("x", -25 * amount), ("z", k * 6)]
        p["forearm_" + side] = [("x", -45 * amount)]
    return p


def make_sit(person):
    def sit(ph):
        p = sit_pose(person, {})
        p["chest"] = [("x", 2 * wave(ph * 2))]
        p["head"] = [("y", 10 * wave(ph)), ("x", 3)]
        return p
    return sit


def lying(person, p, angle, breath=0.0):
    """Lying on the back (angle -90) or sitting on the floor, legs along the floor (angle 0),
    the hips kept at the same spot just above the floor."""
    hip_y = 0.95 * person.s
    a = math.radians(angle)
    p["@root"] = (0, 0.13 - hip_y * math.cos(a), -hip_y * math.sin(a))
    p["root"] = [("x", angle)]
    for side, k in SIDES:
        p["thigh_" + side] = [("x", -90 - angle)]
    p["chest"] = [("x", breath)]
    return p


def make_sleep(person):
    def sleep(ph):
        p = lying(person, {}, -90, 2 * wave(ph))
        for side, k in SIDES:
            p["upper_arm_" + side] = [("z", k * 8)]
            p["forearm_" + side] = [("x", -25), ("z", -k * 30)]
            p["thigh_" + side] = [("x", 0), ("z", k * 4)]
            p["shin_" + side] = [("x", 6)]
        p["@root"] = (0, 0.13, 0.95 * person.s)
        p["head"] = [("y", 15), ("x", 4)]
        return p
    return sleep


def make_wake(person):
    def wake(ph):
        up = blend_keys(ph, [(0, 0), (0.15, 0), (0.55, 1)])
        stretch = blend_keys(ph, [(0.55, 0), (0.75, 1), (0.95, 0)])
        p = lying(person, {}, -90 * (1 - up))
        for side, k in SIDES:
            p["upper_arm_" + side] = [("z", k * (8 + 150 * stretch)), ("x", -20 * up * (1 - stretch))]
            p["forearm_" + side] = [("x", -25 - 20 * up * (1 - stretch)), ("z", -k * 30 * (1 - up))]
        p["head"] = [("x", -20 * stretch), ("y", 15 * (1 - up))]
        p["spine"] = [("x", -8 * stretch)]
        return p
    return wake


def talk(ph):
    p = idle(ph)
    g = max(0.0, wave(ph))
    p["upper_arm_R"] = [("x", -35 * g - 8), ("z", -10 - 15 * g)]
    p["forearm_R"] = [("x", -60 * g - 20), ("y", 20 * wave(ph * 3) * g)]
    p["upper_arm_L"] = [("x", -10 * max(0.0, -wave(ph))), ("z", 6)]
    p["forearm_L"] = [("x", -40 * max(0.0, -wave(ph)) - 10)]
    p["head"] = [("x", 6 * wave(ph * 4)), ("y", 10 * wave(ph, 0.2))]
    p["chest"] = [("y", 6 * wave(ph))]
    return p


def clips(person):
    return [("idle", 2.0, idle, True), ("walk", 1.2, walk, True), ("sit", 2.0, make_sit(person), True),
            ("sleep", 3.0, make_sleep(person), True), ("wake", 2.0, make_wake(person), False), ("talk", 2.0, talk, True)]
