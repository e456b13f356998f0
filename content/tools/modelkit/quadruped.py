"""A four-legged animal from a few proportions: the cat and the dogs share it.

`Body` holds the proportions; `parts(body)` gives the skinned parts (fur parts carry a paint
tag, face details a palette cell) and `bones(body)` the skeleton with its sockets. The clips
every four-legged model has (idle, walk, run, eat) are here too.
"""
from mathutils import Vector

from . import geom
from .rig import Bone, blend_keys, socket, wave

FUR = "fur"

# palette cells of the strip along the texture's bottom edge
EYE, PUPIL, SHINE, NOSE, MOUTH, WHISKER, INNER_EAR, TONGUE = range(8)


class Body:
    def __init__(self, **kw):
        self.hip_y = 0.42          # height of the back above the floor
        self.length = 0.38         # half length of the body
        self.girth = (0.17, 0.16)  # half width, half height of the body
        self.head = 0.16           # head radius
        self.head_at = (0.66, 0.42)  # head centre height and forward position
        self.snout = (0.07, 0.05, 0.05)  # muzzle radii
        self.snout_at = 0.12       # muzzle in front of the head centre
        self.ear = ("cat", 0.07, 0.13)   # shape, base radius, height
        self.leg_x = 0.10
        self.leg_r = 0.05
        self.tail = [(0, 0.47, -0.40), (0, 0.55, -0.52), (0, 0.68, -0.60), (0, 0.82, -0.63), (0, 0.92, -0.60)]
        self.tail_r = [0.045, 0.042, 0.04, 0.038, 0.032]
        self.eye = (0.04, 0.046, 0.02)
        self.whiskers = True
        self.__dict__.update(kw)


def bones(b):
    y, L = b.hip_y, b.length
    hy, hz = b.head_at
    fz, bz = L * 0.6, -L * 0.8
    t = b.tail
    out = [
        Bone("root", None, (0, 0, 0), (0, 0, 0.2)),
        Bone("hips", "root", (0, y, bz), (0, y, -0.05)),
        Bone("spine", "hips", (0, y, -0.05), (0, y + 0.01, fz - 0.04)),
        Bone("chest", "spine", (0, y + 0.01, fz - 0.04), (0, y + 0.08, L * 0.8)),
        Bone("neck", "chest", (0, y + 0.08, L * 0.8), (0, hy - 0.06, hz - 0.04)),
        Bone("head", "neck", (0, hy - 0.06, hz - 0.04), (0, hy + b.head, hz)),
    ]
    for s, side in ((1, "L"), (-1, "R")):
        x = s * b.leg_x
        ex = s * (b.head * 0.55)
        out += [
            Bone("ear_" + side, "head", (ex, hy + b.head * 0.6, hz - 0.02), (ex * 1.2, hy + b.head * 0.6 + b.ear[2], hz - 0.02)),
            Bone("shoulder_" + side, "chest", (x, y, fz), (x, y * 0.52, fz + 0.02)),
            Bone("elbow_" + side, "shoulder_" + side, (x, y * 0.52, fz + 0.02), (x, 0.05, fz + 0.02)),
            Bone("paw_front_" + side, "elbow_" + side, (x, 0.05, fz + 0.02), (x, 0.03, fz + 0.1)),
            Bone("thigh_" + side, "hips", (x, y, bz), (x, y * 0.57, bz + 0.06)),
            Bone("knee_" + side, "thigh_" + side, (x, y * 0.57, bz + 0.06), (x, 0.1, bz - 0.04)),
            Bone("paw_back_" + side, "knee_" + side, (x, 0.1, bz - 0.04), (x, 0.03, bz + 0.02)),
        ]
    out.append(Bone("tail_1", "hips", t[0], t[1]))
    for i in range(1, 4):
        out.append(Bone("tail_%d" % (i + 1), "tail_%d" % i, t[i], t[i + 1]))
    out.append(socket("head_socket", "head", (0, hy + b.head * 0.95, hz - 0.02)))
    if b.whiskers:
        out.append(socket("face_socket", "head", (0, hy + 0.03, hz + b.head * 0.95)))
    out.append(socket("neck_socket", "neck", (0, y + 0.12, L * 0.8 + 0.02)))
    return out


def parts(b):
    y, L = b.hip_y, b.length
    hy, hz = b.head_at
    fz, bz = L * 0.6, -L * 0.8
    rx, ry = b.girth
    P = []

    def fur(part, paint, bones_):
        part.material, part.paint, part.bones = FUR, paint, bones_
        P.append(part)
        return part

    def face(part, cell, bones_=("head",)):
        part.material, part.cell, part.bones = FUR, cell, list(bones_)
        P.append(part)
        return part
    # body, chest and neck
    fur(geom.ellipsoid(rx, ry, L, FUR, 14, 9).move(0, y, -0.04), "body", ["hips", "spine", "chest"])
    fur(geom.ellipsoid(rx * 0.95, ry * 1.05, L * 0.45, FUR, 12, 7).move(0, y + 0.02, fz), "chest", ["spine", "chest"])
    fur(geom.ellipsoid(rx * 0.62, ry * 0.8, 0.11, FUR, 10, 6).move(0, (y + hy) / 2 + 0.01, (fz + hz) / 2 + 0.02), "neck", ["chest", "neck"])
    # head, cheeks and muzzle
    fur(geom.ellipsoid(b.head * 1.08, b.head * 0.95, b.head * 0.92, FUR, 14, 9).move(0, hy, hz), "head", ["head"])
    fur(geom.ellipsoid(b.head * 0.95, b.head * 0.55, b.head * 0.7, FUR, 12, 6).move(0, hy - b.head * 0.35, hz + 0.03), "cheek", ["head"])
    sx, sy, sz = b.snout
    fur(geom.ellipsoid(sx, sy, sz, FUR, 10, 6).move(0, hy - b.head * 0.4, hz + b.snout_at), "muzzle", ["head"])
    front = hz + b.snout_at + sz
    # ears
    shape, er, eh = b.ear
    for s in (1, -1):
        ex, ey = s * b.head * 0.55, hy + b.head * 0.6
        if shape == "cat":
            ear = fur(geom.cylinder(er, eh, FUR, 6, top=0.006).scale(1, 1, 0.45), "ear", ["ear_L" if s > 0 else "ear_R"])
            ear.turn(0, 0, -s * 14).move(ex, ey, hz - 0.02)
            inner = face(geom.cylinder(er * 0.62, eh * 0.8, FUR, 6, top=0.004).scale(1, 1, 0.2), INNER_EAR, ["ear_L" if s > 0 else "ear_R"])
            inner.turn(0, 0, -s * 14).move(ex, ey + 0.01, hz - 0.02 + er * 0.3)
        elif shape == "floppy":
            flap = geom.ellipsoid(er * 0.45, eh, er, FUR, 8, 6).move(0, -eh * 0.6, 0)
            fur(flap.turn(0, 0, -s * 12).move(ex * 1.45, ey, hz - 0.02), "ear", ["ear_L" if s > 0 else "ear_R"])
        else:  # "fold": short folded triangles of a pug
            flap = geom.cylinder(er, eh, FUR, 5, top=0.01).scale(1, 1, 0.35).turn(0, 0, -s * 70)
            fur(flap.move(ex * 1.1, ey, hz - 0.01), "ear", ["ear_L" if s > 0 else "ear_R"])
    # eyes: iris, pupil, shine, turned to follow the face
    ew, eh2, ed = b.eye
    for s in (1, -1):
        ex, ey = s * b.head * 0.42, hy + b.head * 0.18
        ez = hz + b.head * 0.92 * (1 - (ex / (b.head * 1.08)) ** 2 - ((ey - hy) / (b.head * 0.95)) ** 2) ** 0.5
        yaw = s * 28
        face(geom.ellipsoid(ew, eh2, ed, FUR, 10, 6).turn(0, yaw, 0).move(ex, ey, ez - 0.004), EYE)
        pupil_h = eh2 * (0.8 if b.whiskers else 0.55)
        pupil_w = ew * (0.3 if b.whiskers else 0.55)
        face(geom.ellipsoid(pupil_w, pupil_h, ed * 0.5, FUR, 8, 5).move(0, 0, ed * 0.75).turn(0, yaw, 0).move(ex, ey, ez - 0.004), PUPIL)
        face(geom.sphere(ew * 0.28, FUR, 6, 4).move(-s * ew * 0.25, eh2 * 0.4, ed * 1.1).turn(0, yaw, 0).move(ex, ey, ez - 0.004), SHINE)
    # nose and mouth
    ny = hy - b.head * 0.4 + sy * 0.55
    face(geom.prism([(-0.022, 0.012), (0.022, 0.012), (0, -0.014)], 0.02, FUR).scale(1 if b.whiskers else 1.6).move(0, ny, front - 0.006), NOSE)
    my = ny - 0.02
    for s in (1, -1):
        face(geom.tube([(0, ny - 0.012, front - 0.004), (0, my, front - 0.006), (s * 0.022, my - 0.006, front - 0.012),
                        (s * 0.036, my + 0.002, front - 0.022)], 0.0045, FUR, 4), MOUTH)
    if b.whiskers:
        for s in (1, -1):
            for k, dy in enumerate((0.012, 0.0, -0.012)):
                p0 = (s * sx * 0.8, ny - 0.012 + dy * 0.5, front - 0.02)
                p1 = (s * (sx + 0.09), ny - 0.006 + dy * 1.4, front - 0.05)
                p2 = (s * (sx + 0.17), ny - 0.004 + dy * 2.6 - 0.01, front - 0.08)
                face(geom.tube([p0, p1, p2], [0.003, 0.0025, 0.0015], FUR, 3), WHISKER)
    # legs
    for s, side in ((1, "L"), (-1, "R")):
        x = s * b.leg_x
        r = b.leg_r
        fur(geom.tube([(x, y - 0.02, fz), (x, y * 0.52, fz + 0.02), (x, 0.05, fz + 0.02)], [r * 1.35, r * 1.0, r * 0.9], FUR, 8),
            "leg", ["chest", "shoulder_" + side, "elbow_" + side])
        fur(geom.ellipsoid(r * 1.05, r * 0.72, r * 1.45, FUR, 8, 5).move(x, r * 0.72, fz + 0.05), "paw", ["paw_front_" + side, "elbow_" + side])
        fur(geom.ellipsoid(r * 1.9, y * 0.3, r * 2.5, FUR, 10, 6).move(x * 1.05, y * 0.8, bz + 0.05), "thigh", ["hips", "thigh_" + side])
        fur(geom.tube([(x, y * 0.6, bz + 0.06), (x, 0.1, bz - 0.04), (x, 0.05, bz - 0.02)], [r * 1.15, r * 0.85, r * 0.85], FUR, 8),
            "leg", ["thigh_" + side, "knee_" + side, "paw_back_" + side])
        fur(geom.ellipsoid(r * 1.05, r * 0.72, r * 1.5, FUR, 8, 5).move(x, r * 0.72, bz + 0.02), "paw", ["paw_back_" + side, "knee_" + side])
    # tail
    tail_bones = ["hips", "tail_1", "tail_2", "tail_3", "tail_4"]
    fur(geom.tube(b.tail, b.tail_r, FUR, 8), "tail", tail_bones)
    fur(geom.sphere(b.tail_r[-1], FUR, 8, 4).move(*b.tail[-1]), "tail", ["tail_4"])
    return P


# ---- clips shared by four-legged models ---------------------------------------------------
SIDES = ("L", "R")


def legs(out, phase, amp, lift, front_shift, back_shift):
    """A stepping cycle: each leg swings about X with its own phase; the lower leg lifts while
    the leg swings forward."""
    import math
    for k, side in enumerate(SIDES):
        for kind, shift in (("front", front_shift[k]), ("back", back_shift[k])):
            a = 2 * math.pi * (phase + shift)
            swing = -amp * math.sin(a)
            bend = lift * max(0.0, math.cos(a))
            if kind == "front":
                out["shoulder_" + side] = [("x", swing)]
                out["elbow_" + side] = [("x", bend)]
                out["paw_front_" + side] = [("x", -bend * 0.5)]
            else:
                out["thigh_" + side] = [("x", swing)]
                out["knee_" + side] = [("x", bend)]
                out["paw_back_" + side] = [("x", -bend * 0.5)]
    return out


def tail_sway(out, phase, amp, lift=0.0, speed=1):
    for i in range(1, 5):
        out["tail_%d" % i] = [("x", lift if i == 1 else lift * 0.2), ("y", amp * wave(phase * speed, -0.08 * i))]
    return out


def idle(phase):
    p = {}
    tail_sway(p, phase, 12)
    p["chest"] = [("x", 1.5 * wave(phase * 2))]
    p["head"] = [("y", 10 * wave(phase)), ("x", 3 * wave(phase * 2, 0.25))]
    twitch = blend_keys(phase, [(0.55, 0), (0.6, 1), (0.68, 0)])
    p["ear_L"] = [("z", -18 * twitch)]
    return p


def walk(phase):
    p = legs({}, phase, 24, 38, (0.0, 0.5), (0.5, 0.0))
    tail_sway(p, phase, 8, lift=6, speed=1)
    p["@root"] = (0, 0.012 * wave(phase * 2, 0.25), 0)
    p["spine"] = [("y", 4 * wave(phase))]
    p["head"] = [("x", 3 * wave(phase * 2)), ("y", -3 * wave(phase))]
    return p


def run(phase):
    p = legs({}, phase, 42, 60, (0.0, 0.08), (0.5, 0.58))
    p["spine"] = [("x", 9 * wave(phase, 0.25))]
    p["chest"] = [("x", -6 * wave(phase, 0.25))]
    p["neck"] = [("x", -6 * wave(phase, 0.3))]
    tail_sway(p, phase, 5, lift=-10)
    p["@root"] = (0, 0.04 * max(0.0, wave(phase, 0.1)), 0)
    return p


def eat(phase):
    """Head down at a bowl in front of the front paws, chewing."""
    p = {}
    p["neck"] = [("x", 48)]
    p["head"] = [("x", 22 + 8 * wave(phase * 3))]
    p["spine"] = [("x", 6)]
    for side in SIDES:
        p["shoulder_" + side] = [("x", 8)]
        p["elbow_" + side] = [("x", -8)]
    tail_sway(p, phase, 16, lift=10, speed=2)
    return p
