"""Shapes of the town's task objects (used by props.py): pivot on the ground, front +Z."""
from modelkit import geom as G

COLOURS = {
    "mailbox_blue": "#2f5aa8", "mailbox_flag": "#e53935", "post_wood": "#7a5230",
    "barrier_red": "#e53935", "barrier_white": "#f5f5f5", "barrier_leg": "#4a4d52",
    "concrete": "#b9b6ae", "concrete_dark": "#9a968d",
    "drum_blue": "#2a6fb0", "container_orange": "#d9622b", "container_dark": "#a8481d",
}


def mailbox():
    parts = [G.box(0.1, 1.0, 0.1, "post_wood")]
    body = G.box(0.3, 0.22, 0.5, "mailbox_blue", bevel=0.01).move(0, 1.0, 0)
    roof = G.cylinder(0.15, 0.5, "mailbox_blue", 12).turn(90, 0, 0).move(0, 1.22, -0.25)
    parts += [body, roof]
    parts.append(G.box(0.26, 0.3, 0.015, "post_wood").move(0, 1.02, 0.25))
    parts.append(G.box(0.02, 0.25, 0.04, "mailbox_flag").move(0.16, 1.15, 0.05))
    parts.append(G.box(0.02, 0.08, 0.12, "mailbox_flag").move(0.16, 1.32, 0.1))
    return parts


def road_barrier_small():
    """An A-frame barrier with a striped board."""
    parts = []
    for s in (1, -1):
        for t in (1, -1):
            leg = G.box(0.05, 1.05, 0.05, "barrier_leg").turn(t * 12, 0, 0)
            parts.append(leg.move(s * 0.55, 0, t * 0.11))
    for k in range(6):
        c = "barrier_red" if k % 2 == 0 else "barrier_white"
        for t in (1, -1):
            parts.append(G.box(0.2, 0.22, 0.02, c).move(-0.5 + k * 0.2, 0.68, t * 0.02))
    return parts


def road_barrier_large():
    """A concrete road barrier with red and white bands."""
    prof = [(-0.3, 0), (0.3, 0), (0.3, 0.08), (0.12, 0.3), (0.08, 0.85), (-0.08, 0.85), (-0.12, 0.3), (-0.3, 0.08)]
    body = G.prism(prof, 2.0, "concrete").turn(0, 90, 0)
    parts = [body]
    for k in range(5):
        c = "barrier_red" if k % 2 == 0 else "barrier_white"
        parts.append(G.box(0.4, 0.2, 0.175, c).move(-0.8 + k * 0.4, 0.6, 0))
    return parts


def cement_pipe():
    prof = [(0.45, 0), (0.6, 0), (0.6, 1.4), (0.45, 1.4), (0.45, 0)]
    ring = G.lathe([(0.6, 0), (0.6, 1.4)], "concrete", 16)
    inner = G.lathe([(0.45, 0), (0.45, 1.4)], "concrete_dark", 16)
    inner.faces = [tuple(reversed(f)) for f in inner.faces[:-2]]
    ring.faces = ring.faces[:-2]
    ends = []
    for y, up in ((0, False), (1.4, True)):
        ends.append(G.torus(0.525, 0.075, "concrete", 16, 4).scale(1, 0.01 / 0.075, 1).move(0, y, 0))
    parts = [ring, inner] + ends
    return [p.move(0, -0.7, 0).turn(0, 0, 90).move(0, 0.6, 0) for p in parts]


def drum():
    parts = [G.cylinder(0.29, 0.9, "drum_blue", 14)]
    for y in (0.3, 0.6):
        parts.append(G.cylinder(0.3, 0.03, "drum_blue", 14).move(0, y, 0))
    for y in (0.0, 0.87):
        parts.append(G.cylinder(0.3, 0.03, "metal_dark", 14).move(0, y, 0))
    parts.append(G.cylinder(0.04, 0.02, "metal_dark", 8).move(0.15, 0.9, 0.05))
    return parts


def container():
    w, h, d = 2.4, 2.6, 6.0
    parts = [G.box(w, h, d, "container_orange")]
    for k in range(15):
        z = -d / 2 + 0.3 + k * (d - 0.6) / 14
        for s in (1, -1):
            parts.append(G.box(0.06, h - 0.3, 0.12, "container_dark").move(s * (w / 2 + 0.02), 0.15, z))
    for s in (1, -1):
        for t in (1, -1):
            parts.append(G.box(0.14, h, 0.14, "container_dark").move(s * (w / 2 - 0.05), 0, t * (d / 2 - 0.05)))
    for s in (1, -1):
        parts.append(G.box(0.04, h - 0.4, 0.03, "metal_dark").move(s * 0.3, 0.2, d / 2 + 0.01))
    return parts
