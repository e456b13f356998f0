"""Furniture shapes: pivot on the floor at the centre of the footprint, front towards +Z.

Sizes follow the blocks of the house scene, so a piece can stand in for its block.
"""
import math

from modelkit import geom as G

COLOURS = {
    "sofa_teal": "#2f8f8a", "sofa_dark": "#22706b", "cushion_yellow": "#f2c14e",
    "wood_dark": "#5a3a22", "wood_light": "#c89a64", "wood_mid": "#8c5e36", "metal_grey": "#8a8f96",
    "black": "#202124", "white": "#f5f5f5", "bed_blue": "#4a6fb5", "blanket_stripe": "#f2c14e",
    "fridge_white": "#e8ecef", "tv_screen": "#1b2838", "tv_glow": "#3a6ea5", "carpet_red": "#b0383c",
    "carpet_edge": "#e8c170", "book_red": "#c0392b", "book_blue": "#2e6fb5", "book_green": "#3c9a5c",
    "book_yellow": "#e0b43a", "lamp_shade": "#f7e7a6", "fabric_grey": "#8d8f99", "cat_bed_red": "#c7463f",
}

BOOKS = ("book_red", "book_blue", "book_green", "book_yellow")


def legs(parts, w, d, h, r, material, inset=0.06, square=True):
    for sx in (-1, 1):
        for sz in (-1, 1):
            x, z = sx * (w / 2 - inset), sz * (d / 2 - inset)
            leg = G.box(r * 2, h, r * 2, material) if square else G.cylinder(r, h, material, 6)
            parts.append(leg.move(x, 0, z))


def sofa(w=3.2, d=1.45):
    parts = [G.box(w, 0.22, d - 0.05, "sofa_dark", bevel=0.03).move(0, 0.08, 0.02)]
    legs(parts, w, d - 0.1, 0.08, 0.03, "wood_dark")
    seat_w = (w - 0.5) / 2
    for s in (-1, 1):
        parts.append(G.pillow(seat_w - 0.02, 0.2, d - 0.45, "sofa_teal", squareness=0.85).move(s * seat_w / 2, 0.3, 0.18))
        parts.append(G.box(0.25, 0.65, d, "sofa_teal", bevel=0.08).move(s * (w / 2 - 0.125), 0.08, 0))
    parts.append(G.box(w - 0.1, 0.9, 0.3, "sofa_teal", bevel=0.1).move(0, 0.3, -d / 2 + 0.15))
    for s in (-1, 1):
        parts.append(G.pillow(seat_w - 0.1, 0.5, 0.22, "sofa_teal", squareness=0.8).turn(-12, 0, 0).move(s * seat_w / 2, 0.48, -d / 2 + 0.4))
    return parts


def armchair():
    return sofa(1.2, 1.0)


def coffee_table():
    parts = [G.box(1.6, 0.06, 0.8, "wood_light", bevel=0.015).move(0, 0.44, 0)]
    legs(parts, 1.6, 0.8, 0.44, 0.03, "wood_dark")
    parts.append(G.box(1.45, 0.03, 0.65, "wood_dark").move(0, 0.12, 0))
    return parts


def tv_stand():
    parts = [G.box(2.4, 0.5, 0.6, "wood_dark", bevel=0.01).move(0, 0.1, 0)]
    legs(parts, 2.4, 0.6, 0.1, 0.03, "metal_grey")
    for x in (-0.6, 0.6):
        parts.append(G.box(1.1, 0.4, 0.01, "wood_mid").move(x, 0.15, 0.3))
        parts.append(G.box(0.12, 0.02, 0.02, "metal_grey").move(x, 0.45, 0.31))
    return parts


def tv():
    parts = [G.box(1.8, 0.95, 0.06, "black", bevel=0.01).move(0, 0.05, 0)]
    parts.append(G.box(1.68, 0.83, 0.01, "tv_screen").move(0, 0.11, 0.03))
    parts.append(G.box(0.9, 0.4, 0.01, "tv_glow").move(-0.3, 0.3, 0.036))
    parts.append(G.box(0.4, 0.05, 0.25, "black").move(0, 0, -0.05))
    return parts


def rug():
    parts = [G.box(4, 0.02, 3, "carpet_red")]
    for k in range(2):
        m = 0.25 + k * 0.35
        for s in (-1, 1):
            parts.append(G.box(4 - 2 * m, 0.004, 0.06, "carpet_edge").move(0, 0.02, s * (1.5 - m)))
            parts.append(G.box(0.06, 0.004, 3 - 2 * m, "carpet_edge").move(s * (2 - m), 0.02, 0))
    return parts


def bookshelf(w=2.0, h=2.0, d=0.5):
    parts = [G.box(w, h, 0.03, "wood_dark").move(0, 0, -d / 2 + 0.015)]
    for s in (-1, 1):
        parts.append(G.box(0.04, h, d, "wood_dark").move(s * (w / 2 - 0.02), 0, 0))
    shelves = 5
    for k in range(shelves):
        y = k * (h - 0.04) / (shelves - 1)
        parts.append(G.box(w - 0.08, 0.04, d - 0.03, "wood_dark").move(0, y, 0.015))
        if k == shelves - 1:
            continue
        x = -w / 2 + 0.08
        n = 0
        while x < w / 2 - 0.2:
            bw = 0.06 + 0.03 * ((n * 7) % 3)
            bh = 0.26 + 0.05 * ((n * 5) % 3)
            tilt = 8 if n % 9 == 4 else 0
            parts.append(G.box(bw, bh, d * 0.7, BOOKS[n % 4]).turn(0, 0, tilt).move(x + bw / 2, y + 0.04, 0.02))
            x += bw + 0.01 + (0.12 if n % 7 == 6 else 0)
            n += 1
    return parts


def kitchen_counter(w=6.1, d=1.3):
    parts = [G.box(w - 0.1, 0.85, d - 0.1, "wood_light").move(0, 0.05, -0.05)]
    parts.append(G.box(w - 0.14, 0.05, d - 0.16, "black").move(0, 0, -0.02))
    parts.append(G.box(w, 0.05, d, "metal_grey").move(0, 0.895, 0))
    n = 6
    for k in range(n):
        x = -w / 2 + (k + 0.5) * w / n
        parts.append(G.box(w / n - 0.04, 0.75, 0.02, "wood_mid").move(x, 0.1, d / 2 - 0.05))
        parts.append(G.box(0.18, 0.025, 0.03, "metal_grey").move(x, 0.72, d / 2 - 0.03))
    # sink and tap
    parts.append(G.box(0.7, 0.012, 0.45, "metal_grey").move(1.0, 0.946, 0.05))
    parts.append(G.tube([(1.0, 0.94, -0.3), (1.0, 1.2, -0.3), (1.0, 1.22, -0.12)], 0.02, "metal_grey", 6))
    # hob
    parts.append(G.box(0.7, 0.01, 0.55, "black").move(-1.4, 0.945, 0.0))
    for dx in (-0.17, 0.17):
        for dz in (-0.13, 0.13):
            parts.append(G.torus(0.08, 0.008, "metal_grey", 12, 3).move(-1.4 + dx, 0.96, dz))
    return parts


def fridge():
    parts = [G.box(1.0, 2.0, 0.95, "fridge_white", bevel=0.03)]
    parts.append(G.box(0.96, 0.012, 0.02, "metal_grey").move(0, 1.3, 0.48))
    for y0, y1 in ((0.35, 1.1), (1.45, 1.85)):
        parts.append(G.box(0.04, y1 - y0, 0.05, "metal_grey", bevel=0.01).move(0.38, y0, 0.49))
    return parts


def dining_table(w=2.4, d=1.4):
    parts = [G.box(w, 0.06, d, "wood_dark", bevel=0.015).move(0, 0.39, 0)]
    legs(parts, w, d, 0.39, 0.04, "wood_dark", inset=0.12)
    parts.append(G.box(w * 0.4, 0.004, d * 0.9, "white").move(0, 0.45, 0))
    return parts


def chair():
    parts = [G.box(0.46, 0.05, 0.46, "wood_light", bevel=0.01).move(0, 0.42, 0)]
    legs(parts, 0.46, 0.46, 0.42, 0.022, "wood_mid", inset=0.04)
    for s in (-1, 1):
        parts.append(G.box(0.04, 0.48, 0.04, "wood_mid").move(s * 0.19, 0.47, -0.21))
    for y in (0.62, 0.82):
        parts.append(G.box(0.42, 0.08, 0.03, "wood_light").move(0, y, -0.21))
    return parts


def bed(w=2.0, length=3.0):
    parts = [G.box(w, 0.3, length, "wood_mid", bevel=0.02).move(0, 0.1, 0)]
    legs(parts, w, length, 0.1, 0.05, "wood_dark")
    parts.append(G.box(w - 0.1, 0.22, length - 0.1, "white", bevel=0.05).move(0, 0.38, 0.0))
    parts.append(G.box(w - 0.06, 0.08, length * 0.62, "bed_blue", bevel=0.035).move(0, 0.54, length * 0.18))
    parts.append(G.box(w - 0.04, 0.02, 0.16, "blanket_stripe").move(0, 0.61, length * 0.18 - length * 0.31 + 0.2))
    parts.append(G.box(w, 1.1, 0.08, "wood_mid", bevel=0.02).move(0, 0.0, -length / 2 - 0.04))
    parts.append(G.box(w, 0.55, 0.06, "wood_mid", bevel=0.02).move(0, 0.0, length / 2 + 0.03))
    parts.append(pillow_shape().move(0, 0.6, -length / 2 + 0.4))
    return parts


def pillow_shape():
    return G.pillow(1.5, 0.2, 0.55, "white", squareness=0.8)


def pillow():
    return [pillow_shape()]


def wardrobe():
    parts = [G.box(2.0, 2.0, 0.8, "wood_dark", bevel=0.02)]
    for x in (-0.5, 0.5):
        parts.append(G.box(0.96, 1.86, 0.02, "wood_mid").move(x, 0.08, 0.4))
    for x in (-0.06, 0.06):
        parts.append(G.box(0.03, 0.3, 0.04, "metal_grey").move(x, 0.9, 0.42))
    return parts


def bedside_table():
    parts = [G.box(0.6, 0.55, 0.6, "wood_light", bevel=0.01).move(0, 0.05, 0)]
    legs(parts, 0.6, 0.6, 0.05, 0.03, "wood_dark")
    parts.append(G.box(0.5, 0.2, 0.02, "wood_mid").move(0, 0.32, 0.3))
    parts.append(G.sphere(0.025, "metal_grey", 6, 4).move(0, 0.42, 0.32))
    return parts


def desk(w=2.4, d=1.0):
    parts = [G.box(w, 0.05, d, "wood_light", bevel=0.01).move(0, 0.75, 0)]
    parts.append(G.box(0.6, 0.7, d - 0.05, "wood_mid").move(w / 2 - 0.32, 0.05, 0))
    for k in range(3):
        parts.append(G.box(0.54, 0.2, 0.02, "wood_light").move(w / 2 - 0.32, 0.1 + k * 0.22, d / 2 - 0.02))
        parts.append(G.box(0.12, 0.02, 0.03, "metal_grey").move(w / 2 - 0.32, 0.22 + k * 0.22, d / 2))
    for sz in (-1, 1):
        parts.append(G.box(0.05, 0.75, 0.05, "wood_mid").move(-w / 2 + 0.06, 0, sz * (d / 2 - 0.06)))
    return parts


def desk_chair():
    parts = []
    for k in range(5):
        a = math.radians(72 * k)
        parts.append(G.box(0.05, 0.04, 0.3, "black").move(0, 0.04, 0.15).turn(0, math.degrees(a), 0))
        parts.append(G.sphere(0.03, "black", 6, 4).move(0.3 * math.sin(a), 0.03, 0.3 * math.cos(a)))
    parts.append(G.cylinder(0.03, 0.4, "metal_grey", 8).move(0, 0.05, 0))
    parts.append(G.pillow(0.55, 0.1, 0.55, "black", squareness=0.9).move(0, 0.42, 0))
    parts.append(G.pillow(0.5, 0.55, 0.1, "black", squareness=0.9).turn(-8, 0, 0).move(0, 0.55, -0.26))
    return parts


def shelf():
    return bookshelf(2.0, 2.0, 0.5)


def floor_lamp_off():
    parts = [G.cylinder(0.16, 0.03, "metal_grey", 14, top=0.14)]
    parts.append(G.cylinder(0.015, 1.5, "metal_grey", 6).move(0, 0.03, 0))
    parts.append(G.lathe([(0.25, 0.0), (0.15, 0.3), (0.14, 0.3), (0.24, 0.0)], "lamp_shade", 14).move(0, 1.4, 0))
    return parts


def cat_bed():
    parts = [G.torus(0.32, 0.1, "cat_bed_red", 16, 8).scale(1, 0.9, 1).move(0, 0.1, 0)]
    parts.append(G.cylinder(0.32, 0.06, "fabric_grey", 16))
    return parts


PIECES = {
    "sofa": sofa, "armchair": armchair, "coffee_table": coffee_table, "tv_stand": tv_stand, "tv": tv,
    "rug": rug, "bookshelf": bookshelf, "kitchen_counter": kitchen_counter, "fridge": fridge,
    "dining_table": dining_table, "chair": chair, "bed": bed, "pillow": pillow, "wardrobe": wardrobe,
    "bedside_table": bedside_table, "desk": desk, "desk_chair": desk_chair, "shelf": shelf,
    "floor_lamp_off": floor_lamp_off, "cat_bed": cat_bed,
}
