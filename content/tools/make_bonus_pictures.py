#!/usr/bin/env python3
"""Writes the pictures of the daily calendar and the mode cards (PNG, 64x64) from shapes.

The files are committed; run this again after changing a picture:
    python3 content/tools/make_bonus_pictures.py
Each picture is drawn at four samples per pixel side, so the edges are smooth.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_media import write_png  # noqa: E402

SIZE = 64
SS = 4  # samples per pixel side


def render(shape):
    """shape(u, v) -> (r, g, b, a) or None, with u, v in 0..1 (v = 0 at the top)."""
    def px(x, y):
        acc = [0.0, 0.0, 0.0, 0.0]
        for sy in range(SS):
            for sx in range(SS):
                c = shape((x + (sx + 0.5) / SS) / SIZE, (y + (sy + 0.5) / SS) / SIZE)
                if c:
                    a = c[3] / 255.0
                    for i in range(3):
                        acc[i] += c[i] * a
                    acc[3] += a
        n = SS * SS
        if acc[3] == 0:
            return (0, 0, 0, 0)
        return (int(acc[0] / acc[3]), int(acc[1] / acc[3]), int(acc[2] / acc[3]), int(255 * acc[3] / n))
    return px


def disc(u, v, cx, cy, r):
    return (u - cx) ** 2 + (v - cy) ** 2 <= r * r


def tri(u, v, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (v - p[1]) - (q[1] - p[1]) * (u - p[0])
    s1, s2, s3 = side(a, b), side(b, c), side(c, a)
    return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)


def coin(u, v):
    if not disc(u, v, 0.5, 0.5, 0.46):
        return None
    if not disc(u, v, 0.5, 0.5, 0.38):
        return (214, 150, 20, 255)  # rim
    if disc(u, v, 0.5, 0.5, 0.24) and not disc(u, v, 0.5, 0.5, 0.16) and not (u > 0.56 and abs(v - 0.5) < 0.1):
        return (214, 150, 20, 255)  # a "C" stamped in the middle
    return (255, 204, 64, 255)


def gift(u, v):
    ribbon = (255, 214, 64, 255)
    if 0.12 <= u <= 0.88 and 0.36 <= v <= 0.9:
        if abs(u - 0.5) < 0.07 or abs(v - 0.5) < 0.05:
            return ribbon
        return (220, 60, 70, 255)
    if 0.08 <= u <= 0.92 and 0.28 <= v < 0.36:
        return ribbon if abs(u - 0.5) < 0.07 else (240, 90, 95, 255)
    if disc(u, v, 0.38, 0.2, 0.1) or disc(u, v, 0.62, 0.2, 0.1):
        return ribbon  # the bow
    return None


def cat_face(u, v, crown=False):
    fur, dark = (245, 150, 60, 255), (60, 40, 30, 255)
    if crown and 0.26 <= u <= 0.74 and 0.04 <= v <= 0.2:
        if v >= 0.12 or tri(u, v, (0.26, 0.12), (0.34, 0.02), (0.42, 0.12)) or \
                tri(u, v, (0.42, 0.12), (0.5, 0.0), (0.58, 0.12)) or tri(u, v, (0.58, 0.12), (0.66, 0.02), (0.74, 0.12)):
            return (255, 210, 50, 255)
    top = 0.22 if crown else 0.12
    if tri(u, v, (0.14, top + 0.32), (0.2, top), (0.42, top + 0.2)) or \
            tri(u, v, (0.86, top + 0.32), (0.8, top), (0.58, top + 0.2)):
        return fur
    if not disc(u, v, 0.5, 0.6, 0.36):
        return None
    if disc(u, v, 0.36, 0.55, 0.055) or disc(u, v, 0.64, 0.55, 0.055):
        return dark
    if tri(u, v, (0.45, 0.66), (0.55, 0.66), (0.5, 0.72)):
        return (230, 110, 130, 255)
    if disc(u, v, 0.5, 0.76, 0.12):
        return (255, 240, 225, 255)  # muzzle
    return fur


STAR = [(0.5 + (0.46 if i % 2 == 0 else 0.19) * math.sin(i * math.pi / 5),
         0.54 - (0.46 if i % 2 == 0 else 0.19) * math.cos(i * math.pi / 5)) for i in range(10)]


def star(u, v):
    """A five-pointed star (point up): inside when a ray to the right crosses its outline oddly."""
    inside = False
    for i in range(10):
        (x1, y1), (x2, y2) = STAR[i], STAR[(i + 1) % 10]
        if (y1 > v) != (y2 > v) and u < x1 + (v - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return (255, 196, 40, 255) if inside else None


def card(u, v):
    r = 0.16
    cx = min(max(u, r), 1 - r)
    cy = min(max(v, r), 1 - r)
    return (255, 255, 255, 255) if (u - cx) ** 2 + (v - cy) ** 2 <= r * r else None


def main():
    pictures = {
        "bonus_coin.png": coin,
        "bonus_gift.png": gift,
        "bonus_cat.png": cat_face,
        "bonus_all_cats.png": lambda u, v: cat_face(u, v, crown=True),
        "bonus_star.png": star,
        "bonus_card.png": card,
    }
    for name, shape in pictures.items():
        write_png(name, SIZE, SIZE, render(shape))
        print(name)


if __name__ == "__main__":
    main()
