#!/usr/bin/env bash
# The unattended run end to end: with a template argument the program
# collects, writes the per-computer report once, closes its window and exits 0.
# usage: wine_unattended.sh nt|9x|win11
source "$(dirname "$0")/wine_window.sh"
source "$(dirname "$0")/wine_report.sh"

case "$1" in
nt)
  start_prefix winxp
  xp_registry | set_registry
  template='C:\reports\inv.txt'
  mkdir -p "$DRIVE_C/reports"
  report="$DRIVE_C/reports/PC7_inv.txt"
  computer='PC7'
  system=$XP_SYSTEM
  processor=$XP_PROCESSOR
  clock='2400'
  ;;
9x)
  # A Cyrillic computer name and a template with blanks, given in quotes.
  start_prefix win98
  set_registry <<'REG'
[HKEY_LOCAL_MACHINE\Enum\Root\*PNP0C01\0000]
"CPU"="  Pentium(R) MMX "

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\ComputerName\ComputerName]
"ComputerName"="ПК-7"

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion]
"ProductName"="Microsoft Windows 98"
"VersionNumber"="4.10.1998"

[HKEY_LOCAL_MACHINE\Hardware\Description\System\CentralProcessor\0]
"VendorIdentifier"="GenuineIntel"
"ProcessorNameString"=-
"Identifier"="x86 Family 5 Model 4 Stepping 3"
"MMXIdentifier"="MMX"
"~MHz"=dword:000000e9
REG
  template='C:\My Reports\inv 1.txt'
  mkdir -p "$DRIVE_C/My Reports"
  report="$DRIVE_C/My Reports/ПК-7_inv 1.txt"
  computer='ПК-7'
  system='Microsoft Windows 98 версия 4.10.1998'
  processor='Intel Pentium(R) MMX x86 Family 5 Model 4 Stepping 3 c MMX'
  clock='233'
  ;;
win11)
  # Windows 11 still calls itself Windows 10 and keeps CurrentVersion at 6.3.
  start_prefix win10
  { xp_registry; cat <<'REG'
[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion]
"ProductName"="Windows 10 Pro"
"CurrentVersion"="6.3"
"CurrentMajorVersionNumber"=dword:0000000a
"CurrentMinorVersionNumber"=dword:00000000
"CurrentBuild"="22631"
REG
  } | set_registry
  template='C:\reports\inv.txt'
  mkdir -p "$DRIVE_C/reports"
  report="$DRIVE_C/reports/PC7_inv.txt"
  computer='PC7'
  system='Windows 11 Pro версия 10.0.22631'
  processor="Intel $INTEL_P4 $P4_IDENTIFIER"
  clock='2400'
  ;;
*)
  echo "usage: $0 nt|9x|win11" >&2
  exit 2
  ;;
esac

rc=0
run_unattended "$template" || rc=$?
check_equal "first run exits, with code 0" "$rc" 0
check_report "first run" "$report" < <(report_lines "$computer" "$system" "$processor" "$(clock_line "$clock")")
check_equal "nothing else written beside the report" "$(ls "$(dirname "$report")" | wc -l)" 1

# Once a computer has its report, later runs leave it alone.
printf 'earlier report\r\n' >"$report"
rc=0
run_unattended "$template" || rc=$?
check_equal "second run exits, with code 0" "$rc" 0
check_equal "second run writes nothing" "$(cat "$report")" $'earlier report\r'
