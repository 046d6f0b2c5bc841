#!/usr/bin/env bash
# Fifty unattended runs at once on one computer with one template: exactly
# one report, whole and right; the others write nothing and all exit with 0.
source "$(dirname "$0")/wine_report.sh"

RUNS=50
start_prefix winxp
set_registry <<<"$(xp_registry)"
mkdir -p "$DRIVE_C/reports"

pids=()
for i in $(seq $RUNS); do
  ( rc=0; timeout 150 wine "$PROGRAM" 'C:\reports\inv.txt' >/dev/null 2>&1 || rc=$?; echo "$rc" >"$WORK/exit.$i" ) &
  pids+=($!)
done
wait "${pids[@]}"

check_equal "runs that exited with code 0" "$(cat "$WORK"/exit.* | grep -cx 0 || true)" $RUNS
check_equal "files written" "$(ls "$DRIVE_C/reports")" "PC7_inv.txt"
check_report "the one report" "$DRIVE_C/reports/PC7_inv.txt" < <(report_lines PC7 "$XP_SYSTEM" "$XP_PROCESSOR" "$XP_CLOCK")
