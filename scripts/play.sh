#!/usr/bin/env bash
# Installs what is missing, builds and starts the game on the built-in content pack.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" -DTABBY_BENCH=OFF
exec "$root/build/app/tabby" "$@"
