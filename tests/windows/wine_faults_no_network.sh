#!/usr/bin/env bash
# A host whose name does not resolve: the window and the report read
# "нет TCP/IP". The whole test runs in namespaces of its own (network, host
# name, mounts), so the machine's host name and /etc files are never touched.
if [ -z "${VELMORA_OWN_NAMESPACES:-}" ]; then
  if ! why=$(unshare --net --uts --mount true 2>&1); then
    echo "SKIP: needs root and network, host name and mount namespaces: ${why:-unshare failed}"
    exit 77
  fi
  exec unshare --net --uts --mount env VELMORA_OWN_NAMESPACES=1 bash "$0" "$@"
fi
source "$(dirname "$0")/wine_window.sh"
source "$(dirname "$0")/wine_report.sh"

hostname nosuchhost-xyz
printf '127.0.0.1\tlocalhost\n' >"$WORK/hosts"
: >"$WORK/resolv.conf"
# Only in this test's own mount namespace, which ends with it.
mount --bind "$WORK/hosts" /etc/hosts
mount --bind "$WORK/resolv.conf" /etc/resolv.conf
if getent hosts nosuchhost-xyz >/dev/null; then fail "the host name still resolves"; fi

start_prefix winxp
set_registry <<<"$(xp_registry)"
start_interactive
drive click Button1
drive wait-enabled Button1 30000 || fail "the collection did not end"
check_equal "IP field" "$(control_field StaticText3 8)" "нет TCP/IP"
drive click Button2
check_report "report" "$DRIVE_C/SystemData.txt" < <(report_lines PC7 "$XP_SYSTEM" "$XP_PROCESSOR" "$XP_CLOCK" "нет TCP/IP")
close_and_expect_exit
