#!/usr/bin/env bash
# A text value that a probe reads, stored as a number, raw bytes or a list
# of texts: phase 1 of the unattended run stops at that value with
# "Invalid data type for '<name>'"; the fields keep what the steps before it
# wrote, nothing after it runs (no memory, no disks, no clock), no report is
# written and the window stays open.
# Each value once, each type four times, over both key layouts.
# usage: wine_faults_registry_types.sh 1|2 (half of the table)
source "$(dirname "$0")/wine_window.sh"
source "$(dirname "$0")/wine_report.sh"

ENUM='HKEY_LOCAL_MACHINE\Enum\Root\*PNP0C01\0000'
NAME='HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\ComputerName\ComputerName'
WIN='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion'
NT='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion'
CPU='HKEY_LOCAL_MACHINE\Hardware\Description\System\CentralProcessor\0'
DWORD='dword:00000005' BINARY='hex:35,2e,31' MULTI_SZ='hex(7):35,00,31,00,00'
W98='"ProductName"="Microsoft Windows 98"'

# half|key|value|data|another line of that key|computer|system|processor
CASES=(
  "1|$ENUM|CPU|$DWORD||||"
  "1|$NAME|ComputerName|$BINARY||||"
  "1|$WIN|ProductName|$MULTI_SZ||PC7||"
  "1|$NT|ProductName|$DWORD||PC7||"
  "1|$WIN|VersionNumber|$BINARY|$W98|PC7|Microsoft Windows 98|"
  "1|$NT|VersionNumber|$MULTI_SZ||PC7|Microsoft Windows XP|"
  "2|$WIN|CurrentVersion|$BINARY|$W98|PC7|Microsoft Windows 98|"
  "2|$NT|CurrentVersion|$DWORD||PC7|Microsoft Windows XP|"
  "2|$CPU|VendorIdentifier|$MULTI_SZ||PC7|$XP_SYSTEM|"
  "2|$CPU|ProcessorNameString|$DWORD||PC7|$XP_SYSTEM|GenuineIntel"
  "2|$CPU|Identifier|$BINARY||PC7|$XP_SYSTEM|Intel"
  "2|$CPU|MMXIdentifier|$MULTI_SZ||PC7|$XP_SYSTEM|Intel $INTEL_P4 $P4_IDENTIFIER"
)

start_prefix winxp
mkdir -p "$DRIVE_C/reports"
for row in "${CASES[@]}"; do
  IFS='|' read -r half key value data other computer system processor <<<"$row"
  [ "$half" == "$1" ] || continue
  case ${data%%:*} in dword) type=REG_DWORD ;; hex) type=REG_BINARY ;; *) type=REG_MULTI_SZ ;; esac
  case $key in "$WIN") where=' (9x key)' ;; "$NT") where=' (NT key)' ;; *) where= ;; esac
  what="$value$where as $type"
  set_registry <<REG
$(xp_registry)

[$key]
$other
"$value"=$data
REG
  start_unattended 'C:\reports\inv.txt'
  expect_error_box "$what" "Invalid data type for '$value'"
  check_equal "$what: fields" "$(value_fields)" "$(printf '%s\n' "$computer" "$system" "$(ip_address)" "$processor" '??????' '' '')"
  expect_left_open "$what"
  check_equal "$what: no report" "$(ls "$DRIVE_C/reports")" ""
done
