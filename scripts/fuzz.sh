#!/usr/bin/env bash
# Runs every fuzz target for a bounded time (seconds, default 60), starting
# from the kept corpus in fuzz/corpus/<target>/. New cases go to
# build/fuzz/corpus/<target>/; with --keep they are merged, minimised, into
# the kept corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
keep="${2:-}"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DVELMORA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz -j "$(nproc)" --target fuzz_command_line fuzz_report_path fuzz_format3 fuzz_registry_accessor fuzz_inventory_report fuzz_inventory_page >/dev/null
pids=()
for target in command_line report_path format3 registry_accessor inventory_report inventory_page; do
  mkdir -p "build/fuzz/corpus/$target"
  build/fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 -artifact_prefix=build/fuzz/ \
    "build/fuzz/corpus/$target" "fuzz/corpus/$target" >"build/fuzz/$target.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || status=1
done
for target in command_line report_path format3 registry_accessor inventory_report inventory_page; do
  echo "fuzz_$target: $(grep -E 'stat::number_of_executed_units' "build/fuzz/$target.log" | awk '{print $2}') runs," \
       "$(ls "build/fuzz/corpus/$target" | wc -l) new cases"
  if [ "$keep" = "--keep" ]; then
    build/fuzz/fuzz/fuzz_$target -merge=1 "fuzz/corpus/$target" "build/fuzz/corpus/$target" >/dev/null 2>&1
  fi
done
[ "$status" -eq 0 ] || { grep -h -A20 'ERROR' build/fuzz/*.log | head -60; exit 1; }
