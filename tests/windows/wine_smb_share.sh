#!/usr/bin/env bash
# The fleet on a real SMB share. Samba serves a writable guest share on
# 127.0.0.1:445 and smbnetfs (FUSE) mounts it, both in network and mount
# namespaces of this test's own, so that nothing meets another test or the
# machine and every mount goes with the namespace. Twenty computers run the
# real program under Wine, each with its name in the registry; their
# reports are put on the share over SMB with smbclient. A second round of
# three of them reports a changed memory (1 GB to 512 MB, 1 GB to 2 GB,
# 2 GB to 1 GB). The native velmora-inventory reads the share through the mount,
# velmora-inventory.exe reads it under Wine as drive S: and as
# \\server\reports: each gives the twenty rows and the three changes, in
# the table and in the changes file.
#
# The collector writes into a local folder here, not through the mount: on
# smbnetfs renaming a file that is still open fails with EBUSY, and Wine's
# MoveFileA renames through a handle that it holds open, so the program's
# publish step fails there (its box says "Cannot create file
# S:\PC01_inv.txt.", the temporary removed). Windows' own SMB client renames
# an open file.
# Needs root, VELMORA_INVENTORY, VELMORA_INVENTORY_EXE and VELMORA_FAKE_MEMORY
# (the library that sets the memory Wine reports).
if [ -z "${VELMORA_OWN_NAMESPACES:-}" ]; then
  if ! why=$(unshare --net --mount true 2>&1); then
    echo "SKIP: needs root and network and mount namespaces: ${why:-unshare failed}"
    exit 77
  fi
  exec unshare --net --mount env VELMORA_OWN_NAMESPACES=1 bash "$0" "$@"
fi
source "$(dirname "$0")/wine_window.sh"
source "$(dirname "$0")/wine_report.sh"
source "$(dirname "$0")/samba_conf.sh"
: "${VELMORA_INVENTORY:?}" "${VELMORA_INVENTORY_EXE:?}"

for tool in smbd smbclient smbnetfs fusermount3 ip; do
  command -v "$tool" >/dev/null || skip "no $tool: scripts/install-deps.sh installs it"
done
[ -c /dev/fuse ] || skip "no /dev/fuse: FUSE is not available here"
[ -n "${VELMORA_FAKE_MEMORY:-}" ] && [ -f "$VELMORA_FAKE_MEMORY" ] ||
  skip "velmora_fake_memory.so was not built (needs gcc-i686-linux-gnu)"
ip link set lo up || skip "can't bring the loopback up in a network namespace of its own"

SAMBA=$WORK/samba
SHARE=$SAMBA/reports
MOUNT=$WORK/smb
SMBD_PID=
SMBNETFS_PID=

# Everything Samba keeps, in this test's folder.
start_samba() {
  mkdir -p "$SHARE"
  samba_conf "$SAMBA" reports "$SHARE" no
  timeout 540 smbd --foreground --no-process-group -s "$SAMBA/smb.conf" </dev/null >"$SAMBA/log/stdout" 2>&1 &
  SMBD_PID=$!
  wait_until 30 port_open || { echo "smbd does not listen on 127.0.0.1:445:" >&2; cat "$SAMBA/log/stdout" >&2; exit 1; }
}
port_open() { (exec 3<>/dev/tcp/127.0.0.1/445) 2>/dev/null; }
# smbd's children end with it; any left are this test's own by their
# configuration's path.
stop_samba() {
  stop_pid "$SMBD_PID"
  wait_until 10 no_samba_left || pkill -KILL -f "$SAMBA/smb.conf"
}
no_samba_left() { ! pgrep -f "$SAMBA/smb.conf" >/dev/null; }
smb() {  # COMMANDS: smbclient on the share as a guest
  timeout 60 smbclient -s "$SAMBA/smb.conf" -N //127.0.0.1/reports -c "$1" >>"$SAMBA/log/smbclient" 2>&1
}

# The share at $MOUNT/127.0.0.1/reports; smbnetfs reads no config of the
# machine's, and refuses one with a password that others could read.
mount_share() {
  local home=$WORK/smbnetfs
  mkdir -p "$home/.smb" "$MOUNT"
  printf 'auth "guest" ""\n' >"$home/.smb/smbnetfs.conf"
  chmod 600 "$home/.smb/smbnetfs.conf"
  : >"$home/.smb/smb.conf"
  HOME=$home timeout 540 smbnetfs "$MOUNT" -f \
    -o "config=$home/.smb/smbnetfs.conf,smb_query_browsers=false" >"$WORK/smbnetfs.log" 2>&1 &
  SMBNETFS_PID=$!
  wait_until 30 mountpoint -q "$MOUNT" || { echo "smbnetfs did not mount:" >&2; cat "$WORK/smbnetfs.log" >&2; exit 1; }
}
# Wine first, which may hold files on the mount open.
unmount_share() {
  timeout 30 wineserver -k 2>/dev/null
  if mountpoint -q "$MOUNT"; then fusermount3 -u "$MOUNT" 2>/dev/null || umount -l "$MOUNT"; fi
  stop_pid "$SMBNETFS_PID"
}

on_cleanup stop_samba
start_samba
on_cleanup unmount_share
mount_share
REPORTS=$MOUNT/127.0.0.1/reports
mountpoint -q "$MOUNT" && [ -d "$REPORTS" ] || { echo "the share is not at $REPORTS" >&2; exit 1; }

start_prefix winxp
cp "$VELMORA_INVENTORY_EXE" "$DRIVE_C/velmora/velmora-inventory.exe"
ln -s "$REPORTS" "$WINEPREFIX/dosdevices/s:"
mkdir -p "$WINEPREFIX/dosdevices/unc"
ln -s "$MOUNT/127.0.0.1" "$WINEPREFIX/dosdevices/unc/server"

# Each computer's name and memory in kilobytes, per round; every fifth name
# Cyrillic. Memory in whole modules: 1 GiB, 2 GiB, 512 MiB.
NAMES=()
for n in $(seq 1 20); do
  if ((n % 5 == 0)); then NAMES+=("$(printf 'ПК-%02d' "$n")"); else NAMES+=("$(printf 'PC%02d' "$n")"); fi
done
declare -A FIRST_MEMORY SECOND_MEMORY
for name in "${NAMES[@]}"; do FIRST_MEMORY[$name]=1048576; done
FIRST_MEMORY[PC17]=2097152
SECOND_MEMORY=([PC03]=524288 [ПК-10]=2097152 [PC17]=1048576)

# One logon of computer NAME with KB of memory: its report written into the
# local folder C:\outbox\ROUND.
log_on() {  # NAME KB ROUND
  { xp_registry; printf '[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\ComputerName\\ComputerName]\n"ComputerName"="%s"\n' "$1"; } |
    set_registry
  mkdir -p "$DRIVE_C/outbox/$3"
  LD_PRELOAD=$VELMORA_FAKE_MEMORY VELMORA_FAKE_MEMORY_KB=$2 run_unattended "C:\\outbox\\$3\\inv.txt" ||
    fail "$3: $1: exit code $?"
}
# A round's reports onto the share over SMB, into a folder of its own.
publish() {  # ROUND
  smb "mkdir $1; cd $1; lcd $DRIVE_C/outbox/$1; prompt; mput *_inv.txt" || fail "$1: smbclient: exit code $?"
}
for name in "${NAMES[@]}"; do log_on "$name" "${FIRST_MEMORY[$name]}" round-1; done
publish round-1
for name in "${!SECOND_MEMORY[@]}"; do log_on "$name" "${SECOND_MEMORY[$name]}" round-2; done
publish round-2
check_equal "reports on the server" "$(find "$SHARE" -type f | wc -l)" 23
check_equal "reports through the mount" "$(find "$REPORTS" -type f -name '*_inv.txt' | wc -l)" 23

# What each row must hold: megabytes as the report writes them (a
# megabyte of 1046528 bytes, rounded), two reports and the change of memory
# for the three, one report and no change for the others.
expected_rows() {  # FOLDER_SEPARATOR
  local name first second
  for name in "${NAMES[@]}"; do
    first=$(((FIRST_MEMORY[$name] * 1024 + 523264) / 1046528))
    if [ -n "${SECOND_MEMORY[$name]:-}" ]; then
      second=$(((SECOND_MEMORY[$name] * 1024 + 523264) / 1046528))
      printf '%s\t%s\t2\tmemory %s → %s\tround-2%s%s_inv.txt\n' "$name" "$second" "$first" "$second" "$1" "$name"
    else
      printf '%s\t%s\t1\t\tround-1%s%s_inv.txt\n' "$name" "$first" "$1" "$name"
    fi
  done | sort
}
table_rows() {  # CSV: the same columns, read from the table
  "$PYTHON" - "$1" <<'PY'
import csv, sys
for row in csv.DictReader(open(sys.argv[1], encoding="utf-8-sig", newline="")):
    print("\t".join(row[c] for c in ("Computer", "Memory MB", "Reports", "Changed", "File")))
PY
}
check_table() {  # WHAT CSV FOLDER_SEPARATOR
  if [ ! -s "$2" ]; then fail "$1: no table"; return; fi
  check_equal "$1: rows" "$(tail -n +2 "$2" | wc -l)" 20
  local rows
  rows=$(table_rows "$2" | sort)
  if [ "$rows" == "$(expected_rows "$3")" ]; then
    pass "$1: every computer, its memory and the three changes"
  else
    fail "$1: the table differs (- expected, + read):"
    diff <(expected_rows "$3") <(echo "$rows") >&2 || true
  fi
}

# The three changes of memory in the changes file, each with whether it
# went down: one row each, of the second round's date.
expected_changes() {
  local name first second
  for name in "${!SECOND_MEMORY[@]}"; do
    first=$(((FIRST_MEMORY[$name] * 1024 + 523264) / 1046528))
    second=$(((SECOND_MEMORY[$name] * 1024 + 523264) / 1046528))
    printf '%s\tmemory\t%s\t%s\t%s\n' "$name" "$first" "$second" "$( ((second < first)) && echo yes || echo no)"
  done | sort
}
check_changes() {  # WHAT CSV
  if [ ! -s "$2" ]; then fail "$1: no changes file"; return; fi
  local rows
  rows=$("$PYTHON" - "$2" <<'PY' | sort
import csv, sys
for row in csv.DictReader(open(sys.argv[1], encoding="utf-8-sig", newline="")):
    print("\t".join(row[c] for c in ("Computer", "Field", "Old", "New", "Decrease")))
PY
)
  if [ "$rows" == "$(expected_changes)" ]; then
    pass "$1: the three changes"
  else
    fail "$1: the changes differ (- expected, + read):"
    diff <(expected_changes) <(echo "$rows") >&2 || true
  fi
}

rc=0
timeout 120 "$VELMORA_INVENTORY" --lang en -r --csv "$WORK/mount.csv" --html "$WORK/mount.html" \
  --changes "$WORK/mount-changes.csv" "$REPORTS" >"$WORK/mount.out" 2>"$WORK/mount.err" || rc=$?
check_equal "through the mount: exit status" "$rc" 0
check_equal "through the mount: summary" "$(cat "$WORK/mount.out")" "23 reports read, 0 skipped"
check_equal "through the mount: messages" "$(cat "$WORK/mount.err")" ""
check_table "through the mount" "$WORK/mount.csv" /
check_changes "through the mount" "$WORK/mount-changes.csv"

for target in 'S:\' '\\server\reports'; do
  rc=0
  rm -f "$DRIVE_C/wine.csv" "$DRIVE_C/wine.html" "$DRIVE_C/changes.csv"
  timeout 120 wine 'C:\velmora\velmora-inventory.exe' --lang en -r --csv 'C:\wine.csv' --html 'C:\wine.html' \
    --changes 'C:\changes.csv' "$target" >"$WORK/wine.out" 2>"$WORK/wine.err" || rc=$?
  check_equal "under Wine from $target: exit status" "$rc" 0
  check_equal "under Wine from $target: summary" "$(tr -d '\r' <"$WORK/wine.out")" "23 reports read, 0 skipped"
  check_table "under Wine from $target" "$DRIVE_C/wine.csv" '\'
  check_changes "under Wine from $target" "$DRIVE_C/changes.csv"
done
