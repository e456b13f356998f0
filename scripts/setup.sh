#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.txt that are missing (with sudo when not root).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done < "$here/packages.txt"
if ((${#missing[@]})); then
  sudo=""
  [[ "$(id -u)" != 0 ]] && sudo="sudo"
  echo "installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
# The glTF validator of the model test (an npm package): installed where npm is, skipped otherwise.
tools="$here/../content/tools"
if command -v npm >/dev/null && [[ ! -d "$tools/node_modules/gltf-validator" ]]; then
  (cd "$tools" && npm ci --no-audit --no-fund --loglevel=error) || echo "gltf-validator not installed: the model test will skip"
fi
