#!/usr/bin/env bash
# Runs every fuzz target for a bounded time (seconds, default 60), starting
# from the kept corpus in fuzz/corpus/<target>/. New cases go to
# build/fuzz/corpus/<target>/; with --keep they are merged, minimised, into
# the kept corpus.
#   scripts/fuzz.sh [SECONDS] [--keep]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
keep="${2:-}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" >/dev/null
mapfile -t targets <build/fuzz/fuzz_targets.txt
pids=()
for target in "${targets[@]}"; do
  mkdir -p "build/fuzz/corpus/$target"
  build/fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 -artifact_prefix=build/fuzz/ \
    "build/fuzz/corpus/$target" "fuzz/corpus/$target" >"build/fuzz/$target.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
for target in "${targets[@]}"; do
  echo "fuzz_$target: $(grep -E 'stat::number_of_executed_units' "build/fuzz/$target.log" | awk '{print $2}') runs," \
       "$(ls "build/fuzz/corpus/$target" | wc -l) new cases"
  if [ "$keep" = "--keep" ]; then
    build/fuzz/fuzz/fuzz_$target -merge=1 "fuzz/corpus/$target" "build/fuzz/corpus/$target" >/dev/null 2>&1
  fi
done
[ "$status" -eq 0 ] || { grep -h -A20 'ERROR' build/fuzz/*.log | head -60; exit 1; }
