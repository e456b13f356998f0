#!/usr/bin/env bash
# Writes the pack's word search boards with the game's board maker (one per "WordsMatch" value
# 0 to 3). Run from the repository after building: content/tools/make_boards.sh [path/to/tabby]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tabby="${1:-$here/../../build/app/tabby}"
out="$here/../boards"
"$tabby" --make-board "$out/board_0.json" --grid 8x10 --seed 11 --time 180 --category Home \
  CAT SOFA LAMP BED TABLE CHAIR RUG DOOR
"$tabby" --make-board "$out/board_1.json" --grid 8x10 --seed 12 --time 150 --category Garden \
  TREE GRASS BIRD POND FENCE ROSE BEE
"$tabby" --make-board "$out/board_2.json" --grid 8x10 --seed 13 --time 200 --category Kitchen \
  MILK FISH BOWL CUP PLATE SPOON OVEN CAKE PAN
"$tabby" --make-board "$out/board_3.json" --grid 8x10 --seed 14 --time 220 --category Play \
  BALL YARN MOUSE BOX TOY JUMP NAP PURR PAW TAIL
