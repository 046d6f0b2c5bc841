#!/usr/bin/env bash
# Template folders of 250 and 254 characters, whose reports the 255-character
# cut names ...\PC7_i and ...\P: the first still has room for the
# temporary's nine characters within the system's 259, the second is
# written under the report's own name. Both runs write their whole report,
# leave nothing else and exit 0.
source "$(dirname "$0")/wine_window.sh"
source "$(dirname "$0")/wine_report.sh"

start_prefix winxp
set_registry <<<"$(xp_registry)"
outer=$(printf 'd%.0s' $(seq 120))

# folder length with its final backslash|the report's name
CASES=('250|PC7_i' '254|P')
for row in "${CASES[@]}"; do
  IFS='|' read -r length name <<<"$row"
  # C:\ OUTER\ INNER\ has 3 + 121 + the inner name + 1 characters.
  inner=$(printf 'e%.0s' $(seq $((length - 125))))
  folder="C:\\$outer\\$inner\\"
  unix_folder="$DRIVE_C/$outer/$inner"
  check_equal "folder of $length: its length" "${#folder}" "$length"
  rm -rf "${DRIVE_C:?}/$outer"
  mkdir -p "$unix_folder"
  rc=0
  run_unattended "${folder}inv.txt" || rc=$?
  check_equal "folder of $length: exit" "$rc" 0
  check_equal "folder of $length: the one file" "$(ls -A "$unix_folder")" "$name"
  check_report "folder of $length" "$unix_folder/$name" < <(report_lines PC7 "$XP_SYSTEM" "$XP_PROCESSOR" "$XP_CLOCK")
done
