#!/usr/bin/env bash
# A power cut after an unattended run that ended normally, on an ext4 disk
# (an image on a loop device, drive P:): the file system is stopped without
# writing out its journal, then mounted again. Cut at once, and cut after
# the journal's next commit (where a report that was never flushed would
# stand there empty): either no report or a whole one stands under its name,
# anything else is a temporary file, and the next run leaves a whole report.

# In a mount namespace of its own: a test that makes one (the no-network and
# SMB share tests) takes a copy of every mount there is, and a copy of the
# disk would keep the stopped file system alive past the unmount here, to be
# mounted again in place of the journal's replay.
if [ -z "${VELMORA_OWN_NAMESPACES:-}" ]; then
  if ! why=$(unshare --mount true 2>&1); then
    echo "SKIP: needs root and a mount namespace: ${why:-unshare failed}"
    exit 77
  fi
  exec unshare --mount env VELMORA_OWN_NAMESPACES=1 bash "$0" "$@"
fi
source "$(dirname "$0")/wine_window.sh"
source "$(dirname "$0")/wine_report.sh"
source "$(dirname "$0")/wine_mounts.sh"

require_root
command -v mkfs.ext4 >/dev/null || skip "no mkfs.ext4 (package e2fsprogs)"
IMAGE=$WORK/disk.img DISK=$WORK/disk

# Unmounted only once nothing holds the file system (Wine's server lets go of
# the program's files a little after the program ended), and done only once
# its loop device is gone: a lazy unmount would leave the stopped file system
# alive on the device, and mounting the image again would bring back that
# one, failing every read, instead of replaying the journal.
unmount_when_free() {  # MOUNTPOINT
  if ! wait_until 30 unmounted "$1"; then
    echo "$1 is still in use after 30 s, by:" >&2
    holders "$1" >&2
    exit 1
  fi
  wait_until 30 image_detached || { echo "the stopped file system still holds its loop device after the unmount" >&2; exit 1; }
}
unmounted() { ! mountpoint -q "$1" || umount "$1" 2>/dev/null; }  # MOUNTPOINT
image_detached() { [ -z "$(losetup -j "$IMAGE")" ]; }
holders() {  # MOUNTPOINT: the processes with a file or folder open below it
  local path pid
  for path in /proc/[0-9]*/fd/* /proc/[0-9]*/cwd; do
    case "$(readlink "$path" 2>/dev/null)" in "$1" | "$1"/*) pid=${path#/proc/} && echo "${pid%%/*}" ;; esac
  done | sort -un | while read -r pid; do echo "  $pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"; done
}

mount_ext4_image "$IMAGE" "$DISK" 32M
[ -e "/proc/fs/jbd2/$(basename "$(findmnt -n -o SOURCE "$DISK")")-8/info" ] || skip "no journal statistics in /proc/fs/jbd2"
unmount_when_free "$DISK"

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
  unmount_when_free "$DISK"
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
  unmount_when_free "$DISK"
done
