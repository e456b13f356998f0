#!/usr/bin/env python3
"""Writes the pack's small sounds (WAV) and textures (PNG) from a few lines of maths.

The files are committed; run this again after changing a sound or a picture:
    python3 content/tools/make_media.py
Each sound's length is also written in assets/audio.json (headless play follows it), so keep
the two in step when a duration changes.
"""
import math
import os
import random
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
PACK = os.path.dirname(HERE)
RATE = 16000


def write_wav(name, samples):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples)
    with open(os.path.join(PACK, "sounds", name), "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE")
        f.write(b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16))
        f.write(b"data" + struct.pack("<I", len(data)) + data)


def tone(freqs, seconds, volume=0.5, decay=6.0):
    """A sequence of notes (Hz), each seconds/len(freqs) long, with a soft attack and decay."""
    out = []
    per = int(RATE * seconds / len(freqs))
    for f in freqs:
        for i in range(per):
            t = i / RATE
            env = min(1.0, i / 80.0) * math.exp(-decay * t)
            out.append(volume * env * math.sin(2 * math.pi * f * t))
    return out


def noise(seconds, volume=0.5, decay=10.0, seed=1):
    rnd = random.Random(seed)
    return [volume * math.exp(-decay * i / RATE) * (rnd.random() * 2 - 1) for i in range(int(RATE * seconds))]


def tune(notes, beat, volume=0.25):
    """A looping melody: notes in Hz (0 is a rest), one per beat."""
    out = []
    for f in notes:
        n = int(RATE * beat)
        for i in range(n):
            t = i / RATE
            env = min(1.0, i / 200.0) * (1 - i / n) ** 0.5
            out.append(0 if f == 0 else volume * env * (math.sin(2 * math.pi * f * t) + 0.3 * math.sin(4 * math.pi * f * t)))
    return out


def write_png(name, w, h, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(PACK, "textures", name), "wb") as f:
        f.write(png)


C, D, E, F, G, A, B, C2 = 262, 294, 330, 349, 392, 440, 494, 523

SOUNDS = {
    "click.wav": tone([880], 0.08, 0.4, 30),
    "whoosh.wav": noise(0.3, 0.3, 8),
    "break.wav": noise(0.35, 0.6, 12, seed=2),
    "blast.wav": noise(0.6, 0.7, 6, seed=3),
    "coin.wav": tone([988, 1319], 0.2, 0.4, 8),
    "hurt.wav": tone([220, 165], 0.3, 0.5, 4),
    "death.wav": tone([330, 262, 196], 0.6, 0.5, 2),
    "slide.wav": tone([440, 494, 523], 0.2, 0.3, 5),
    "door.wav": noise(0.25, 0.4, 15, seed=4),
    "chest.wav": tone([523, 659, 784, 1047], 0.6, 0.4, 1.5),
    "level_complete.wav": tone([C2, 659, 784, 1047], 1.2, 0.5, 1.0),
    "level_fail.wav": tone([392, 349, 330, 262], 1.2, 0.5, 1.0),
    "menu_music.wav": tune([C, E, G, E, F, A, C2, A, G, E, D, E, C, 0, G, 0], 0.25),
    "gameplay_music.wav": tune([G, G, A, G, C2, B, 0, G, G, A, G, D * 2, C2, 0, E, G], 0.2),
    "rain.wav": noise(2.0, 0.15, 0.0, seed=5),
}


def main():
    for name, samples in SOUNDS.items():
        write_wav(name, samples)
        print(f"{name}: {len(samples) / RATE:.3f} s")
    # Hourly bonus button: a gold chest (available) and a grey one (waiting).
    def chest(gold):
        def px(x, y):
            body = 4 <= x < 28 and 8 <= y < 28
            lid = 4 <= x < 28 and 6 <= y < 14
            band = 14 <= x < 18 and 8 <= y < 28
            if band:
                return (250, 230, 120, 255) if gold else (170, 170, 170, 255)
            if lid or body:
                return (200, 120, 40, 255) if gold else (110, 110, 110, 255)
            return (0, 0, 0, 0)
        return px
    write_png("chest_available.png", 32, 32, chest(True))
    write_png("chest_waiting.png", 32, 32, chest(False))
    # A round badge (coins, check marks) and a soft panel corner-less square.
    write_png("circle.png", 64, 64, smooth(64, lambda u, v: (u - 0.5) ** 2 + (v - 0.5) ** 2 < 0.235))
    write_png("white.png", 4, 4, lambda x, y: (255, 255, 255, 255))
    # Floor boards and grass, tiled by the materials.
    write_png("wood.png", 32, 32, lambda x, y: (150 + (y % 8 == 0) * -40 + (x * 7 + y * 3) % 13, 100 + (x * 5) % 9, 60, 255))
    write_png("grass.png", 32, 32, lambda x, y: (60 + (x * 13 + y * 7) % 20, 150 + (x * 3 + y * 11) % 40, 60, 255))
    # Interface icons, white on clear (the images tint them): a padlock and a tick.
    write_png("lock.png", 64, 64, smooth(64, lock_shape))
    write_png("tick.png", 64, 64, smooth(64, tick_shape))
    # Backgrounds of the hit pop-up, one picked at random each time: a star, a cloud, a burst.
    for name, shape in (("slogan_star.png", star_shape(8, 1.0, 0.62)), ("slogan_cloud.png", cloud_shape),
                        ("slogan_burst.png", star_shape(14, 1.0, 0.72))):
        write_png(name, 480, 120, smooth(480, shape, 120, samples=3))
    # Collar colours of the wardrobe: leather with a stitched line along both edges.
    for name, (r, g, b) in (("collar_red.png", (200, 40, 50)), ("collar_blue.png", (40, 90, 200)),
                            ("collar_gold.png", (225, 175, 40))):
        write_png(name, 16, 16, lambda x, y, r=r, g=g, b=b: (min(255, r + 60), min(255, g + 60), min(255, b + 60), 255)
                  if y in (2, 13) and x % 3 != 2 else (r - (x * 5) % 11, g - (x * 3) % 7, b - (x * 7) % 9, 255))


def smooth(w, inside, h=None, samples=4):
    """White pixels with 4x4 supersampled coverage of `inside(u, v)` (u, v in 0..1, v down)."""
    h = h or w
    def px(x, y):
        hits = sum(inside((x + (i + 0.5) / samples) / w, (y + (j + 0.5) / samples) / h)
                   for i in range(samples) for j in range(samples))
        return (255, 255, 255, round(255 * hits / samples ** 2))
    return px


def lock_shape(u, v):
    body = 0.2 <= u <= 0.8 and 0.45 <= v <= 0.9
    keyhole = (u - 0.5) ** 2 + (v - 0.62) ** 2 < 0.006 or (0.47 <= u <= 0.53 and 0.62 <= v <= 0.76)
    r = math.hypot(u - 0.5, v - 0.45)
    shackle = 0.15 <= r <= 0.24 and v <= 0.45
    legs = (0.26 <= u <= 0.35 or 0.65 <= u <= 0.74) and 0.42 <= v <= 0.48
    return (body and not keyhole) or shackle or legs


def tick_shape(u, v):
    def near(ax, ay, bx, by, width):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(u - ax - t * dx, v - ay - t * dy) < width
    return near(0.18, 0.52, 0.42, 0.76, 0.08) or near(0.42, 0.76, 0.84, 0.26, 0.08)


def star_shape(points, outer, inner):
    def inside(u, v):
        x, y = (u - 0.5) * 2, (v - 0.5) * 2  # -1..1 across the picture, which stretches it 2:1
        k = (math.atan2(y, x) / (2 * math.pi) * points) % 1.0
        return math.hypot(x, y) < inner + (outer - inner) * (1 - abs(2 * k - 1))
    return inside


def cloud_shape(u, v):
    lobes = ((0.22, 0.6, 0.3), (0.4, 0.42, 0.38), (0.62, 0.4, 0.36), (0.8, 0.6, 0.28), (0.5, 0.66, 0.32))
    return any(((u - cx) * 2) ** 2 + (v - cy) ** 2 < r * r for cx, cy, r in lobes)


if __name__ == "__main__":
    main()
