#!/usr/bin/env bash
# Figures of the Windows program, not a test: the size of velmora.exe and the
# DLLs it imports, then under Wine the wall time of a whole unattended run
# beside that of a minimal Win32 program that only waits the same 1000 ms
# and 500 ms, both started the same way, in the Wine tests' setup: a fresh
# prefix, Xvfb with openbox (median of RUNS, default 5).
#   scripts/bench-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$PWD/build/windows
runs=${RUNS:-5}
cmake --preset windows >/dev/null
cmake --build --preset windows --target velmora velmora_minimal velmora_test_driver -j "$(nproc)" >/dev/null

exe=$dir/velmora.exe
minimal=$dir/velmora_minimal.exe
echo "velmora.exe: $(stat -c %s "$exe") bytes (minimal program: $(stat -c %s "$minimal") bytes)"
echo "imports: $(i686-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ { print $3 }' | sort | paste -sd ' ')"

export VELMORA_EXE=$exe VELMORA_DRIVER_EXE=$dir/velmora_test_driver.exe
source tests/windows/wine_prefix.sh
start_prefix winxp
cp "$minimal" "$DRIVE_C/velmora/minimal.exe"
mkdir -p "$DRIVE_C/bench"

milliseconds_of() {  # PROGRAM: one run with a template argument, in ms
  rm -f "$DRIVE_C/bench"/*
  local start
  start=$(date +%s%N)
  timeout 60 wine "$1" 'C:\bench\inv.txt' >/dev/null 2>&1
  echo $((($(date +%s%N) - start) / 1000000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One of each first: the first start of a prefix loads more.
milliseconds_of "$PROGRAM" >/dev/null
milliseconds_of 'C:\velmora\minimal.exe' >/dev/null
program_times=() minimal_times=()
for _ in $(seq "$runs"); do
  program_times+=("$(milliseconds_of "$PROGRAM")")
  [ -n "$(ls "$DRIVE_C/bench")" ] || { echo "the unattended run wrote no report" >&2; exit 1; }
  minimal_times+=("$(milliseconds_of 'C:\velmora\minimal.exe')")
done
program=$(printf '%s\n' "${program_times[@]}" | median)
minimal_ms=$(printf '%s\n' "${minimal_times[@]}" | median)
echo "unattended run under Wine: median ${program} ms of ${runs} (${program_times[*]})"
echo "minimal program under Wine: median ${minimal_ms} ms of ${runs} (${minimal_times[*]})"
echo "ratio: $(LC_ALL=C awk -v a="$program" -v b="$minimal_ms" 'BEGIN { printf "%.2f", a / b }'), difference $(LC_ALL=C awk -v a="$program" -v b="$minimal_ms" 'BEGIN { print a - b }') ms"
