#!/usr/bin/env bash
# Counts the instructions of the clock rating's busy loop under callgrind:
# six per iteration, 20,000,000 iterations, plus the few around the loop.
# Then prints the loop's disassembly from the Windows build, if built.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset native-only >/dev/null
cmake --build --preset native-only --target velmora-busy-loop-time -j "$(nproc)" >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/cg" --toggle-collect='collect::RunBusyLoop()' \
  build/native-only/bench/velmora-busy-loop-time >/dev/null 2>"$out/log"
count=$(callgrind_annotate "$out/cg" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')
echo "busy loop instructions: $count (6 x 20000000 = 120000000; $((count - 120000000)) around the loop)"
exe=build/windows/velmora.exe
if [ -f "$exe" ]; then
  echo "busy loop in $exe:"
  python3 tests/windows/busy_loop_check.py "$exe"
fi
