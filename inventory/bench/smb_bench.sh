#!/usr/bin/env bash
# Figures of the fleet tool through a real SMB mount; not a test. Samba
# serves the benchmark's shares on 127.0.0.1:445 and smbnetfs (FUSE) mounts
# them, both in network and mount namespaces of this script's own (as the
# test wine.smb_share does); velmora-inventory-bench then times through the
# mount the listing alone, the listing with a stat of every report, the read
# loop and the tool, warm and, with --cold, with the page cache dropped.
#   inventory/bench/smb_bench.sh [--rounds N] [--cold] [--rows LIST] REPORTS:COMPUTERS[:FOLDERS] ...
# Root only. VELMORA_BENCH names the benchmark (default: the native-only build's).
set -euo pipefail
source "$(dirname "$0")/../../tests/windows/samba_conf.sh"
bench=${VELMORA_BENCH:-$(cd "$(dirname "$0")/../.." && pwd)/build/native-only/inventory/bench/velmora-inventory-bench}
if [ -z "${VELMORA_OWN_NAMESPACES:-}" ]; then
  [ "$(id -u)" -eq 0 ] || { echo "smb_bench.sh: needs root (namespaces, FUSE, Samba on port 445)" >&2; exit 1; }
  exec unshare --net --mount env VELMORA_OWN_NAMESPACES=1 VELMORA_BENCH="$bench" bash "$0" "$@"
fi
for tool in smbd smbnetfs fusermount3 ip; do
  command -v "$tool" >/dev/null || { echo "smb_bench.sh: no $tool: scripts/install-deps.sh installs it" >&2; exit 1; }
done
[ -x "$bench" ] || { echo "smb_bench.sh: no $bench: build the native-only preset first" >&2; exit 1; }
ip link set lo up

options=(--cpus all)
sets=()
while [ $# -gt 0 ]; do
  case $1 in
    --rounds | --rows) options+=("$1" "$2"); shift 2 ;;
    --cold) options+=(--cold); shift ;;
    *) sets+=("$1"); shift ;;
  esac
done
[ ${#sets[@]} -gt 0 ] || sets=(10000:10000)
shares=/tmp/velmora-inventory-bench
mapfile -t folders < <("$bench" --make "${sets[@]}")

work=$(mktemp -d /tmp/velmora-smb-bench-XXXXXX)
samba=$work/samba
mount=$work/smb
smbd_pid=
smbnetfs_pid=
cleanup() {
  if mountpoint -q "$mount"; then fusermount3 -u "$mount" 2>/dev/null || umount -l "$mount"; fi
  [ -n "$smbnetfs_pid" ] && kill "$smbnetfs_pid" 2>/dev/null && wait "$smbnetfs_pid" 2>/dev/null
  if [ -n "$smbd_pid" ]; then
    kill "$smbd_pid" 2>/dev/null || true
    wait "$smbd_pid" 2>/dev/null || true
    # smbd's children for each connection, this run's by their configuration's path.
    wait_for 10 no_samba_left || pkill -KILL -f "$samba/smb.conf" || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
wait_for() {  # SECONDS COMMAND...
  local until=$((SECONDS + $1)); shift
  until "$@"; do ((SECONDS < until)) || return 1; sleep 0.2; done
}
port_open() { (exec 3<>/dev/tcp/127.0.0.1/445) 2>/dev/null; }
no_samba_left() { ! pgrep -f "$samba/smb.conf" >/dev/null; }

# Everything Samba keeps, in this run's folder; the shares read only.
samba_conf "$samba" bench "$shares" yes
timeout 86400 smbd --foreground --no-process-group -s "$samba/smb.conf" </dev/null >"$samba/log/stdout" 2>&1 &
smbd_pid=$!
wait_for 30 port_open || { echo "smbd does not listen on 127.0.0.1:445:" >&2; cat "$samba/log/stdout" >&2; exit 1; }

# smbnetfs reads no config of the machine's, and refuses one that others could read.
home=$work/smbnetfs
mkdir -p "$home/.smb" "$mount"
printf 'auth "guest" ""\n' >"$home/.smb/smbnetfs.conf"
chmod 600 "$home/.smb/smbnetfs.conf"
: >"$home/.smb/smb.conf"
HOME=$home timeout 86400 smbnetfs "$mount" -f \
  -o "config=$home/.smb/smbnetfs.conf,smb_query_browsers=false" >"$work/smbnetfs.log" 2>&1 &
smbnetfs_pid=$!
wait_for 30 mountpoint -q "$mount" || { echo "smbnetfs did not mount:" >&2; cat "$work/smbnetfs.log" >&2; exit 1; }
echo "SMB: Samba $(smbd --version | awk '{print $2}') on 127.0.0.1, mounted by smbnetfs (FUSE)"

for folder in "${folders[@]}"; do
  through=$mount/127.0.0.1/bench/${folder#"$shares"/}
  wait_for 30 test -d "$through" || { echo "the share is not at $through" >&2; exit 1; }
  "$bench" "${options[@]}" --share "$through"
done
