#!/usr/bin/env bash
# Odd but valid registry values, one collection each in one interactive run,
# each checked in the window and in the saved report: "~MHz" with all bits
# set (-1), as text and as 0 (both estimate); texts of 300 and 65,000
# characters (processor name and version cut to 255, computer and product
# name whole); texts with an embedded NUL (cut there) and an expandable text
# (kept as stored); and keys that refuse KEY_READ but let values be queried.
source "$(dirname "$0")/wine_window.sh"
source "$(dirname "$0")/wine_report.sh"

NAME='HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\ComputerName\ComputerName'
NT='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion'
CPU='HKEY_LOCAL_MACHINE\Hardware\Description\System\CentralProcessor\0'
ESTIMATE='^([0-9]+|~0 !)$'

start_prefix winxp
set_registry <<<"$(xp_registry)"
start_interactive

# The XP registry with these lines added, then a collection and a save.
collect_with() {  # REGEDIT4 lines
  set_registry <<<"$(xp_registry; echo; cat)"
  drive click Button1
  drive wait-enabled Button1 30000 || fail "the collection did not end"
  FIELDS=$(value_fields)
  CLOCK_CAPTION=$(control_field Label2 8)
  drive click Button2
}
field() { sed -n "$1p" <<<"$FIELDS"; }  # 1 computer, 2 system, 4 processor, 5 clock
check_saved() {  # WHAT COMPUTER SYSTEM PROCESSOR CLOCK_LINE
  check_equal "$1: computer name shown" "$(field 1)" "$2"
  check_equal "$1: system shown" "$(field 2)" "$3"
  check_equal "$1: processor shown" "$(field 4)" "$4"
  check_report "$1" "$DRIVE_C/SystemData.txt" < <(report_lines "$2" "$3" "$4" "$5")
}

collect_with <<REG
[$CPU]
"~MHz"=dword:ffffffff
REG
check_equal "clock of all bits set: shown" "$(field 5)" "-1"
check_equal "clock of all bits set: caption" "$CLOCK_CAPTION" "Частота (МГц)"
check_saved "clock of all bits set" PC7 "$XP_SYSTEM" "$XP_PROCESSOR" 'Частота  : -1 МГц'

for length in 300 65000; do
  computer=$(head -c "$length" /dev/zero | tr '\0' C)
  product=$(head -c "$length" /dev/zero | tr '\0' P)
  version=$(head -c "$length" /dev/zero | tr '\0' V)
  name=$(head -c "$length" /dev/zero | tr '\0' N)
  collect_with <<REG
[$NAME]
"ComputerName"="$computer"

[$NT]
"ProductName"="$product"
"VersionNumber"="$version"

[$CPU]
"ProcessorNameString"="$name"
REG
  check_saved "texts of $length characters" "$computer" "$product версия ${version:0:255}" \
    "Intel ${name:0:255} $P4_IDENTIFIER" "$XP_CLOCK"
done

# "PC9", NUL, "X"; "P4", NUL, "junk"; "%SystemRoot%" as an expandable text.
collect_with <<REG
[$NAME]
"ComputerName"=hex(1):50,43,39,00,58,00

[$CPU]
"ProcessorNameString"=hex(1):50,34,00,6a,75,6e,6b,00
"VendorIdentifier"=hex(2):25,53,79,73,74,65,6d,52,6f,6f,74,25,00
REG
check_saved "texts with a NUL inside, an expandable text" PC9 "$XP_SYSTEM" "%SystemRoot% P4 $P4_IDENTIFIER" "$XP_CLOCK"

for form in 'text|"~MHz"="2400"' 'zero|"~MHz"=dword:00000000'; do
  IFS='|' read -r what line <<<"$form"
  collect_with <<REG
[$CPU]
$line
REG
  estimate=$(field 5)
  if [[ "$estimate" =~ $ESTIMATE ]]; then pass "clock as $what: estimate [$estimate]"; else fail "clock as $what: shown [$estimate]"; fi
  check_equal "clock as $what: caption" "$CLOCK_CAPTION" "PR (~МГц)"
  check_saved "clock as $what" PC7 "$XP_SYSTEM" "$XP_PROCESSOR" "PR (~)   : $estimate ~МГц"
done

# Last: regedit can't change these keys any more.
set_registry <<<"$(xp_registry)"
for key in "${NAME#*\\}" 'Software\Microsoft\Windows\CurrentVersion' "${NT#*\\}" "${CPU#*\\}"; do
  drive allow-only-query-value "$key" || fail "could not restrict $key"
done
drive click Button1
drive wait-enabled Button1 30000 || fail "the collection did not end"
FIELDS=$(value_fields)
drive click Button2
check_equal "keys refusing KEY_READ: clock shown" "$(field 5)" 2400
check_saved "keys refusing KEY_READ" PC7 "$XP_SYSTEM" "$XP_PROCESSOR" "$XP_CLOCK"

close_and_expect_exit
