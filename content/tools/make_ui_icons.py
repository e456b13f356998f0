#!/usr/bin/env python3
"""The coin that flies to the coin counters, white on clear (the image tints it)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_media import smooth, write_png  # noqa: E402


def coin_shape(u, v):
    r = math.hypot(u - 0.5, v - 0.5)
    rim = 0.40 <= r < 0.485
    face = r < 0.33
    return rim or face


def main():
    write_png("coin_flyer.png", 64, 64, smooth(64, coin_shape))


if __name__ == "__main__":
    main()
