#!/usr/bin/env bash
# Interactive saves on a C: that fills up: the first save replaces an earlier
# C:\SystemData.txt with a whole report; then, with the disk full and with
# room for only part of a long report, each save fails with "Stream write
# error." and leaves the file of the first save byte for byte, and nothing
# else in C:\. usage: wine_faults_full_disk_save.sh winxp|win98
source "$(dirname "$0")/wine_window.sh"
source "$(dirname "$0")/wine_report.sh"
source "$(dirname "$0")/wine_mounts.sh"

require_root
# C: on a disk of its own, made small once the prefix is in it.
mount_tmpfs "$DRIVE_C" size=1g
start_prefix "$1"
set_registry <<<"$(xp_registry)"
head -c 4000 /dev/zero | tr '\0' x >"$DRIVE_C/SystemData.txt"
root_listing() { ls -a "$DRIVE_C"; }

start_interactive
collect() {
  drive click Button1
  drive wait-enabled Button1 30000 || fail "the collection did not end"
}
collect
drive click Button2
report=$(iconv -f cp1251 -t utf-8 <"$DRIVE_C/SystemData.txt")
check_equal "first save: ten lines with CR LF" "$(grep -c $'\r$' <<<"$report")" 10
check_equal "first save: the computer" "$(sed -n 3p <<<"$report")" $'Компьютер: PC7\r'
cp "$DRIVE_C/SystemData.txt" "$WORK/first-save"
listing=$(root_listing)

# A report of a 5000-character name, longer than the one page left below.
set_registry <<REG
[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\ComputerName\ComputerName]
"ComputerName"="$(printf 'N%.0s' $(seq 5000))"
REG
collect

# Full: no page left; then one page.
used_kb=$(df --output=used -k "$DRIVE_C" | tail -n1 | tr -d ' ')
mount -o remount,size=$((used_kb + 64))k "$DRIVE_C"
cat /dev/zero >"$DRIVE_C/filler" 2>/dev/null || true
listing=$(printf '%s\nfiller' "$listing" | sort)
for room in 0 4096; do
  [ "$room" -eq 0 ] || truncate -s "-$room" "$DRIVE_C/filler"
  check_equal "room left" "$(df --output=avail -B1 "$DRIVE_C" | tail -n1 | tr -d ' ')" "$room"
  what="save with $room bytes free"
  drive post-click Button2
  expect_error_box "$what" "Stream write error."
  if cmp -s "$DRIVE_C/SystemData.txt" "$WORK/first-save"; then
    pass "$what: the first save's file kept byte for byte"
  else
    fail "$what: C:\\SystemData.txt changed"
  fi
  check_equal "$what: nothing else in C:\\" "$(root_listing | sort)" "$listing"
done

drive close
rc=0
wait_for_exit || rc=$?
check_equal "closing the window ends the program with code 0" "$rc" 0
