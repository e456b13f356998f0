"""Trees, bushes and flowers, shared by the yard and the town: pivot at the foot, front +Z."""
import math

from modelkit import geom as G

COLOURS = {"tree_trunk": "#6e4a2a", "tree_leaves": "#3d8a35", "leaves_light": "#5aa844", "pine_green": "#2c6e3a",
           "bush_green": "#4a9a3c", "flower_red": "#e53935", "flower_white": "#fafafa", "flower_purple": "#9c6ade",
           "flower_yellow": "#fdd835", "stem_green": "#3f8f3a"}


def tree_round(crown=2.4, trunk=2.0):
    parts = [G.cylinder(0.2, trunk + 0.3, "tree_trunk", 8, top=0.14)]
    r = crown / 2
    for k, (dx, dy, dz, s) in enumerate(((0, 0, 0, 1.0), (0.45, -0.25, 0.2, 0.7), (-0.4, -0.2, -0.25, 0.72), (0.1, 0.35, -0.1, 0.65))):
        c = "tree_leaves" if k % 2 == 0 else "leaves_light"
        parts.append(G.sphere(r * s, c, 10, 7).move(dx * r, trunk + r * 0.9 + dy * r, dz * r))
    return parts


def tree_pine(height=4.5):
    parts = [G.cylinder(0.16, height * 0.35, "tree_trunk", 7, top=0.1)]
    for k in range(3):
        y = height * (0.25 + 0.22 * k)
        r = height * (0.28 - 0.07 * k)
        parts.append(G.cylinder(r, height * 0.38, "pine_green", 9, top=0.02).move(0, y, 0))
    return parts


def bush(r=0.6):
    parts = []
    for k, (dx, dz, s) in enumerate(((0, 0, 1.0), (0.55, 0.1, 0.75), (-0.5, 0.15, 0.7), (0.05, -0.45, 0.7))):
        parts.append(G.sphere(r * s, "bush_green" if k % 2 == 0 else "leaves_light", 9, 6).scale(1, 0.8, 1).move(dx * r, r * 0.6 * s, dz * r))
    return parts


def flowers(w, d, n, seed=1):
    """A scatter of small flowers over a w x d patch (pivot at its centre, on its top)."""
    parts = []
    cols = ("flower_red", "flower_white", "flower_purple", "flower_yellow")
    for k in range(n):
        a = (k * 0.618 + seed * 0.13) % 1.0
        b = (k * 0.382 + seed * 0.71) % 1.0
        x, z = (a - 0.5) * (w - 0.2), (b - 0.5) * (d - 0.2)
        h = 0.18 + 0.1 * ((k * 7) % 3) / 2
        parts.append(G.cylinder(0.01, h, "stem_green", 4).move(x, 0, z))
        parts.append(G.sphere(0.05, cols[k % 4], 6, 4).scale(1, 0.6, 1).move(x, h, z))
    return parts
