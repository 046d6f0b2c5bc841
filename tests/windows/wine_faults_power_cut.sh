#!/usr/bin/env bash
# A power cut after an unattended run that ended normally, on an ext4 disk
# (an image on a loop device, drive P:): the file system is stopped without
# writing out its journal, then mounted again. Cut at once, and cut after
# the journal's next commit (where a report that was never flushed would
# stand there empty): either no report or a whole one stands under its name,
# anything else is a temporary file, and the next run leaves a whole report.
source "$(dirname "$0")/wine_mounts_lib.sh"

require_root
command -v mkfs.ext4 >/dev/null || skip "no mkfs.ext4 (package e2fsprogs)"
IMAGE=$WORK/disk.img DISK=$WORK/disk
mount_ext4_image "$IMAGE" "$DISK" 32M
[ -e "/proc/fs/jbd2/$(basename "$(findmnt -n -o SOURCE "$DISK")")-8/info" ] || skip "no journal statistics in /proc/fs/jbd2"
unmount "$DISK"

start_prefix winxp
set_registry <<<"$(xp_registry)"
ln -s "$DISK" "$WINEPREFIX/dosdevices/p:"
REPORT=PC7_inv.txt
expected() { report_lines PC7 "$XP_SYSTEM" "$XP_PROCESSOR" "$XP_CLOCK"; }
committed_since() { [ "$(journal_commits "$DISK")" -gt "$1" ]; }  # COUNT

for moment in 'at once' 'after the next journal commit'; do
  mount_ext4_image "$IMAGE" "$DISK" 32M
  rc=0
  run_unattended 'P:\inv.txt' || rc=$?
  check_equal "cut $moment: the run's exit" "$rc" 0
  if [ "$moment" != 'at once' ]; then
    commits=$(journal_commits "$DISK")
    wait_until 30 committed_since "$commits" || fail "cut $moment: the journal did not commit"
  fi
  cut_power "$DISK"
  unmount "$DISK"
  mount_image "$IMAGE" "$DISK"
  if [ -e "$DISK/$REPORT" ]; then
    check_report "cut $moment: the report that stands" "$DISK/$REPORT" < <(expected)
  else
    pass "cut $moment: no report stands"
  fi
  check_leftovers "cut $moment" "$DISK" "$REPORT"
  rc=0
  run_unattended 'P:\inv.txt' || rc=$?
  check_equal "cut $moment: the next run's exit" "$rc" 0
  check_report "cut $moment: after the next run" "$DISK/$REPORT" < <(expected)
  unmount "$DISK"
done
