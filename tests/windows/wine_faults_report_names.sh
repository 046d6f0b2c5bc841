#!/usr/bin/env bash
# Where the unattended run puts its report, from command lines given exactly
# (the driver starts the program with them): a template of 300 characters
# (path cut to 255 for the existence test and the write), one ending in "\",
# one without a folder (the working directory), quoted stretches with
# blanks, two arguments (the first counts), an empty pair before the
# argument; and an empty pair alone, which is the interactive run.
source "$(dirname "$0")/wine_window.sh"
source "$(dirname "$0")/wine_report.sh"

start_prefix winxp
set_registry <<<"$(xp_registry)"
mkdir -p "$DRIVE_C/reports" "$DRIVE_C/My Reports" "$DRIVE_C/work"
# The working directory of the driver, and so of the program.
cd "$DRIVE_C/work"
run_with() { drive run 60000 "\"$PROGRAM\" $1"; }
listing() { (cd "$DRIVE_C" && find reports 'My Reports' work -type f | sort); }

long_name=$(printf 'a%.0s' $(seq 289))
cut_name="PC7_${long_name:0:240}"
# what|arguments as typed on the command line|the one file written, from C:\
CASES=(
  "template of 300 characters|C:\\reports\\$long_name|reports/$cut_name"
  'template ending in a backslash|C:\reports\|reports/PC7_'
  'template without a folder|inv.txt|work/PC7_inv.txt'
  'quoted stretch with a blank inside the argument|C:\"My Reports"\inv" "1.txt|My Reports/PC7_inv 1.txt'
  'whole argument quoted|"C:\My Reports\inv 2.txt"|My Reports/PC7_inv 2.txt'
  'two arguments|C:\reports\one.txt C:\reports\two.txt|reports/PC7_one.txt'
  'empty pair before the argument|"" C:\reports\three.txt|reports/PC7_three.txt'
)
for row in "${CASES[@]}"; do
  IFS='|' read -r what arguments file <<<"$row"
  rm -rf "$DRIVE_C/reports"/* "$DRIVE_C/My Reports"/* "$DRIVE_C/work"/*
  check_equal "$what: exit" "$(run_with "$arguments")" $'exit\t0'
  check_equal "$what: the one file written" "$(listing)" "$file"
  check_report "$what" "$DRIVE_C/$file" < <(report_lines PC7 "$XP_SYSTEM" "$XP_PROCESSOR" "$XP_CLOCK")
done

# The report found at the cut path is left alone.
rm -rf "$DRIVE_C/reports"/*
printf 'earlier report\r\n' >"$DRIVE_C/reports/$cut_name"
check_equal "existing report at the cut path: exit" "$(run_with "C:\\reports\\$long_name")" $'exit\t0'
check_equal "existing report at the cut path: left alone" "$(cat "$DRIVE_C/reports/$cut_name")" $'earlier report\r'
check_equal "existing report at the cut path: nothing else" "$(listing)" "reports/$cut_name"

# An empty pair alone: no argument, so nothing starts by itself.
rm -rf "$DRIVE_C/reports"/* "$DRIVE_C/work"/*
run_with '""' >"$WORK/interactive-exit" &
PROGRAM_PID=$!
drive wait-window 30000 || fail "empty pair alone: no window"
# Past the time both timers would have run.
wait_past $(($(now_ms) + PHASE1_DELAY_MS + PHASE2_DELAY_MS))
check_equal "empty pair alone: fields stay empty" "$(value_fields | tr '\n' '|')" "|||||||"
check_equal "empty pair alone: buttons enabled" "$(button_states)" "enabled enabled enabled"
drive close || true
wait_for_exit || true
check_equal "empty pair alone: closing ends the program with code 0" "$(cat "$WORK/interactive-exit")" $'exit\t0'
check_equal "empty pair alone: nothing written" "$(listing; ls "$DRIVE_C" | grep -ci systemdata || true)" 0
