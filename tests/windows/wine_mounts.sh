# Shared by the Wine tests that mount file systems of their own (source it):
# tmpfs folders, a share that holds writes and goes away (FUSE), ext4 images
# on loop devices and their power cut, and the program's own processes;
# checks that report a skip when the machine can't give what a test needs.
# Every mount is undone before the folders go.
source "$(dirname "${BASH_SOURCE[0]}")/wine_prefix.sh"

MOUNTS=()
unmount() {  # MOUNTPOINT
  umount "$1" 2>/dev/null || umount -l "$1"
}
# Before the prefix's clean-up removes the folders.
unmount_all() {
  local dir
  for dir in "${MOUNTS[@]}"; do unmount "$dir" 2>/dev/null; done
  return 0
}
on_cleanup unmount_all

mount_tmpfs() {  # DIR OPTIONS
  require_root
  mkdir -p "$1"
  mount -t tmpfs -o "$2" tmpfs "$1"
  MOUNTS+=("$1")
}

SHARE_PID=
# Stops the share before the mounts are unmounted: a held write would
# otherwise keep the program, and so the clean-up, waiting.
on_cleanup stop_share

need_held_share() {
  [ -n "${VELMORA_HELD_SHARE:-}" ] && [ -x "$VELMORA_HELD_SHARE" ] ||
    skip "velmora_held_share was not built (needs libfuse3-dev and pkg-config)"
  [ -c /dev/fuse ] || skip "no /dev/fuse"
  command -v fusermount3 >/dev/null || skip "no fusermount3 (package fuse3)"
}

# FOLDER shown at MOUNTPOINT; with MARKER, every write waits from the first
# one on, which creates MARKER, until release_writes.
start_share() {  # FOLDER MOUNTPOINT [MARKER]
  mkdir -p "$1" "$2"
  "$VELMORA_HELD_SHARE" ${3:+--hold-writes "$3"} "$1" "$2" >>"$WORK/share.log" 2>&1 &
  SHARE_PID=$!
  MOUNTS+=("$2")
  wait_until 20 mountpoint -q "$2" || { echo "the share did not mount" >&2; exit 1; }
}
release_writes() { kill -USR2 "$SHARE_PID"; }
# The server gone at once: every call on the share fails from then on.
stop_share() {
  if [ -n "$SHARE_PID" ]; then
    kill -KILL "$SHARE_PID" 2>/dev/null || true
    wait "$SHARE_PID" 2>/dev/null || true
    SHARE_PID=
  fi
}

# An empty ext4 file system of SIZE in an image file, mounted at MOUNTPOINT
# through a loop device that goes with the unmount.
mount_ext4_image() {  # IMAGE MOUNTPOINT SIZE
  rm -f "$1"
  truncate -s "$3" "$1"
  mkfs.ext4 -q -F "$1"
  mount_image "$1" "$2"
}
mount_image() {  # IMAGE MOUNTPOINT
  mkdir -p "$2"
  mount -t ext4 -o loop "$1" "$2" || skip "can't mount an ext4 image through a loop device here"
  MOUNTS+=("$2")
}
# The power cut: the file system stops at once, its journal not written out.
cut_power() {  # MOUNTPOINT
  "$PYTHON" - "$1" <<'PY'
import fcntl, os, struct, sys
EXT4_IOC_SHUTDOWN = 0x8004587D  # _IOR('X', 125, __u32)
EXT4_GOING_FLAGS_NOLOGFLUSH = 2
fd = os.open(sys.argv[1], os.O_RDONLY)
fcntl.ioctl(fd, EXT4_IOC_SHUTDOWN, struct.pack("I", EXT4_GOING_FLAGS_NOLOGFLUSH))
os.close(fd)
PY
}
# How many transactions the journal of the file system at MOUNTPOINT has
# committed.
journal_commits() {  # MOUNTPOINT
  local device
  device=$(basename "$(findmnt -n -o SOURCE "$1")")
  awk 'NR == 1 { print $1 }' "/proc/fs/jbd2/$device-8/info"
}

# The Unix processes of the program in this test's prefix.
program_processes() {
  local pid
  for pid in $(pgrep -f 'velmora\.exe' || true); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then echo "$pid"; fi
  done
}
no_program_running() { [ -z "$(program_processes)" ]; }

# The files of FOLDER other than the report NAME: what a failed or cut run
# leaves. None may be a report that anything would read.
leftovers() {  # FOLDER NAME
  find "$1" -mindepth 1 -maxdepth 1 ! -name "$2" ! -name lost+found -printf '%f\n' | sort
}
check_leftovers() {  # WHAT FOLDER NAME
  local file
  while read -r file; do
    [ -n "$file" ] || continue
    if [[ "$file" =~ ^~[0-9a-f]{8}$ ]]; then pass "$1: left only a temporary file ($file)"; else fail "$1: left $file"; fi
  done < <(leftovers "$2" "$3")
}
