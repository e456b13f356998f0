"""Furniture: content/models/furniture.glb, one top-level node per piece.

    blender -b --python content/tools/furniture.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import furniture_shapes as F  # noqa: E402
from modelkit.build import make_object, reset  # noqa: E402
from modelkit.export import export  # noqa: E402
from modelkit.materials import Palette  # noqa: E402

PALETTE = Palette(F.COLOURS, rough={"tv_screen": 0.2, "fridge_white": 0.35, "metal_grey": 0.4})


def main():
    reset()
    for name, shape in F.PIECES.items():
        make_object(name, shape(), PALETTE.get)
    export("furniture")


if __name__ == "__main__":
    main()
