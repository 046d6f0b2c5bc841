#!/usr/bin/env bash
# Computer names from a damaged registry whose report's file name would name
# a DOS device ("NUL.x_inv.txt" opens NUL), in the unattended run with the
# template C:\h\sub\inv.txt, also where the 255-character cut makes one.
# Each report lands in C:\h\sub with "_" before its file name; line 3 keeps
# the name as the registry gave it.
source "$(dirname "$0")/wine_window.sh"
source "$(dirname "$0")/wine_report.sh"

start_prefix winxp
set_registry <<<"$(xp_registry)"
NAME_KEY='HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\ComputerName\ComputerName'

letters=$(printf 'a%.0s' $(seq 300))
# C:\h\sub\ leaves 246 characters of the 255 for the file name, "_" among them.
cut_letters=${letters:0:241}
# what|computer name|the new file
CASES=(
  'NUL with a dot|NUL.x|./h/sub/_NUL.x_inv.txt'
  'COM1 with a dot|COM1.x|./h/sub/_COM1.x_inv.txt'
  'CON and a dot|CON.|./h/sub/_CON._inv.txt'
  'AUX with an extension|AUX.txt|./h/sub/_AUX.txt_inv.txt'
  'LPT1 and a blank|LPT1 .a|./h/sub/_LPT1 .a_inv.txt'
  "NUL. and 300 letters, cut|NUL.$letters|./h/sub/_NUL.$cut_letters"
)
for row in "${CASES[@]}"; do
  IFS='|' read -r what name file <<<"$row"
  rm -rf "$DRIVE_C/h"
  mkdir -p "$DRIVE_C/h/sub"
  before=$(written_on_c)
  set_registry <<REG
[$NAME_KEY]
"ComputerName"="$name"
REG
  rc=0
  run_unattended 'C:\h\sub\inv.txt' || rc=$?
  check_equal "$what: exit" "$rc" 0
  check_equal "$what: the one new file" "$(comm -13 <(echo "$before") <(written_on_c))" "$file"
  check_report "$what" "$DRIVE_C/$file" < <(report_lines "$name" "$XP_SYSTEM" "$XP_PROCESSOR" "$XP_CLOCK")
done
