"""Task objects, breakables and their broken chunks: content/models/props.glb.

    blender -b --python content/tools/props.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import props_house as H  # noqa: E402
import props_town as W  # noqa: E402
from modelkit.build import make_object, reset  # noqa: E402
from modelkit.chunks import make_broken  # noqa: E402
from modelkit.export import export  # noqa: E402
from modelkit.materials import Palette  # noqa: E402

PALETTE = Palette({**H.COLOURS, **W.COLOURS}, rough={"bottle_green": 0.15, "vase_blue": 0.25, "plate_white": 0.3,
                                                     "coin_gold": 0.3, "ruby_red": 0.1, "screen_blue": 0.2,
                                                     "balloon_red": 0.3, "balloon_yellow": 0.3})

# node -> (shape, material that closes the cuts of its chunks; None: it does not break)
PROPS = {
    "cardboard_box": (H.cardboard_box, "cardboard_inside"),
    "crate": (H.crate, "wood_raw"),
    "bottle": (H.bottle, "bottle_green"),
    "watermelon": (H.watermelon, "melon_flesh"),
    "statue": (H.statue, "stone_inside"),
    "barrel": (H.barrel, "wood_raw"),
    "plant_pot": (H.plant_pot, "soil"),
    "vase": (H.vase, "clay"),
    "ball": (H.ball, "ball_seam"),
    "balloon_red": (lambda: H.balloon("balloon_red"), "balloon_red"),
    "balloon_yellow": (lambda: H.balloon("balloon_yellow"), "balloon_yellow"),
    "cushion": (H.cushion, "foam"),
    "lamp": (H.lamp, "lamp_metal"),
    "laptop": (H.laptop, "circuit_green"),
    "plates": (H.plates, "plate_white"),
    "cup": (H.cup, "clay"),
    "dustbin": (H.dustbin, "dustbin_inside"),
    "scratch_mark": (H.scratch_mark, None),
    "mouse": (H.mouse, None),
    "food_bowl": (H.food_bowl, None),
    "coin": (H.coin, None),
    "hurdle": (H.hurdle, None),
    "ruby": (H.ruby, None),
    "purple_stone": (H.purple_stone, None),
    "mailbox": (W.mailbox, "metal_dark"),
    "road_barrier_small": (W.road_barrier_small, None),
    "road_barrier_large": (W.road_barrier_large, None),
    "cement_pipe": (W.cement_pipe, None),
    "drum": (W.drum, "metal_dark"),
    "container": (W.container, None),
}


# shapes made of parts that share their vertices (the melon's stripes)
WELDED = {"watermelon"}


def main():
    reset()
    for name, (shape, inside) in PROPS.items():
        obj = make_object(name, shape(), PALETTE.get, welded=name in WELDED)
        if inside:
            make_broken(name, obj, PALETTE.get(inside))
    export("props")


main()
