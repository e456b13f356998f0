#!/usr/bin/env python3
"""Writes the pictures of the word scramble and the school activities (PNG, into textures/).

The files are committed; run this again after changing a picture:
    python3 content/tools/make_quiz_media.py
Each picture is a stack of shapes painted from the back, with supersampled edges. White
pictures are tinted by the interface; coloured ones are drawn as they are.
"""
import math

from make_media import write_png, tick_shape


def paint(w, h, layers, samples=3):
    """A picture of `layers`, each (inside(u, v), (r, g, b, a)), u and v in 0..1, v down."""
    def px(x, y):
        r = g = b = a = 0.0
        for inside, (cr, cg, cb, ca) in layers:
            hits = sum(inside((x + (i + 0.5) / samples) / w, (y + (j + 0.5) / samples) / h)
                       for i in range(samples) for j in range(samples))
            cover = hits / samples ** 2 * ca / 255
            if cover == 0:
                continue
            # "Over" compositing, straight alpha.
            na = cover + a * (1 - cover)
            r = (cr * cover + r * a * (1 - cover)) / na
            g = (cg * cover + g * a * (1 - cover)) / na
            b = (cb * cover + b * a * (1 - cover)) / na
            a = na
        return (round(r), round(g), round(b), round(255 * a))
    return px


def ellipse(cx, cy, rx, ry):
    return lambda u, v: ((u - cx) / rx) ** 2 + ((v - cy) / ry) ** 2 <= 1


def rect(x0, y0, x1, y1):
    return lambda u, v: x0 <= u <= x1 and y0 <= v <= y1


def rounded(x0, y0, x1, y1, r, aspect=1.0):
    """A rounded rectangle; `aspect` is width / height of the picture, so corners stay round."""
    def inside(u, v):
        if not (x0 <= u <= x1 and y0 <= v <= y1):
            return False
        dx = max(x0 + r / aspect - u, 0, u - (x1 - r / aspect)) * aspect
        dy = max(y0 + r - v, 0, v - (y1 - r))
        return dx * dx + dy * dy <= r * r
    return inside


def triangle(ax, ay, bx, by, cx, cy):
    def side(px, py, qx, qy, u, v):
        return (qx - px) * (v - py) - (qy - py) * (u - px)
    def inside(u, v):
        s1, s2, s3 = side(ax, ay, bx, by, u, v), side(bx, by, cx, cy, u, v), side(cx, cy, ax, ay, u, v)
        return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)
    return inside


def segment(ax, ay, bx, by, width):
    def inside(u, v):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(u - ax - t * dx, v - ay - t * dy) < width
    return inside


def union(*shapes):
    return lambda u, v: any(s(u, v) for s in shapes)


def minus(shape, hole):
    return lambda u, v: shape(u, v) and not hole(u, v)


def heart(cx, cy, size):
    def inside(u, v):
        x = (u - cx) / size
        y = -(v - cy) / size + 0.25
        return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0
    return inside


def cross_shape(u, v):
    return segment(0.22, 0.22, 0.78, 0.78, 0.08)(u, v) or segment(0.78, 0.22, 0.22, 0.78, 0.08)(u, v)


WHITE = (255, 255, 255, 255)
INK = (40, 40, 48, 255)
RED = (229, 57, 53, 255)
GREY = (176, 176, 180, 255)


def hearts(full):
    """Three hearts in a row: `full` of them red, the rest grey (the chances left). The picture
    is three times as wide as high, so x is measured in units of the height."""
    return paint(192, 64, [(lambda u, v, cx=i + 0.5: heart(cx, 0.5, 0.4)(u * 3, v), RED if i < full else GREY)
                           for i in range(3)])


def answer_button(base, mark):
    """A rounded answer button 256 x 96 in `base`, with a white mark at its right end."""
    layers = [(rounded(0.01, 0.03, 0.99, 0.97, 0.22, 256 / 96), base)]
    if mark:
        layers.append((lambda u, v: mark((u - 0.78) * 256 / 96 + 0.5, v), WHITE))
    return paint(256, 96, layers)


def cat_face():
    fur, dark, pink = (240, 160, 70, 255), (90, 50, 30, 255), (240, 150, 160, 255)
    return paint(128, 128, [
        (triangle(0.16, 0.45, 0.22, 0.08, 0.45, 0.3), fur),
        (triangle(0.84, 0.45, 0.78, 0.08, 0.55, 0.3), fur),
        (triangle(0.22, 0.38, 0.25, 0.17, 0.38, 0.3), pink),
        (triangle(0.78, 0.38, 0.75, 0.17, 0.62, 0.3), pink),
        (ellipse(0.5, 0.58, 0.36, 0.32), fur),
        (ellipse(0.36, 0.52, 0.06, 0.08), dark),
        (ellipse(0.64, 0.52, 0.06, 0.08), dark),
        (triangle(0.45, 0.64, 0.55, 0.64, 0.5, 0.7), pink),
        (union(segment(0.5, 0.7, 0.43, 0.76, 0.012), segment(0.5, 0.7, 0.57, 0.76, 0.012)), dark),
        (union(segment(0.3, 0.66, 0.06, 0.62, 0.01), segment(0.3, 0.7, 0.06, 0.72, 0.01),
               segment(0.7, 0.66, 0.94, 0.62, 0.01), segment(0.7, 0.7, 0.94, 0.72, 0.01)), dark),
    ])


def dog_face():
    fur, ear, dark, white = (200, 150, 100, 255), (110, 70, 40, 255), (40, 30, 25, 255), (250, 245, 235, 255)
    return paint(128, 128, [
        (ellipse(0.5, 0.52, 0.32, 0.34), fur),
        (ellipse(0.18, 0.5, 0.11, 0.26), ear),
        (ellipse(0.82, 0.5, 0.11, 0.26), ear),
        (ellipse(0.5, 0.7, 0.18, 0.14), white),
        (ellipse(0.38, 0.45, 0.05, 0.06), dark),
        (ellipse(0.62, 0.45, 0.05, 0.06), dark),
        (ellipse(0.5, 0.63, 0.07, 0.05), dark),
        (union(segment(0.5, 0.66, 0.5, 0.74, 0.012), segment(0.5, 0.74, 0.42, 0.78, 0.012),
               segment(0.5, 0.74, 0.58, 0.78, 0.012)), dark),
        (ellipse(0.5, 0.82, 0.05, 0.05), (230, 90, 100, 255)),
    ])


def owl_face():
    body, belly, white = (130, 95, 60, 255), (200, 170, 120, 255), (255, 255, 255, 255)
    eye, beak = (30, 25, 20, 255), (245, 170, 40, 255)
    return paint(128, 128, [
        (triangle(0.2, 0.3, 0.22, 0.08, 0.38, 0.22), body),
        (triangle(0.8, 0.3, 0.78, 0.08, 0.62, 0.22), body),
        (ellipse(0.5, 0.56, 0.34, 0.4), body),
        (ellipse(0.5, 0.72, 0.22, 0.22), belly),
        (ellipse(0.36, 0.4, 0.13, 0.13), white),
        (ellipse(0.64, 0.4, 0.13, 0.13), white),
        (ellipse(0.37, 0.41, 0.06, 0.06), eye),
        (ellipse(0.63, 0.41, 0.06, 0.06), eye),
        (triangle(0.45, 0.5, 0.55, 0.5, 0.5, 0.62), beak),
    ])


def key(bit):
    """A golden key lying across the picture (160 x 64): a ring on the left, `bit` at the tip."""
    gold, dark = (240, 190, 60, 255), (150, 110, 20, 255)
    a = 160 / 64
    ring = lambda u, v: (((u - 0.16) * a) ** 2 + (v - 0.5) ** 2) <= 0.09 and \
        (((u - 0.16) * a) ** 2 + (v - 0.5) ** 2) >= 0.025
    shaft = rect(0.27, 0.44, 0.78, 0.56)
    return paint(160, 64, [(union(ring, shaft), gold), (lambda u, v: bit((u - 0.86) * a + 0.5, v), gold),
                           (segment(0.3, 0.5, 0.74, 0.5, 0.015), dark)])


CIRCLE_BIT = ellipse(0.5, 0.5, 0.3, 0.3)
SQUARE_BIT = rect(0.22, 0.22, 0.78, 0.78)
TRIANGLE_BIT = triangle(0.18, 0.82, 0.82, 0.82, 0.5, 0.16)


def lock_plate():
    """A brass plate with a triangle-shaped key hole (the triangle key fits)."""
    brass, hole = (205, 160, 70, 255), (35, 25, 15, 255)
    return paint(128, 160, [
        (rounded(0.08, 0.04, 0.92, 0.96, 0.18, 128 / 160), (150, 110, 40, 255)),
        (rounded(0.14, 0.08, 0.86, 0.92, 0.15, 128 / 160), brass),
        (ellipse(0.5, 0.2, 0.05, 0.04), (150, 110, 40, 255)),
        (ellipse(0.5, 0.8, 0.05, 0.04), (150, 110, 40, 255)),
        (triangle(0.3, 0.64, 0.7, 0.64, 0.5, 0.32), hole),
    ])


def chalk():
    return paint(128, 48, [(rounded(0.05, 0.25, 0.95, 0.75, 0.2, 128 / 48), (250, 250, 245, 255)),
                           (rect(0.05, 0.6, 0.95, 0.75), (215, 215, 210, 255))])


def duster():
    wood, felt = (160, 105, 60, 255), (90, 90, 100, 255)
    return paint(128, 64, [(rounded(0.05, 0.1, 0.95, 0.62, 0.2, 2), wood),
                           (rect(0.08, 0.6, 0.92, 0.9), felt)])


def main():
    for n in range(4):
        write_png(f"hearts_{n}.png", 192, 64, hearts(n))
    write_png("cross.png", 64, 64, paint(64, 64, [(cross_shape, WHITE)], samples=4))
    write_png("tile_round.png", 96, 96, paint(96, 96, [(rounded(0.02, 0.02, 0.98, 0.98, 0.2), WHITE)]))
    blue, green = (30, 136, 229, 255), (67, 160, 71, 255)
    write_png("answer_plain.png", 256, 96, answer_button(blue, None))
    write_png("answer_right.png", 256, 96, answer_button(green, tick_shape))
    write_png("answer_wrong.png", 256, 96, answer_button(RED, cross_shape))
    write_png("pet_cat.png", 128, 128, cat_face())
    write_png("pet_dog.png", 128, 128, dog_face())
    write_png("pet_owl.png", 128, 128, owl_face())
    write_png("lock_plate.png", 128, 160, lock_plate())
    write_png("key_circle.png", 160, 64, key(CIRCLE_BIT))
    write_png("key_square.png", 160, 64, key(SQUARE_BIT))
    write_png("key_triangle.png", 160, 64, key(TRIANGLE_BIT))
    write_png("chalk.png", 128, 48, chalk())
    write_png("duster.png", 128, 64, duster())


if __name__ == "__main__":
    main()
