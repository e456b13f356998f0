#!/usr/bin/env bash
# Checks that every tracked C++ source is formatted with the project's .clang-format;
# `--fix` formats them in place instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ "${1:-}" == "--fix" ]]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "Formatting differs from .clang-format in the files above: run scripts/check-format.sh --fix" >&2
  exit 1
fi
echo "formatting: ${#files[@]} files match .clang-format"
