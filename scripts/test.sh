#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (CTest).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$@"
dir="${BUILD_DIR:-$root/build}"
jobs="$(nproc)"
ctest --test-dir "$dir" --output-on-failure -j "$jobs"
