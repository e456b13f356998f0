#!/usr/bin/python3
"""Writes the word search's letter pictures from the pack's font (DejaVu Sans Bold, the
interface's font family): three sheets of the letters A to Z on rounded tiles, one per look
(normal: cream, selected during a drag: orange, correct once found: green), the blank tile
the square template uses, and the backdrop behind the grid. Also writes assets/letters.json
(the textures, one sprite per letter and look, and the AlphabetData "letters").

The files are committed; run this again after changing a look:
    /usr/bin/python3 content/tools/make_letters.py      (needs Debian's python3-pil)
"""
import json
import os

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
PACK = os.path.dirname(HERE)
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
CELL = 100          # pixels per square: 100 sprite pixels make one world unit
MARGIN = 5          # transparent border around each tile, the gap between squares
COLUMNS = 7
LETTERS = [chr(c) for c in range(ord("A"), ord("Z") + 1)]
LOOKS = {
    # name: (tile, edge, letter)
    "normal": ((255, 246, 224), (214, 190, 150), (93, 64, 55)),
    "selected": ((255, 167, 38), (230, 120, 0), (255, 255, 255)),
    "correct": ((102, 187, 106), (56, 142, 60), (255, 255, 255)),
}
SCALE = 4           # tiles are drawn this much larger and scaled down, for smooth edges


def tile(look, letter):
    fill, edge, ink = LOOKS[look]
    big = CELL * SCALE
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    m = MARGIN * SCALE
    d.rounded_rectangle([m, m, big - m - 1, big - m - 1], radius=16 * SCALE, fill=edge)
    d.rounded_rectangle([m + 3 * SCALE, m + 3 * SCALE, big - m - 1 - 3 * SCALE, big - m - 1 - 6 * SCALE],
                        radius=13 * SCALE, fill=fill)
    if letter:
        font = ImageFont.truetype(FONT, 58 * SCALE)
        box = d.textbbox((0, 0), letter, font=font)
        w, h = box[2] - box[0], box[3] - box[1]
        d.text(((big - w) / 2 - box[0], (big - h) / 2 - box[1] - 2 * SCALE), letter, font=font, fill=ink)
    return img.resize((CELL, CELL), Image.LANCZOS)


def sheet(look):
    rows = (len(LETTERS) + COLUMNS - 1) // COLUMNS
    img = Image.new("RGBA", (COLUMNS * CELL, rows * CELL), (0, 0, 0, 0))
    for i, letter in enumerate(LETTERS):
        img.paste(tile(look, letter), ((i % COLUMNS) * CELL, (i // COLUMNS) * CELL))
    return img


def backdrop():
    # A soft warm gradient behind the grid, lighter at the top (stretched over the view).
    w, h = 8, 64
    img = Image.new("RGBA", (w, h))
    px = img.load()
    for y in range(h):
        t = y / (h - 1)
        c = tuple(int(a + (b - a) * t) for a, b in zip((255, 236, 204), (250, 196, 160)))
        for x in range(w):
            px[x, y] = c + (255,)
    return img


def main():
    textures = os.path.join(PACK, "textures")
    assets = []
    rows = (len(LETTERS) + COLUMNS - 1) // COLUMNS
    sets = {}
    for look in LOOKS:
        name = f"letters_{look}"
        sheet(look).save(os.path.join(textures, name + ".png"), optimize=True)
        assets.append({"type": "Texture", "name": name + "_tex",
                       "fields": {"path": f"textures/{name}.png", "width": COLUMNS * CELL, "height": rows * CELL}})
        entries = []
        for i, letter in enumerate(LETTERS):
            # Sprite rectangles count rows from the bottom of the texture.
            x = (i % COLUMNS) * CELL
            y = (rows - 1 - i // COLUMNS) * CELL
            sprite = f"letter_{look}_{letter}"
            assets.append({"type": "Sprite", "name": sprite,
                           "fields": {"texture": name + "_tex", "rect": {"x": x, "y": y, "width": CELL, "height": CELL}}})
            entries.append({"letter": letter, "image": sprite})
        sets[look] = entries
    tile("normal", "").save(os.path.join(textures, "letter_tile.png"), optimize=True)
    backdrop().save(os.path.join(textures, "wordsearch_backdrop.png"), optimize=True)
    assets.append({"type": "Texture", "name": "letter_tile_tex",
                   "fields": {"path": "textures/letter_tile.png", "width": CELL, "height": CELL}})
    assets.append({"type": "Sprite", "name": "letter_tile",
                   "fields": {"texture": "letter_tile_tex", "rect": {"x": 0, "y": 0, "width": CELL, "height": CELL}}})
    assets.append({"type": "Texture", "name": "wordsearch_backdrop_tex",
                   "fields": {"path": "textures/wordsearch_backdrop.png", "width": 8, "height": 64}})
    assets.append({"type": "Sprite", "name": "wordsearch_backdrop",
                   "fields": {"texture": "wordsearch_backdrop_tex", "rect": {"x": 0, "y": 0, "width": 8, "height": 64}}})
    assets.append({"type": "AlphabetData", "name": "letters",
                   "fields": {"AlphabetNormal": sets["normal"], "AlphabetWrong": sets["selected"],
                              "AlphabetHighlighted": sets["correct"]}})
    with open(os.path.join(PACK, "assets", "letters.json"), "w") as f:
        f.write("// The word search's letter pictures, written by tools/make_letters.py (do not edit by hand):\n")
        f.write("// one sprite per letter and look on three sheets, and the AlphabetData \"letters\" that the\n")
        f.write("// grid reads (AlphabetNormal at rest, AlphabetWrong while dragged, AlphabetHighlighted found).\n")
        f.write('{ "assets": [\n')
        f.write(",\n".join("  " + json.dumps(a) for a in assets))
        f.write("\n] }\n")
    print(f"{len(LETTERS)} letters in {len(LOOKS)} looks")


if __name__ == "__main__":
    main()
