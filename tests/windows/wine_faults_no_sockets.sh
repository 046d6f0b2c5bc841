#!/usr/bin/env bash
# A Windows 95 that its setup left without networking has no sockets library
# at all. Here Wine's is switched off for the program, which makes
# LoadLibraryA("wsock32.dll") fail just so. The program still starts: the
# unattended run writes its whole report with "нет TCP/IP" and exits 0, and
# the interactive run shows "нет TCP/IP" in the address field.
source "$(dirname "$0")/wine_window.sh"
source "$(dirname "$0")/wine_report.sh"

start_prefix winxp
set_registry <<<"$(xp_registry)"
# For the program's runs only; the prefix was made with the library.
NO_SOCKETS="$WINEDLLOVERRIDES;wsock32,ws2_32=d"
mkdir -p "$DRIVE_C/reports"

rc=0
WINEDLLOVERRIDES=$NO_SOCKETS run_unattended 'C:\reports\inv.txt' || rc=$?
check_equal "unattended: exit" "$rc" 0
check_report "unattended" "$DRIVE_C/reports/PC7_inv.txt" \
  < <(report_lines PC7 "$XP_SYSTEM" "$XP_PROCESSOR" "$XP_CLOCK" "нет TCP/IP")
check_equal "unattended: nothing else written" "$(ls "$DRIVE_C/reports")" "PC7_inv.txt"

WINEDLLOVERRIDES=$NO_SOCKETS start_interactive
drive click Button1
drive wait-enabled Button1 30000 || fail "interactive: the collection did not end"
fields=$(value_fields)
check_equal "interactive: address field" "$(sed -n 3p <<<"$fields")" "нет TCP/IP"
check_equal "interactive: computer field" "$(sed -n 1p <<<"$fields")" "PC7"
close_and_expect_exit "interactive"
