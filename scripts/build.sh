#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $BUILD_DIR) with extra CMake options.
# In the environment, TABBY_UNITY=ON compiles in unity batches and TABBY_LINE_TABLES=ON keeps only
# line tables as debug information: what CI does, for the shortest full build (a rebuild after
# one change takes longer). Both are off otherwise, also in a folder CI built before.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DTABBY_UNITY="${TABBY_UNITY:-OFF}" -DTABBY_LINE_TABLES="${TABBY_LINE_TABLES:-OFF}" "$@" >/dev/null
cmake --build "$dir"
