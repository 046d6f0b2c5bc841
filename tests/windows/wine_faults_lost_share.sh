#!/usr/bin/env bash
# A share (drive S:, a FUSE file system) that holds the report's write: once
# the share's server goes away, and once the program is killed, while the
# write waits. Either way no report stands under its name afterwards, only a
# temporary file at most, and the next run, with the share back, leaves a
# whole report.
source "$(dirname "$0")/wine_window.sh"
source "$(dirname "$0")/wine_report.sh"
source "$(dirname "$0")/wine_mounts.sh"

require_root
need_held_share
start_prefix winxp
set_registry <<<"$(xp_registry)"
FILES=$WORK/share-files SHARE=$WORK/share REPORT=PC7_inv.txt
mkdir -p "$FILES"
ln -s "$SHARE" "$WINEPREFIX/dosdevices/s:"
expected() { report_lines PC7 "$XP_SYSTEM" "$XP_PROCESSOR" "$XP_CLOCK"; }
written_whole_by_the_next_run() {  # WHAT
  start_share "$FILES" "$SHARE"
  local rc=0
  run_unattended 'S:\inv.txt' || rc=$?
  check_equal "$1: the next run's exit" "$rc" 0
  check_report "$1: after the next run" "$FILES/$REPORT" < <(expected)
  stop_share
  unmount "$SHARE"
  rm -f "$FILES"/*
}

what='share gone while the write is held'
start_share "$FILES" "$SHARE" "$WORK/held.1"
start_unattended 'S:\inv.txt'
wait_until 60 test -e "$WORK/held.1" || fail "$what: no write reached the share"
stop_share
expect_error_box "$what" "Stream write error."
expect_left_open "$what"
unmount "$SHARE"
check_equal "$what: no report" "$(ls "$FILES" | grep -cxF "$REPORT" || true)" 0
check_leftovers "$what" "$FILES" "$REPORT"
written_whole_by_the_next_run "$what"

what='program killed while the write is held'
start_share "$FILES" "$SHARE" "$WORK/held.2"
start_unattended 'S:\inv.txt'
wait_until 60 test -e "$WORK/held.2" || fail "$what: no write reached the share"
kill -KILL $(program_processes) || fail "$what: no program to kill"
wait_until 30 no_program_running || fail "$what: the program did not end"
wait_for_exit || true
release_writes
check_equal "$what: no report" "$(ls "$FILES" | grep -cxF "$REPORT" || true)" 0
check_leftovers "$what" "$FILES" "$REPORT"
stop_share
unmount "$SHARE"
written_whole_by_the_next_run "$what"
