#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $BUILD_DIR) with extra CMake options.
# TABBY_UNITY=ON in the environment compiles in unity batches (what CI does; a full build takes
# about half the time, a rebuild after one change takes longer).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DTABBY_UNITY="${TABBY_UNITY:-OFF}" "$@" >/dev/null
cmake --build "$dir"
