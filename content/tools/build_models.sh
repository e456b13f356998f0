#!/usr/bin/env bash
# Rebuilds every model of the pack (content/models/*.glb) and the textures that go with them,
# with Blender headless, then checks them with the glTF validator when it is installed.
#     content/tools/build_models.sh            all families
#     content/tools/build_models.sh cat props  only these scripts
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
command -v blender >/dev/null || { echo "blender not found (apt-get install blender python3-numpy)"; exit 1; }
families=("$@")
((${#families[@]})) || families=(cat dogs people props furniture house yard wearables town cars classroom)
for f in "${families[@]}"; do
  [[ -f "$here/$f.py" ]] || { echo "no script $f.py"; exit 1; }
  echo "== $f"
  out="$(blender -b --factory-startup --python-exit-code 1 --python "$here/$f.py" 2>&1)" || { echo "$out"; exit 1; }
  grep '^model ' <<<"$out" || true
done
if command -v node >/dev/null; then
  node "$here/validate_models.js" "$here/../models" || exit 1
fi
