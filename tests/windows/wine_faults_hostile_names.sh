#!/usr/bin/env bash
# Computer names from a damaged registry that Windows never gives, in the
# unattended run with the template C:\h\sub\inv.txt: "..\..\escape", "*"
# beside another computer's report, a name with CR LF, and a Cyrillic name
# that Windows allows. Each report lands in C:\h\sub, named with "_" for
# every forbidden character; line 3 keeps the name as the registry gave it.
source "$(dirname "$0")/wine_window.sh"
source "$(dirname "$0")/wine_report.sh"
source "$(dirname "$0")/wine_mounts.sh"

start_prefix winxp
set_registry <<<"$(xp_registry)"
NAME_KEY='HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\ComputerName\ComputerName'
OTHER='another computer'"'"'s report'

# what|registry value of ComputerName (REGEDIT4)|the name in line 3 (a line feed for CR LF)|the new file
CASES=(
  'folders up|"..\\..\\escape"|..\..\escape|./h/sub/.._.._escape_inv.txt'
  'wildcard beside another report|"*"|*|./h/sub/__inv.txt'
  'line end inside|hex(1):41,0d,0a,42,00|A'$'\n''B|./h/sub/A__B_inv.txt'
  'Cyrillic, allowed|"БУХ-1"|БУХ-1|./h/sub/БУХ-1_inv.txt'
)
for row in "${CASES[@]}"; do
  IFS='|' read -r -d '' what value name file < <(printf '%s\0' "$row") || true
  file=${file%$'\n'}
  rm -rf "$DRIVE_C/h" "$DRIVE_C"/escape* "$DRIVE_C"/*_inv.txt
  mkdir -p "$DRIVE_C/h/sub"
  printf '%s\r\n' "$OTHER" >"$DRIVE_C/h/sub/PC8_inv.txt"
  before=$(written_on_c)
  set_registry <<REG
[$NAME_KEY]
"ComputerName"=$value
REG
  rc=0
  run_unattended 'C:\h\sub\inv.txt' || rc=$?
  check_equal "$what: exit" "$rc" 0
  check_equal "$what: the one new file" "$(comm -13 <(echo "$before") <(written_on_c))" "$file"
  check_equal "$what: the other computer's report left alone" "$(cat "$DRIVE_C/h/sub/PC8_inv.txt")" "$OTHER"$'\r'
  check_report "$what" "$DRIVE_C/$file" < <(report_lines "$name" "$XP_SYSTEM" "$XP_PROCESSOR" "$XP_CLOCK")
done
