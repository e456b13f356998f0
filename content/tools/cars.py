"""Cars of the town's traffic: content/models/cars.glb. Each car's wheels are child nodes
(pivot at the axle) so a mover can spin them.

    blender -b --python content/tools/cars.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from modelkit import geom as G  # noqa: E402
from modelkit.build import make_object, reset  # noqa: E402
from modelkit.export import export  # noqa: E402
from modelkit.materials import Palette  # noqa: E402

PALETTE = Palette({"car_red": "#d32f2f", "car_blue": "#1e5bb8", "van_yellow": "#f9c22e", "glass": "#2c3e50",
                   "tyre": "#1c1c1e", "rim": "#c0c4c8", "light_front": "#fff8d0", "light_back": "#e53935",
                   "bumper": "#3a3d42", "plate": "#f5f5f5"}, rough={"glass": 0.1, "car_red": 0.35, "car_blue": 0.35})


def wheel(r=0.33):
    return [G.cylinder(r, 0.24, "tyre", 14).move(0, -0.12, 0).turn(0, 0, 90),
            G.cylinder(r * 0.6, 0.25, "rim", 10).move(0, -0.125, 0).turn(0, 0, 90)]


def body(paint, length, width, low, cabin, cabin_len, cabin_z, roof_h):
    parts = [G.box(width, low, length, paint, bevel=0.08).move(0, 0.3, 0)]
    parts.append(G.box(width - 0.1, roof_h, cabin_len, paint, bevel=0.08).move(0, 0.3 + low - 0.02, cabin_z))
    for s in (1, -1):  # side windows, windscreen and rear window
        parts.append(G.box(0.02, roof_h * 0.62, cabin_len - 0.35, "glass").move(s * (width / 2 - 0.045), 0.3 + low + roof_h * 0.15, cabin_z))
    parts.append(G.box(width - 0.25, roof_h * 0.6, 0.03, "glass").move(0, 0.3 + low + roof_h * 0.12, cabin_z + cabin_len / 2 - 0.01))
    parts.append(G.box(width - 0.25, roof_h * 0.6, 0.03, "glass").move(0, 0.3 + low + roof_h * 0.12, cabin_z - cabin_len / 2 + 0.01))
    for s in (1, -1):
        parts.append(G.box(0.3, 0.14, 0.03, "light_front").move(s * (width / 2 - 0.25), 0.3 + low * 0.6, length / 2))
        parts.append(G.box(0.28, 0.12, 0.03, "light_back").move(s * (width / 2 - 0.25), 0.3 + low * 0.6, -length / 2))
    for s in (1, -1):
        parts.append(G.box(width + 0.04, 0.14, 0.12, "bumper").move(0, 0.28, s * (length / 2 - 0.02)))
    parts.append(G.box(0.5, 0.14, 0.02, "plate").move(0, 0.3, length / 2 + 0.05))
    return parts


CARS = {  # paint, length, width, body height, cabin height, cabin length, its centre, wheelbase
    "car_red": ("car_red", 3.8, 1.7, 0.6, None, 2.0, -0.25, 0.65, 2.4),
    "car_blue": ("car_blue", 4.5, 1.8, 0.6, None, 2.3, -0.1, 0.6, 2.8),
    "van_yellow": ("van_yellow", 4.8, 1.9, 0.8, None, 3.6, -0.5, 0.95, 3.0),
}


def main():
    reset()
    for name, (paint, length, width, low, _, cab_len, cab_z, roof_h, base) in CARS.items():
        car = make_object(name, body(paint, length, width, low, None, cab_len, cab_z, roof_h), PALETTE.get)
        for tag, x, z in (("FL", 1, 1), ("FR", -1, 1), ("BL", 1, -1), ("BR", -1, -1)):
            make_object("%s_wheel_%s" % (name, tag), wheel(), PALETTE.get, (x * (width / 2 - 0.1), 0.33, z * base / 2), 0, car)
    export("cars")


main()
