#!/usr/bin/env bash
# Fails, naming the lines, on any C++ file that .clang-format would change.
set -euo pipefail
clang_format=$1
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h' ':!fuzz/corpus')
else
  mapfile -t files < <(find . -path ./build -prune -o -path ./fuzz/corpus -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
"$clang_format" --dry-run --Werror "${files[@]}"
echo "${#files[@]} files as .clang-format writes them"
