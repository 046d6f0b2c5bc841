#!/usr/bin/env bash
# Report files that can't be made or filled, in the unattended run: a missing
# folder, a read-only folder, a directory at the report path, a full disk and
# a disk with less room than the report. Each shows its error, leaves the
# window open with the buttons disabled, and leaves no report, whole or cut.
source "$(dirname "$0")/wine_window.sh"
source "$(dirname "$0")/wine_report.sh"
source "$(dirname "$0")/wine_mounts.sh"

require_root
start_prefix winxp
set_registry <<<"$(xp_registry)"

# Wine as root would ignore permission bits: a read-only mount is read-only.
mount_tmpfs "$DRIVE_C/readonly" ro,size=8k
mkdir -p "$DRIVE_C/reports/PC7_inv.txt"
# Tiny disks under drive letters of their own; tmpfs counts whole pages.
mount_tmpfs "$WORK/full" size=8k
head -c 8192 /dev/zero >"$WORK/full/filler"
ln -s "$WORK/full" "$WINEPREFIX/dosdevices/r:"
mount_tmpfs "$WORK/small" size=8k
head -c 4096 /dev/zero >"$WORK/small/filler"
ln -s "$WORK/small" "$WINEPREFIX/dosdevices/s:"

# what|template|error box text|Unix folder that must hold only this afterwards|its listing
CASES=(
  'missing folder|C:\nosuch\inv.txt|Cannot create file C:\nosuch\PC7_inv.txt.|drive_c|'
  'read-only folder|C:\readonly\inv.txt|Cannot create file C:\readonly\PC7_inv.txt.|readonly|'
  'directory at the report path|C:\reports\inv.txt|Cannot create file C:\reports\PC7_inv.txt.|reports|PC7_inv.txt'
  'full disk|R:\inv.txt|Stream write error.|full|filler'
)
for row in "${CASES[@]}"; do
  IFS='|' read -r what template text folder listing <<<"$row"
  start_unattended "$template"
  expect_error_box "$what" "$text"
  expect_left_open "$what"
  case $folder in
  drive_c) check_equal "$what: no folder made" "$(ls "$DRIVE_C" | grep -ci nosuch || true)" 0 ;;
  readonly) check_equal "$what: folder still empty" "$(ls "$DRIVE_C/readonly")" "" ;;
  reports) check_equal "$what: only the directory" "$(ls "$DRIVE_C/reports")" "$listing"
           check_equal "$what: the directory is left empty" "$(ls "$DRIVE_C/reports/PC7_inv.txt")" "" ;;
  full) check_equal "$what: nothing but the filler" "$(ls "$WORK/full")" "$listing" ;;
  esac
done

# A report longer than the page left free: the write stops part-way, and the
# part written is removed. The long computer name makes the report long; the
# report path is cut to 255.
name=$(printf 'N%.0s' $(seq 5000))
set_registry <<REG
[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\ComputerName\ComputerName]
"ComputerName"="$name"
REG
free=$(($(stat -f -c '%a * %S' "$WORK/small")))
if [ "$free" -gt 0 ] && [ "$free" -lt 5000 ]; then pass "room for part of the report: $free bytes"; else fail "room left is $free bytes"; fi
start_unattended 'S:\inv.txt'
expect_error_box "short write" "Stream write error."
expect_left_open "short write"
check_equal "short write: nothing but the filler" "$(ls "$WORK/small")" "filler"
